#pragma once

// The target kinds of a skill's cast and of its effect entries (SkillConfig Cast_target_type and
// Skill_target_list), chosen by Battlelogic::GetSkillTarget.
enum ETargetType : int {
  ETarget_self = 1,
  ETarget_friend_one = 2,
  ETarget_friend_all = 3,
  ETarget_enemy_one = 4,
  ETarget_enemy_all = 5,
  ETarget_die_friend = 6,
};
