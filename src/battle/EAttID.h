#pragma once

// The 35 attribute slots of every attribute array of the game: a unit's base and battle arrays,
// cards, perks and status effects use the same ids. Ids 31 to 34 are not assigned.
enum EAttID : int {
  EAID_Null = 0,                        // none; record lists use 0 for an empty entry
  EAID_MaxHP = 1,                       // base of maximum hit points
  EAID_MaxMP = 2,                       // base of maximum mana
  EAID_Attack = 3,                      // base attack
  EAID_Miss = 4,                        // dodge chance in percent
  EAID_Crit = 5,                        // critical chance in percent
  EAID_CritDamage = 6,                  // critical damage bonus in percent
  EAID_DamageAdd_num = 7,               // flat damage added by the attacker
  EAID_DamageAdd_pct = 8,               // percent damage added by the attacker
  EAID_DamageDec_num = 9,               // flat damage taken off by the target
  EAID_DamageDec_pct = 10,              // percent damage taken off by the target
  EAID_HealADD_pct = 11,                // percent bonus on heals that allow it
  EAID_bossAddDamagepct = 12,           // percent bonus against bosses (and elites)
  EAID_AddHp_pct = 13,                  // percent on maximum hit points
  EAID_AddHp_num = 14,                  // flat maximum hit points
  EAID_AddAttack_pct = 15,              // percent on attack
  EAID_AddAttack_num = 16,              // flat attack
  EAID_AddMP_pct = 17,                  // percent on maximum mana
  EAID_skilldamageadd_pct = 18,         // percent bonus of special skills
  EAID_normalskilldamageadd_pct = 19,   // percent bonus of basic attacks
  EAID_xixue = 20,                      // life steal in percent of damage dealt
  EAID_fantan = 21,                     // thorns in percent of damage taken
  EAID_kill_addselfHP = 22,             // heal in percent of maximum hit points on a kill
  EAID_normalskill_2damage = 23,        // chance of a double basic attack
  EAID_normalskill_3damage = 24,        // chance of a triple basic attack
  EAID_mpuse_decpct = 25,               // percent off a skill's mana cost
  EAID_skill_addMPdamage = 26,          // damage added in percent of the caster's mana
  EAID_skill_addHPdamage = 27,          // the same (it reads mana too, not hit points)
  EAID_shanghai_changeHP = 28,          // chance that a hit heals instead
  EAID_battlestart_addhp_pct = 29,      // extra percent healed at a later stage's start
  EAID_restoreMP_addpct = 30,           // percent bonus on mana gains
  EAID_max = 35,
};
