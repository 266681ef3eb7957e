/*
 * Checks the save records one at a time: the bytes they write, what they read back and the numbers
 * worked out from their fields. Expected bytes are put together by hand with ByteBuilder, then
 * compared with what Bytes returns or fed through a BinaryReader into Load. Other cases set fields
 * directly and ask for derived values such as a boss's hit points or a hero's attributes. Time
 * comes from GameClock, which the respawn case moves by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ByteBuilder.h"
#include "SaveTestSupport.h"
#include "data/save/BinaryStream.h"
#include "data/save/BossData.h"
#include "data/save/CardData.h"
#include "data/save/HeroData.h"
#include "data/save/RewardData.h"
#include "data/save/RewardItem.h"
#include "data/save/ShopItem.h"
#include "data/save/TeamTagData.h"

namespace savetest {
namespace {

using RecordsTest = SaveTest;

template <class Record>
std::string Bytes(const Record& record) {
  BinaryWriter writer;
  record.Save(writer);
  return writer.Bytes();
}

TEST_F(RecordsTest, RecordLayoutsHaveTheirFixedSizesAndFieldOrder) {
  HeroData hero(3);
  hero.Level = 4;
  hero.EquipCardUID = {1, 2, 3, 4, 5};
  hero.TrainData = {6, 7, 8, 9, 10};
  EXPECT_EQ(Bytes(hero), ByteBuilder().ints({3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).str());

  // The count is written as the real count minus CardData::random, so a new card's count of 1 goes
  // out as 1 - random; its level starts at 1 too.
  CardData card(1000);
  card.UID = 9;
  card.bEquip = true;
  EXPECT_EQ(Bytes(card), ByteBuilder().ints({1000, 1 - CardData::random, 9, 1}).b(true).str());

  BossData boss(1101, 10, 2);
  boss.killNum = 3;
  boss.killTime = 77;
  boss.HP = 55;
  EXPECT_EQ(Bytes(boss), ByteBuilder().ints({1101, 10, 2, 3, 77, 55}).str());

  TeamTagData preset;
  preset.TeamID = {1, 0, 2, 0, 3, 0};
  preset.TeamLeader = 2;
  EXPECT_EQ(Bytes(preset), ByteBuilder().ints({1, 0, 2, 0, 3, 0, 2}).str());

  ShopItem row;
  row.Type = 1;
  row.ID = 2;
  row.num = 3;
  row.bBuy = true;
  // An int takes four bytes and a boolean one: 3 * 4 + 1 = 13 for a shop row, 4 * 4 + 1 = 17 for a
  // card, 7 * 4 = 28 for a preset.
  EXPECT_EQ(Bytes(row).size(), 13u);
  EXPECT_EQ(Bytes(hero).size(), 48u);
  EXPECT_EQ(Bytes(card).size(), 17u);
  EXPECT_EQ(Bytes(boss).size(), 24u);
  EXPECT_EQ(Bytes(preset).size(), 28u);
}

TEST_F(RecordsTest, RecordsReadBackAndBooleansAreAnyNonZeroByte) {
  const std::string bytes = ByteBuilder().ints({5, 123, 8, 2}).byte(0x7F).str();
  BinaryReader reader(AsSpan(bytes));
  CardData card;
  card.Load(reader);
  EXPECT_EQ(card.ID, 5);
  EXPECT_EQ(card.GetNum(), 123 + CardData::random);
  // Only the 16 bytes of the four ints are compared; the boolean came in as 0x7F and need not go
  // out as that byte.
  EXPECT_EQ(Bytes(card).substr(0, 16), bytes.substr(0, 16));  // the masked count goes back as read
  EXPECT_TRUE(card.bEquip);
  ASSERT_TRUE(card.Config);
  EXPECT_EQ(card.Config->Quality, 2);

  ShopItem row;
  const std::string shop = ByteBuilder().ints({1, 2, 3}).b(true).str();
  BinaryReader shopReader(AsSpan(shop));
  row.Load(shopReader);
  EXPECT_EQ(row.num, 3);
  EXPECT_TRUE(row.bBuy);
}

TEST_F(RecordsTest, CardCountsAreMaskedAndChange) {
  CardData card(7);
  EXPECT_EQ(card.GetNum(), 1);
  EXPECT_EQ(card.Level, 1);
  EXPECT_NE(Bytes(card).substr(4, 4), ByteBuilder().i32(1).str());  // stored masked
  card.ChangeNum(-1);
  EXPECT_EQ(card.GetNum(), 0);
  // The count is 0 by now, so adding the largest int still fits; on top of the first count of 1 it
  // would overflow.
  card.ChangeNum(std::numeric_limits<int>::max());
  EXPECT_EQ(card.GetNum(), std::numeric_limits<int>::max());
  CardData missing(5555);
  EXPECT_FALSE(missing.Config);
  EXPECT_EQ(missing.GetNum(), 1);
}

TEST_F(RecordsTest, BossLevelsHitPointsAndRespawn) {
  BossData boss(1101, 10, 0);
  boss.Init();
  EXPECT_EQ(boss.GetLevel(), 10);
  // Level L gives L * (L + 60) * (L + 61) + 1000 hit points: 10 * 70 * 71 + 1000 = 50700. The kill
  // below adds five levels, so the refilled boss is worked out with 15, 75 and 76, which gives
  // 86500.
  EXPECT_EQ(boss.GetBossMaxHP(), 50700);
  EXPECT_EQ(boss.HP, 50700);
  EXPECT_EQ(boss.GetBossLefeCDTime(), 0);
  boss.KillBoss();
  EXPECT_EQ(boss.killNum, 1);
  EXPECT_EQ(boss.HP, 15 * 75 * 76 + 1000);
  EXPECT_EQ(boss.killTime, 100000);
  EXPECT_EQ(boss.GetBossLefeCDTime(), 1800);
  GameClock::SetNow(100000 + 1799);
  EXPECT_EQ(boss.GetBossLefeCDTime(), 1);
  GameClock::SetNow(100000 + 1800);
  EXPECT_EQ(boss.GetBossLefeCDTime(), 0);
  GameClock::SetNow(100000 - 1);  // clock set back: the remainder is above the respawn time
  EXPECT_EQ(boss.GetBossLefeCDTime(), 0);
  EXPECT_FLOAT_EQ(boss.GetHossHpBarValue(), 1.0f);
}

TEST_F(RecordsTest, BossHitPointsStayInRangeForAnyStoredLevel) {
  struct Row {
    int level;
    int kills;
    int hp;
  };
  // Results beyond the int range stop at its ends instead of wrapping. Level 1250 gives 2146763500
  // and still fits, while 1251 would pass 2147483647. At -60 the product is zero and only the 1000
  // remains.
  const std::vector<Row> rows = {
      {1250, 0, 1250 * 1310 * 1311 + 1000},
      {1251, 0, std::numeric_limits<int>::max()},
      {10, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
      {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::min()},
      {-60, 0, 1000},
  };
  for (const Row& row : rows) {
    BossData boss(1, row.level, 0);
    boss.killNum = row.kills;
    EXPECT_EQ(boss.GetBossMaxHP(), row.hp) << row.level << " " << row.kills;
  }
}

TEST_F(RecordsTest, ALoadedBossIsCappedAtItsMaximum) {
  // One value above the maximum, one equal to it and one below: only the first changes, so a
  // wounded boss keeps its 100 hit points.
  for (int stored : {999999, 50700, 100}) {
    const std::string bytes = ByteBuilder().ints({1101, 10, 0, 0, 0, stored}).str();
    BinaryReader reader(AsSpan(bytes));
    BossData boss;
    boss.Load(reader);
    EXPECT_EQ(boss.HP, std::min(stored, 50700));
  }
}

TEST_F(RecordsTest, BaseAttributesFromRankAndTraining) {
  HeroData hero(1);
  hero.Level = 3;
  hero.TrainData = {5, 0, 1, 2, 3};
  const std::array<int, 35> att = hero.GetBaseAtt();
  EXPECT_EQ(att[1], 125);
  EXPECT_EQ(att[2], 60);
  EXPECT_EQ(att[3], 25);
  // Slots 5 and 4 are expected to hold 2 and 3, the fourth and fifth training numbers in crossed
  // order, so a plain copy by position would fail here.
  EXPECT_EQ(att[5], 2);
  EXPECT_EQ(att[4], 3);
  EXPECT_EQ(hero.baseAtt, att);
}

TEST_F(RecordsTest, BaseAttributesAreAFreshArrayThatCallersMayAddTo) {
  HeroData hero(1);
  std::array<int, 35> first = hero.GetBaseAtt();
  // Writes into the returned array must not reach hero.baseAtt, or bonuses would pile up with each
  // call.
  first[1] += 500;  // a card on top
  first[15] += 20;
  const std::array<int, 35> second = hero.GetBaseAtt();
  EXPECT_EQ(second[1], first[1] - 500) << "the caller's additions stay in its copy";
  EXPECT_EQ(second[15], 0);
  EXPECT_EQ(hero.baseAtt, second);
}

// The missing configuration costs the hero its name but not its data: the twelve ints are still
// consumed, which keeps a following record aligned.
TEST_F(RecordsTest, AHeroWithoutItsRecordIsLoggedAndReadAllTheSame) {
  const std::string bytes = ByteBuilder().ints({99, 2, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}).str();
  BinaryReader reader(AsSpan(bytes));
  HeroData hero;
  hero.Load(reader);
  EXPECT_TRUE(bed.log().Contains("herodata not fin heroconfig id=99"));
  EXPECT_EQ(hero.TrainData, (std::array<int, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(hero.GetName(), "");
}

TEST_F(RecordsTest, StarsFromTheEquippedCards) {
  HeroData hero = EquippedHero();
  EXPECT_EQ(hero.GetStarNum(), 5);
}

TEST_F(RecordsTest, RewardRows) {
  RewardItem item;
  EXPECT_EQ(item.num, 1);
  RewardData row;
  EXPECT_EQ(row.type + row.id + row.num, 0);
}

}  // namespace
}  // namespace savetest
