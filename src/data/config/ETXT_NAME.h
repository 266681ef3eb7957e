#pragma once

#include <cstdint>

// The ten tables loaded at start-up, in load (request) order; Max names none.
enum class ETXT_NAME : int32_t {
  ItemConfig = 0,
  HeroConfig = 1,
  SkillConfig = 2,
  BuffConfig = 3,
  LanguageConfig = 4,
  SceneConfig = 5,
  ChengjiuConfig = 6,
  MonsterConfig = 7,
  BattleSkillConfig = 8,
  ShiLianConfig = 9,
  Max = 10,
};
