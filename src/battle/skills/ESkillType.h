#pragma once

// The kind of one effect entry of a skill record (SkillConfig Skill_type), applied at cast time
// by SkillBase::SkillEffect. Kinds 14 and 100 to 102 apply nothing there.
enum ESkillType : int {
  ESkillType_Null = 0,
  ESkillType_Damage = 1,
  ESkillType_Heal = 2,
  ESkillType_adbuff = 3,
  ESkillType_damageAndHeal = 4,
  ESkillType_Healminhpfirend = 5,
  ESkillType_randomdamage_boss_big = 10,
  ESkillType_fuhou = 14,
  ESkillType_randomGold = 17,
  ESkillType_Damage_ifzhongdu_big = 21,
  ESkillType_AddAtt_Self = 100,
  ESkillType_AddAtt_ALL = 101,
  ESkillType_AddAtt_fashi = 102,
};

// The cast kind of a skill record (SkillConfig Cast_type).
enum ECastType : int {
  ECast_Normal = 0,
  ECast_Active = 1,
  ECast_Passive = 2,
};
