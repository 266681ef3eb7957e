// Perks: the offer pool by map, stage and held levels, the draw, taking a perk, and the
// round-start and side-table effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/BattleSkillManager.h"
#include "battle/base/BattleFuncion.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"

namespace {

BattleSkillConfig Perk(int id, int type, int show, int maxnum = 0, int openstage = 0, int limitstage = 0,
                       std::vector<int32_t> attType = {3}, std::vector<int32_t> attValue = {5}) {
  BattleSkillConfig r;
  r.__set_Id(id);
  r.__set_Name("perk" + std::to_string(id));
  r.__set_Type(type);
  r.__set_Show_type(show);
  r.__set_Maxnum(maxnum);
  r.__set_Openstage(openstage);
  r.__set_Limitstage(limitstage);
  r.__set_Att_type(attType);
  r.__set_Att_value(attValue);
  return r;
}

class Perks : public ::testing::Test {
 protected:
  void SetUp() override { ResetSingletonsForTesting(); }
  void TearDown() override { ResetSingletonsForTesting(); }
  static void Table(std::vector<BattleSkillConfig> records) {
    BattleSkillConfigTable t;
    t.Data = std::move(records);
    DataManager::Instance().ParseTable(ETXT_NAME::BattleSkillConfig, Communication::ThriftSerialize::Serialize(&t));
  }
  static std::vector<int> Ids(const std::vector<std::shared_ptr<BattleSkillConfig>>& pool) {
    std::vector<int> ids;
    for (const auto& r : pool) ids.push_back(r->Id);
    return ids;
  }
};

TEST_F(Perks, PoolByGroupMapAndHeldLevel) {
  Table({Perk(1, 1, 10), Perk(2, 1, 10, 0, 0, 7), Perk(3, 1, 1), Perk(4, 1, 1, 3), Perk(5, 1, 1, 0, 5), Perk(6, 1, 3),
         Perk(7, 1, 10), Perk(8, 1, 10), Perk(9, 1, 10), Perk(20, 1, 1, 0, 0, 200), Perk(21, 1, 3, 0, 0, 200)});
  // Every tenth stage draws group 10; Limitstage keeps perk 2 to map 7.
  EXPECT_EQ(Ids(SelectSkillPool(3, 10, {0, 0, 0})), (std::vector<int>{1, 7, 8, 9}));
  EXPECT_EQ(Ids(SelectSkillPool(7, 20, {0, 0, 0})), (std::vector<int>{1, 2, 7, 8, 9}));
  // The boss challenge takes every Limitstage-200 record.
  EXPECT_EQ(Ids(SelectSkillPool(200, 3, {0, 0, 0})), (std::vector<int>{20, 21}));
  // A perk held at its Maxnum is no longer offered.
  BattleSkillManager::Instance().AddBattleSkill(4);
  BattleSkillManager::Instance().AddBattleSkill(4);
  BattleSkillManager::Instance().AddBattleSkill(4);
  EXPECT_EQ(BattleSkillManager::Instance().GetBattleSkillNum(4), 3);
  // Other stages: group 1 below 50, else 3; group 3 is small, so group 1 is appended (Openstage
  // 5 passes the top-up on map 5 but not the main filter).
  for (uint32_t seed = 1; seed < 40; ++seed) {
    BattleFuncion::SetRandomSeed(static_cast<int>(seed));
    const int roll = BattleFuncion::GetRandomPCT();
    BattleFuncion::SetRandomSeed(static_cast<int>(seed));
    const auto pool = Ids(SelectSkillPool(5, 4, {0, 0, 0}));
    if (roll < 50) {
      EXPECT_EQ(pool, (std::vector<int>{3, 3, 5, 20})) << seed;
    } else {
      EXPECT_EQ(pool, (std::vector<int>{6, 3, 5, 20})) << seed;
    }
  }
}

TEST_F(Perks, OffersJustShownAreLeftOutAndAShortPoolLeavesSlotsEmpty) {
  Table({Perk(1, 1, 10), Perk(7, 1, 10), Perk(8, 1, 10), Perk(9, 1, 10), Perk(10, 1, 10)});
  EXPECT_EQ(Ids(SelectSkillPool(3, 10, {1, 8, 0})), (std::vector<int>{7, 9, 10}));
  const auto sid = DrawSkillOffers(SelectSkillPool(3, 10, {0, 0, 0}));
  EXPECT_NE(sid[0], sid[1]);
  EXPECT_NE(sid[1], sid[2]);
  // Two records for three slots: the third stays 0.
  Table({Perk(1, 1, 10), Perk(7, 1, 10)});
  const auto shortDraw = DrawSkillOffers(SelectSkillPool(200, 3, {0, 0, 0}));
  EXPECT_EQ(shortDraw, (std::array<int, 3>{0, 0, 0}));
  const auto two = DrawSkillOffers(SelectSkillPool(3, 10, {0, 0, 0}));
  EXPECT_GT(two[0], 0);
  EXPECT_GT(two[1], 0);
  EXPECT_EQ(two[2], 0);
}

TEST_F(Perks, SideTablesFromHeldLevelsAndTheRoundGrowth) {
  Table({Perk(1, EBattleSkillType_heroatt, 1, 0, 0, 0, {3, 1}, {5, 20}), Perk(2, EBattleSkillType_enemyatt, 1, 0, 0, 0, {3}, {2}),
         Perk(3, EBST_round_addAtt, 1, 0, 0, 0, {3}, {5}), Perk(4, EBST_addcurrentHP, 1)});
  auto& perks = BattleSkillManager::Instance();
  perks.AddBattleSkill(1);
  perks.AddBattleSkill(1);
  perks.AddBattleSkill(2);
  perks.AddBattleSkill(4);  // taken at once, never held
  perks.AddBattleSkill(99);  // no record: nothing
  EXPECT_EQ(perks.BattleSkillList.size(), 2u);
  perks.init();
  EXPECT_EQ(perks.heroAtt[3], 10);
  EXPECT_EQ(perks.heroAtt[1], 40);
  EXPECT_EQ(perks.enemyAtt[3], 2);
  // Type 8 at level 2 grows by 10 each round until the next rebuild.
  perks.AddBattleSkill(3);
  perks.AddBattleSkill(3);
  perks.init();
  perks.RoundEffect();
  perks.RoundEffect();
  EXPECT_EQ(perks.heroAtt[3], 10 + 20);
  perks.init();
  EXPECT_EQ(perks.heroAtt[3], 10);
}

}  // namespace
