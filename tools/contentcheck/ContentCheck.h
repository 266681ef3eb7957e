#pragma once

#include <filesystem>
#include <string>
#include <string_view>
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

// Every icon, model, texture and effect name (a name ending in "_iconpkg", "_modelpkg",
// "_texpkg" or "_effectpkg") that a table record or an object template or scene under the asset
// roots asks for, and that no root has where the game looks for it (the kind's folder, as
// FilePath::GetBuiltinPath places it). The roots are searched in order, as the game searches
// them; each entry names the table and record, or the template file, that asks.
std::vector<std::string> CheckAssetNames(const Tables& tables, const std::vector<std::filesystem::path>& roots);

// Every fault of the sprite table's JSON (the drawn pictures by name), each starting with
// "SpriteTable": damaged JSON, a pick without an atlas file name, rectangle or the words of what
// it shows, a name both drawn and listed as generated.
std::vector<std::string> CheckSpriteTable(std::string_view json);

}  // namespace contentcheck
