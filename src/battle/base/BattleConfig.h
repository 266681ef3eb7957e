#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"

// Game-wide constants, fixed at static initialisation. Only the event ids 1100 and 1001 and the
// colour tables SkillColor and heroColor are read by code; the rest are kept with their values.
class BattleConfig {
 public:
  // The currency-changed event on GameEventMgr, no parameter. Raised by every add and use of
  // gold, diamonds or bones in GameData and by the legacy slot gold operations; handled by the
  // main screen (MainUI::UpdateMoney) and the title menu (LoginUI::updateDiamond).
  static constexpr int GoldChange_event = 1100;
  // The card-list-changed event, no parameter: a card levelled up or decomposed, or a bulk
  // decompose. Raised by the card detail and the bulk decompose; handled by the bag
  // (PackageUI::InitPackageItem), which shows the cards and may lie beneath them.
  static constexpr int CardChange_event = 1101;
  // The hero-refresh event, parameter the int 100000. Raised by the card-show screen when it
  // closes; nothing handles it.
  static constexpr int HeroRefresh_event = 1001;
  // Neither raised nor handled.
  static constexpr int HeroLevelUp_event = 1000;
  static constexpr int HeroRefreshSkill_event = 1002;

  static constexpr int Search_max_time = 5;
  static constexpr int Box_open_time = 5;
  static constexpr int Search_box_pct = 25;
  static constexpr int Hero_die_time = 12;
  static constexpr int Hero_die_Level_money = 80;
  static constexpr float MapProgress_M_value = 0.25f;

  // Rarity colours, indexed by rarity level (an item's quality + 1).
  static constexpr std::array<engine::Color, 6> SkillColor = {{
      {80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1},
      {54 / 255.0f, 226 / 255.0f, 48 / 255.0f, 1},
      {47 / 255.0f, 190 / 255.0f, 255 / 255.0f, 1},
      {221 / 255.0f, 0 / 255.0f, 221 / 255.0f, 1},
      {255 / 255.0f, 172 / 255.0f, 0 / 255.0f, 1},
      {255 / 255.0f, 20 / 255.0f, 0 / 255.0f, 1},
  }};
  static constexpr std::array<std::string_view, 6> SkillColorStr = {
      "[FFFFFF]", "[00FF24]", "[2FBEFF]", "[DE00DE]", "[FFAC00]", "[FF1400]"};
  static constexpr std::array<int, 11> SkillLevelUpUseGold = {100,  1000, 2000, 3000, 4000, 5000,
                                                              6000, 7000, 8000, 9000, 10000};
  // Hero name colours as six hex digits, indexed by hero id 1 to 17; entry 0 is empty.
  static constexpr std::array<std::string_view, 18> heroColor = {
      "",       "347FFF", "B400FF", "FFA419", "FF2DDB", "B74FFF", "326EFF", "324EF3", "3DFDDE",
      "FF2C1C", "29FF19", "00CFFF", "FF4D3E", "FF8519", "EAE272", "88FFAD", "5DFF85", "FFED1A"};

  // Characters 0-1, 2-3 and 4-5 as hexadecimal bytes (either case) giving red, green and blue as
  // byte / 255, alpha 1; characters after the sixth are ignored. Throws std::invalid_argument
  // for a text shorter than six characters or a character that is not a hex digit.
  static engine::Color HexToColor(std::string_view hex);
};
