/*
 * Checks the parsing of hex text into engine colours, including the text it refuses, and pins a
 * few constants and colour table entries.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/base/BattleConfig.h"

TEST(BattleConfig, HexToColorReadsThreeBytesInEitherCase) {
  const engine::Color blue = BattleConfig::HexToColor("347FFF");
  // Each pair of digits is one channel scaled by 255: 34 is 3 * 16 + 4 = 52, and 7F is 127.
  EXPECT_FLOAT_EQ(blue.r, 52 / 255.0f);
  EXPECT_FLOAT_EQ(blue.g, 127 / 255.0f);
  EXPECT_FLOAT_EQ(blue.b, 1.0f);
  EXPECT_FLOAT_EQ(blue.a, 1.0f);
  EXPECT_EQ(BattleConfig::HexToColor("00cfff"), BattleConfig::HexToColor("00CFFF"));
  // A fourth byte is ignored, so alpha stays 1.
  EXPECT_EQ(BattleConfig::HexToColor("00CFFF99"), BattleConfig::HexToColor("00CFFF"));
  for (size_t id = 1; id < BattleConfig::heroColor.size(); ++id) {
    EXPECT_NO_THROW(BattleConfig::HexToColor(BattleConfig::heroColor[id])) << id;
  }
}

TEST(BattleConfig, HexToColorRefusesShortOrNonHexText) {
  // The last two have the right length, so only a check of each character catches the leading
  // space.
  for (const char* bad : {"", "12345", "12345G", "zz0000", " 12345"}) {
    EXPECT_THROW(BattleConfig::HexToColor(bad), std::invalid_argument) << bad;
  }
}

TEST(BattleConfig, ConstantsAndRarityColours) {
  EXPECT_EQ(BattleConfig::GoldChange_event, 1100);
  EXPECT_EQ(BattleConfig::HeroRefresh_event, 1001);
  // A card of quality 3 (legendary) takes entry 4.
  const engine::Color legendary = BattleConfig::SkillColor[3 + 1];
  EXPECT_FLOAT_EQ(legendary.r, 1.0f);
  EXPECT_FLOAT_EQ(legendary.g, 172 / 255.0f);
  EXPECT_FLOAT_EQ(legendary.b, 0.0f);
  EXPECT_EQ(BattleConfig::heroColor[0], "");
  EXPECT_EQ(BattleConfig::heroColor[17], "FFED1A");
}
