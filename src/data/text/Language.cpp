/*
 * Turns text ids into strings of the current language: GetLanguage fetches the id's record from
 * DataManager and picks the column by Type. The loaded records hold copies of their texts, so
 * after Type changes they keep the old language until ChangeTableLanguage has written them again.
 * The id tables need GetLanguage to become text, while the string tables hold finished text that
 * does not follow Type.
 */
#include "data/text/Language.h"

#include "data/config/DataManager.h"
#include "engine/core/Log.h"

const std::array<int, 11> Language::tipinfos = {2008, 2009, 2010, 2011, 2012, 2013,
                                                2014, 2015, 2016, 2017, 2104};
const std::array<int, 3> Language::boxnamenum = {2030, 2031, 2032};
const std::array<int, 5> Language::profession = {0, 2058, 2059, 2060, 2061};
// Slot i holds text id 2061 + i, so attribute 1 gives 2062 and attribute 30 gives 2091. Slot 0
// stays 0, which GetLanguage turns into an empty string without logging.
const std::array<int, 31> Language::attName = [] {
  std::array<int, 31> ids{};
  for (int i = 1; i < 31; ++i) ids[static_cast<size_t>(i)] = 2061 + i;
  return ids;
}();

std::string Language::AttName(int id) {
  return id >= 0 && id < static_cast<int>(attName.size()) ? GetLanguage(attName[static_cast<size_t>(id)]) : std::string();
}

const std::array<std::string, 6> Language::LevelN = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
// Unlike LevelN, index 1 is empty here, so the numerals start at two.
const std::array<std::string, 6> Language::LevelN1 = {"", "", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};

namespace {

// The unit suffixes by attribute id: "%" for the percentage attributes.
std::array<std::string, 31> PercentSuffixes() {
  std::array<std::string, 31> suffixes{};
  for (int id : {8, 10, 11, 12, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30}) {
    suffixes[static_cast<size_t>(id)] = "%";
  }
  return suffixes;
}

std::string ReplaceEscapedBreaks(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bounds test lets a lone backslash at the end of the text through unchanged. A matched
    // pair is consumed by the extra step below, so the four characters a, backslash, n, b become
    // three.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

const std::array<std::string, 31> Language::attName2 = PercentSuffixes();
const std::array<std::string, 31> Language::attName3 = [] {
  std::array<std::string, 31> suffixes = PercentSuffixes();
  // Attributes 18 and 19 are labelled as multiples here, where attName2 has a percent sign.
  suffixes[18] = "倍";
  suffixes[19] = "倍";
  return suffixes;
}();
const std::array<std::string, 6> Language::tipinfo = {
    "欢迎来到[[u]Quessel[-]]",   "这里有独一无二的英雄",
    "每个英雄有特定技能和队长技能", "不同英雄组合，会产生不同效果",
    "开发者特赠送900钻石，快去商店开宝箱获取英雄吧", "祝君游戏愉快^_^"};

std::string Language::GetLanguage(int iID) {
  if (iID == 0) return "";
  std::shared_ptr<LanguageConfig> config = DataManager::Instance().GetLanguageConfig(iID);
  if (!config) {
    engine::Log::Error("GetLanguage config=null id=" + std::to_string(iID));
    return "";
  }
  // Type 1 and unknown values take the simplified Chinese column. A record that lacks the chosen
  // column gives an empty string even if another column is filled.
  switch (Type) {
    case 2:
      return config->__isset.Cn_hk ? ReplaceEscapedBreaks(config->Cn_hk) : "";
    case 3:
      return config->__isset.En ? ReplaceEscapedBreaks(config->En) : "";
    default:
      return config->__isset.Cn ? ReplaceEscapedBreaks(config->Cn) : "";
  }
}

std::string Language::GetLanguageName() {
  switch (Type) {
    case 2:
      return "繁体中文";
    case 3:
      return "English";
    default:
      return "简体中文";
  }
}

void Language::ChangeTableLanguage() {
  DataManager& data = DataManager::Instance();
  if (auto items = data.GetItemTable()) {
    for (ItemConfig& item : items->Data) {
      // The result is written even when it is empty, so an id without text blanks the name.
      item.__set_Name(GetLanguage(item.Nameid));
      item.__set_Desc(GetLanguage(item.Descid));
    }
  }
  if (auto heroes = data.GetHeroList()) {
    for (HeroConfig& hero : *heroes) hero.__set_Name(GetLanguage(hero.Nameid));
  }
  if (auto perks = data.GetBattleSkillConfigTable()) {
    for (BattleSkillConfig& perk : perks->Data) {
      perk.__set_Name(GetLanguage(perk.Nameid));
      perk.__set_Desc(GetLanguage(perk.Descid));
    }
  }
  if (auto scenes = data.GetSceneConfigTable()) {
    for (SceneConfig& scene : scenes->Data) scene.__set_Name(GetLanguage(scene.Nameid));
  }
  if (auto skills = data.GetSkillConfigTable()) {
    for (SkillConfig& skill : skills->Data) {
      skill.__set_Name(GetLanguage(skill.Nameid));
      skill.__set_Describe(GetLanguage(skill.Descid));
    }
  }
  static constexpr std::array<std::pair<int, int>, 6> kBossNames = {
      {{1000, 2139}, {1001, 2140}, {1002, 2141}, {1004, 2142}, {1101, 2143}, {1102, 2144}}};
  for (const auto& [monsterId, textId] : kBossNames) {
    if (auto monster = data.GetMonsterConfig(monsterId)) monster->__set_Name(GetLanguage(textId));
  }
}

