// Perks: the offer pool by map, stage and held levels, the draw, taking a perk, and the
// round-start and side-table effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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


// The pool's edges, one row each: the main filter's Openstage below the map, Limitstage 1 only on
// map 1, the top-up of a pool of 3 or fewer (not of 4), the top-up's level test, and the boss
// challenge's reset of the shown offers only there and only for a pool of 5 or fewer.
TEST_F(Perks, PoolEdgesByRow) {
  struct Row {
    const char* what;
    std::vector<BattleSkillConfig> table;
    int map;
    int stage;
    std::array<int, 3> offered;
    std::vector<int> pool;
  };
  const std::vector<Row> rows = {
      {"Openstage 2 on map 3", {Perk(1, 1, 10), Perk(2, 1, 10, 0, 2), Perk(3, 1, 10), Perk(4, 1, 10)}, 3, 10, {0, 0, 0}, {1, 2, 3, 4}},
      {"Openstage 3 on map 3", {Perk(1, 1, 10), Perk(2, 1, 10, 0, 3), Perk(3, 1, 10), Perk(4, 1, 10), Perk(5, 1, 10)}, 3, 10, {0, 0, 0}, {1, 3, 4, 5}},
      {"Limitstage 1 on map 1", {Perk(1, 1, 10, 0, 0, 1), Perk(3, 1, 10), Perk(4, 1, 10), Perk(5, 1, 10)}, 1, 10, {0, 0, 0}, {1, 3, 4, 5}},
      {"Limitstage 1 on map 2", {Perk(1, 1, 10, 0, 0, 1), Perk(3, 1, 10), Perk(4, 1, 10), Perk(5, 1, 10), Perk(6, 1, 10)}, 2, 10, {0, 0, 0}, {3, 4, 5, 6}},
      {"three are topped up", {Perk(1, 1, 10), Perk(2, 1, 10), Perk(3, 1, 10), Perk(9, 1, 1)}, 3, 10, {0, 0, 0}, {1, 2, 3, 9}},
      {"four are not", {Perk(1, 1, 10), Perk(2, 1, 10), Perk(3, 1, 10), Perk(4, 1, 10), Perk(9, 1, 1)}, 3, 10, {0, 0, 0}, {1, 2, 3, 4}},
      {"the top-up keeps to group 1", {Perk(1, 1, 10), Perk(8, 1, 3), Perk(9, 1, 1)}, 3, 10, {0, 0, 0}, {1, 9}},
      {"a small pool on map 3 still leaves out what was shown", {Perk(1, 1, 10), Perk(2, 1, 10), Perk(3, 1, 10), Perk(4, 1, 10), Perk(5, 1, 10)}, 3, 10, {1, 0, 0}, {2, 3, 4, 5}},
      {"the boss challenge with 5 offers them again", {Perk(1, 1, 0, 0, 0, 200), Perk(2, 1, 0, 0, 0, 200), Perk(3, 1, 0, 0, 0, 200), Perk(4, 1, 0, 0, 0, 200), Perk(5, 1, 0, 0, 0, 200)}, 200, 3, {1, 2, 0}, {1, 2, 3, 4, 5}},
      {"the boss challenge with 6 does not", {Perk(1, 1, 0, 0, 0, 200), Perk(2, 1, 0, 0, 0, 200), Perk(3, 1, 0, 0, 0, 200), Perk(4, 1, 0, 0, 0, 200), Perk(5, 1, 0, 0, 0, 200), Perk(6, 1, 0, 0, 0, 200)}, 200, 3, {1, 2, 0}, {3, 4, 5, 6}},
  };
  for (const Row& row : rows) {
    Table(row.table);
    EXPECT_EQ(Ids(SelectSkillPool(row.map, row.stage, row.offered)), row.pool) << row.what;
  }
  // The top-up applies the level test too: a perk held at its Maxnum is not appended.
  Table({Perk(1, 1, 10), Perk(9, 1, 1, 1)});
  BattleSkillManager::Instance().AddBattleSkill(9);
  EXPECT_EQ(Ids(SelectSkillPool(3, 10, {0, 0, 0})), (std::vector<int>{1}));
}

// The group of an ordinary stage: 1 on a roll below 50, 3 on 50 and above.
TEST_F(Perks, TheGroupRollSplitsAtFifty) {
  Table({Perk(1, 1, 1), Perk(2, 1, 1), Perk(3, 1, 1), Perk(4, 1, 1), Perk(11, 1, 3), Perk(12, 1, 3), Perk(13, 1, 3),
         Perk(14, 1, 3)});
  for (int roll : {0, 49, 50, 100}) {
    uint32_t seed = 1;
    for (; seed < 100000; ++seed) {
      BattleFuncion::SetRandomSeed(static_cast<int>(seed));
      if (BattleFuncion::GetRandomPCT() == roll) break;
    }
    BattleFuncion::SetRandomSeed(static_cast<int>(seed));
    EXPECT_EQ(Ids(SelectSkillPool(5, 4, {0, 0, 0})),
              roll < 50 ? (std::vector<int>{1, 2, 3, 4}) : (std::vector<int>{11, 12, 13, 14}))
        << "roll " << roll;
  }
}

// The draw: three different offers from a pool of three, any of them in the first slot; a pool
// of one fills the first slot only.
TEST_F(Perks, TheDrawReachesEveryRecordAndLeavesUnfilledSlotsZero) {
  Table({Perk(1, 1, 10), Perk(2, 1, 10), Perk(3, 1, 10), Perk(4, 1, 10)});
  std::set<int> first;
  for (int seed = 1; seed <= 40; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    const auto sid = DrawSkillOffers(SelectSkillPool(3, 10, {4, 0, 0}));
    std::vector<int> sorted(sid.begin(), sid.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    first.insert(sid[0]);
  }
  EXPECT_EQ(first, (std::set<int>{1, 2, 3}));
  Table({Perk(1, 1, 0, 0, 0, 200)});
  EXPECT_EQ(DrawSkillOffers(SelectSkillPool(200, 3, {0, 0, 0})), (std::array<int, 3>{1, 0, 0}));
}

// A damaged record whose attribute ids leave the table (35, -1) adds nothing for them, and
// touches neither table outside its slots; its valid entry still counts.
TEST_F(Perks, AttributeIdsOutsideTheTableAreSkipped) {
  Table({Perk(1, EBattleSkillType_heroatt, 1, 0, 0, 0, {35, -1, 3}, {5, 5, 2}),
         Perk(2, EBST_round_addAtt, 1, 0, 0, 0, {35}, {5})});
  auto& perks = BattleSkillManager::Instance();
  perks.AddBattleSkill(1);
  perks.AddBattleSkill(2);
  perks.init();
  perks.RoundEffect();
  std::array<int, EAID_max> hero{};
  hero[EAID_Attack] = 2;
  EXPECT_EQ(perks.heroAtt, hero);
  EXPECT_EQ(perks.enemyAtt, (std::array<int, EAID_max>{}));
}

}  // namespace
