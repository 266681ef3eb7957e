#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/config/GameConfig_types.h"

namespace contentcheck {

// The ten tables the game loads at start-up, decoded.
struct Tables {
  ItemConfigTable item;
  HeroConfigTable hero;
  SkillConfigTable skill;
  BuffConfigTable buff;
  LanguageConfigTable language;
  SceneConfigTable scene;
  ChengjiuConfigTable chengjiu;
  MonsterConfigTable monster;
  BattleSkillConfigTable battleSkill;
  ShiLianConfigTable shiLian;
};

// Reads <dir>/<Name>Config_txtpkg.bytes of all ten tables with the game's codec. A missing or
// undecodable file throws std::runtime_error naming it.
Tables LoadTables(const std::filesystem::path& dir);

// Every fault of the content: a missing id the game names, a wrong list shape, a dangling
// reference, a text missing in a language. Each entry starts with its table and record.
std::vector<std::string> Check(const Tables& tables);

}  // namespace contentcheck
