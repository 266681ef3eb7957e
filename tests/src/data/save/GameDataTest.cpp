/*
 * Checks the player's save record through its public fields and calls: a new game, currencies, the
 * card list, heroes, battle progress and boss unlocking. The fixture counts a change event, so a
 * test can check both the stored amount and how often the event was raised. Tests that need the
 * starting state call Init first; the others set the fields they read. Extreme values from a file
 * go through SaveBytes and LoadBytes, with an Init in between so that a loaded value cannot be a
 * leftover. Loops reuse one record, so each round resets what it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "SaveTestSupport.h"
#include "battle/base/BattleConfig.h"
#include "core/GameEventMgr.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"

namespace savetest {
namespace {

class GameDataTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The handler captures this and is registered under it as key, so it counts into the fixture
    // of the running test.
    GameEventMgr::Instance().RegisterEvent(
        BattleConfig::GoldChange_event,
        HandlerEvent::Keyed(this, "count", [this](const std::any&) { ++raised; }));
  }
  // Events since the last reset; tests set it back to 0 after their preparation so that just the
  // calls under test are counted.
  int raised = 0;
};

TEST_F(GameDataTest, ANewGame) {
  data().Init();
  GameData& game = data();
  // Init sets the balances without raising the event.
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(game.GetDiamond(), 0);
  EXPECT_EQ(game.GetGold(), 0);
  EXPECT_EQ(game.GetBone(), 0);
  ASSERT_EQ(game.HeroDataList.size(), 1u);
  EXPECT_EQ(game.HeroDataList[0]->ID, 1);
  EXPECT_EQ(game.HeroDataList[0]->Level, 1);
  // Hero 1 stands at index 1; index 0 stays 0, as do the other empty places.
  EXPECT_EQ(game.TeamIdList, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(game.TeamLeaderID, 1);
  // ASSERT rather than EXPECT, because the loop below indexes three entries and would read past a
  // shorter list.
  ASSERT_EQ(game.CardList.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(game.CardList[static_cast<size_t>(i)]->ID, 1000 + i);
    EXPECT_EQ(game.CardList[static_cast<size_t>(i)]->UID, 1 + i);
    EXPECT_EQ(game.CardList[static_cast<size_t>(i)]->GetNum(), 1);
  }
  // UIDs 1 to 3 are taken, so the next one handed out is 4.
  EXPECT_EQ(game.cardUIDIndex, 4);
  EXPECT_EQ(game.StageID, 1);
  EXPECT_EQ(game.StageProgressNum, 0);
  EXPECT_EQ(game.BossTimes, 6);
  EXPECT_EQ(game.OpenBossIDList, std::vector<int>{1101});
  ASSERT_EQ(game.BossList.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(game.BossList[static_cast<size_t>(i)]->Level, 10 * (i + 1));
    EXPECT_EQ(game.BossList[static_cast<size_t>(i)]->ID, game.BossID[static_cast<size_t>(i)]);
  }
  ASSERT_EQ(game.ShilaimuDataList.size(), 5u);
  EXPECT_EQ(game.ShilaimuDataList[4]->ID, 604);
  EXPECT_EQ(game.ShilaimuDataList[4]->Level, 50);
  EXPECT_EQ(game.ShilaimuTimes, 0);
  ASSERT_TRUE(game.TeamTag[0]);
  EXPECT_EQ(game.TeamTag[0]->TeamID, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(game.TeamTag[0]->TeamLeader, 1);
  EXPECT_EQ(game.TeamTag[2]->TeamLeader, 0);
  EXPECT_EQ(ShiLianData::Instance().Layer, 1);
  EXPECT_TRUE(ShiLianData::Instance().Herodatas[5]);
}

TEST_F(GameDataTest, ConstructionDefaults) {
  // No Init here: the leader and the boss tables are set by construction alone, while the team
  // tags and the card list are still empty.
  GameData& game = data();
  EXPECT_EQ(game.TeamLeaderID, 1);
  EXPECT_EQ(game.BossDiamond, (std::array<int, 6>{100, 150, 200, 250, 300, 400}));
  EXPECT_EQ(game.BossID, (std::array<int, 6>{1101, 1102, 1002, 1001, 1004, 1000}));
  EXPECT_FALSE(game.TeamTag[0]);
  EXPECT_TRUE(game.CardList.empty());
  EXPECT_FALSE(GameData::bPay);
}

TEST_F(GameDataTest, CurrenciesRoundTripAtExtremeOffsetsAndRaiseOnce) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // The stored form depends on an offset, so the amounts must read back the same under each one,
  // including both ends of the int range, where plain int arithmetic would overflow.
  for (int offset : {0, 1, -1, kMax, kMin, 123456}) {
    SCOPED_TRACE(offset);
    GameData& game = data();
    ZeroCurrenciesUnder(offset);
    // Reset after the helper, so that the count starts with the three adds below.
    raised = 0;
    game.AddDiamond(500);
    game.AddGold(kMax);
    game.AddBone(7);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(game.GetDiamond(), 500);
    EXPECT_EQ(game.GetGold(), kMax);
    EXPECT_EQ(game.GetBone(), 7);
    game.AddGold(1);  // stays at the top of the range
    EXPECT_EQ(game.GetGold(), kMax);
    game.UseDiamond(200);
    EXPECT_EQ(game.GetDiamond(), 300);
    // Asks for far more than the 300 left; the balance stops at 0 and does not go negative.
    game.UseDiamond(kMax);
    EXPECT_EQ(game.GetDiamond(), 0);
    game.UseBone(0);  // unchanged, still raised
    // Three adds, the capped AddGold, two UseDiamond calls and UseBone(0) make seven: a call
    // raises the event even when the amount stays as it was.
    EXPECT_EQ(raised, 7);
    // The negation of the lowest int does not fit in an int, so the sum has to be formed in a
    // wider type before it is held at the maximum.
    game.UseGold(kMin);  // a negative use adds, within range
    EXPECT_EQ(game.GetGold(), kMax);
    EXPECT_EQ(raised, 8);
  }
}

TEST_F(GameDataTest, UsingMoreThanHeldLeavesZero) {
  data().Init();
  data().AddGold(300);
  // Drops the event that AddGold raised, leaving one for the UseGold call.
  raised = 0;
  data().UseGold(500);
  EXPECT_EQ(data().GetGold(), 0);
  EXPECT_EQ(raised, 1);
}

TEST_F(GameDataTest, ItemsStackAndCardsGetTheirOwnEntries) {
  data().Init();
  GameData& game = data();
  // Init already gave one of item 1000, so the three join that stack: 1 + 3 = 4, with no new entry
  // and no UID used.
  game.AddItem(1000, 3);
  EXPECT_EQ(game.CardList.size(), 3u);
  EXPECT_EQ(game.GetItemNum(1000), 4);
  EXPECT_EQ(game.cardUIDIndex, 4);
  // Item 5 is a card, so it gets an entry of its own with the next UID, 4, and keeps its count of
  // 3.
  game.AddItem(5, 3);
  ASSERT_EQ(game.CardList.size(), 4u);
  EXPECT_EQ(game.CardList[3]->UID, 4);
  EXPECT_EQ(game.CardList[3]->GetNum(), 3);
  game.AddItem(5, 0);  // a count of 0 still makes an entry of 1
  EXPECT_EQ(game.CardList[4]->UID, 5);
  EXPECT_EQ(game.CardList[4]->GetNum(), 1);
  game.AddItem(5555, 1);  // no record: kept without its configuration
  EXPECT_FALSE(game.CardList.back()->Config);
  EXPECT_EQ(game.GetItemData(4), game.CardList[3]);
  EXPECT_FALSE(game.GetItemData(999));
  // UID 6 went to the entry without a record, so 7 is next. GetCardUID hands out the current index
  // and then advances it, so each call uses up a UID.
  EXPECT_EQ(game.GetCardUID(), 7);
  EXPECT_EQ(game.cardUIDIndex, 8);
}

// The next UID and the achievement counters come from the file: at the top of the int range
// they go on in 32-bit wrap-around instead of overflowing.
TEST_F(GameDataTest, CountersFromTheFileWrapAtTheTopOfTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  data().Init();
  GameData& game = data();
  game.cardUIDIndex = kMax;
  game.ChengjiuData[2] = kMax;
  game.ChengjiuData[3] = kMax;
  game.ChengjiuData[6] = kMax;
  const std::string bytes = game.SaveBytes();
  // Clears the counters before loading, so the maximum asserted below must have come from the
  // bytes.
  game.Init();
  GameData& loaded = game;
  loaded.LoadBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_EQ(loaded.cardUIDIndex, kMax);
  loaded.AddItem(5, 1);
  // The entry gets the index as it was before the step; the wrap shows in the next index.
  EXPECT_EQ(loaded.CardList.back()->UID, kMax);
  EXPECT_EQ(loaded.cardUIDIndex, kMin);
  loaded.cardUIDIndex = kMax;
  EXPECT_EQ(loaded.GetCardUID(), kMax);
  EXPECT_EQ(loaded.cardUIDIndex, kMin);
  loaded.AddKillMonster();
  loaded.AddKillBoss();
  loaded.AddOpenBox();
  EXPECT_EQ(loaded.ChengjiuData[2], kMin);
  EXPECT_EQ(loaded.ChengjiuData[3], kMin);
  EXPECT_EQ(loaded.ChengjiuData[6], kMin);
}

// Each row starts from a single stack of four and takes some away by one of three calls. Taking
// the whole stack or more removes the entry, so no entry with a count of 0 or less remains.
TEST_F(GameDataTest, RemovingAndChangingCounts) {
  struct Row {
    const char* op;
    int num;
    int left;  // -1: the entry is gone
  };
  // ChangeItemNum takes its number away, too: "change" by 3 leaves 4 - 3 = 1.
  const std::vector<Row> rows = {{"byid", 4, -1}, {"byid", 1, 3}, {"byuid", 5, -1}, {"byuid", 2, 2},
                                 {"change", 5, -1}, {"change", 4, -1}, {"change", 3, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.op) + std::to_string(row.num));
    GameData& game = data();
    game.CardList.clear();
    // Restarts the UIDs so that the stack added next has UID 1, the one the "byuid" rows remove.
    game.cardUIDIndex = 1;
    game.AddItem(1001, 4);
    const std::string op = row.op;
    if (op == "byid") game.RemoveItemByID(1001, row.num);
    if (op == "byuid") game.RemoveItemByUID(1, row.num);
    if (op == "change") game.ChangeItemNum(1001, row.num);
    EXPECT_EQ(row.left < 0 ? 0 : row.left, game.GetItemNum(1001));
    EXPECT_EQ(game.CardList.size(), row.left < 0 ? 0u : 1u);
  }
  // An unknown ID or UID must be tolerated; the calls just have to return.
  data().RemoveItemByID(42, 1);
  data().RemoveItemByUID(42, 1);
  data().ChangeItemNum(42, 1);
}

TEST_F(GameDataTest, CardOrder) {
  GameData& game = data();
  // Starting at 1 gives the cards UIDs 1 to 8 in the order they are added, and the expected list
  // names them by these.
  game.cardUIDIndex = 1;
  game.AddItem(1, 1);   // quality 1
  game.AddItem(5, 1);   // quality 2 subtype 1
  game.AddItem(7, 1);   // quality 2 subtype 2
  game.AddItem(5, 1);   // quality 2 subtype 1, level 3
  game.CardList.back()->Level = 3;
  game.AddItem(1000, 1);  // an item
  game.AddItem(40, 1);    // a slot card (type 4)
  game.AddItem(88, 1);    // a party card (type 5)
  game.AddItem(1001, 1);  // a newer item
  game.SortCard();
  std::vector<int> uids;
  // UIDs tell the two copies of card 5 apart, which their IDs could not: the level 3 copy, UID 4,
  // comes before UID 2.
  for (const auto& card : game.CardList) uids.push_back(card->UID);
  // type 5, type 4, then type 3 by quality, level, subtype; then items, newest first.
  EXPECT_EQ(uids, (std::vector<int>{7, 6, 4, 2, 3, 1, 8, 5}));
}

// Sorting with a comparison that is not a strict weak ordering is undefined behaviour. The loops
// check that no entry comes before itself, that no pair is ordered both ways, and that the order
// carries over from a to b to c.
TEST_F(GameDataTest, CardOrderIsAStrictWeakOrderingOverMixedLists) {
  GameData& game = data();
  game.cardUIDIndex = 1;
  // A fixed seed gives the same mix on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  const std::vector<int> ids = {1, 2, 5, 7, 9, 11, 40, 41, 88, 1000, 1001, 1002, 5555};
  for (int i = 0; i < 60; ++i) {
    game.AddItem(ids[rng() % ids.size()], 1);
    game.CardList.back()->Level = 1 + static_cast<int>(rng() % 3);
    // Each round draws from its own range, 100 to 1099 for round 0 and 1100 to 2099 for round 1,
    // so these UIDs stay distinct and above the ones handed out in sequence. An item that joins
    // its stack adds no entry, so the last entry may be an earlier one.
    if (game.CardList.back()->ID >= 1000) game.CardList.back()->UID = static_cast<int>(rng() % 1000) + 100 + i * 1000;
  }
  const auto& list = game.CardList;
  for (const auto& a : list) {
    EXPECT_FALSE(GameData::CardBefore(*a, *a));
    for (const auto& b : list) {
      if (GameData::CardBefore(*a, *b)) {
        EXPECT_FALSE(GameData::CardBefore(*b, *a));
      }
      for (const auto& c : list) {
        if (GameData::CardBefore(*a, *b) && GameData::CardBefore(*b, *c)) {
          EXPECT_TRUE(GameData::CardBefore(*a, *c));
        }
      }
    }
  }
  game.SortCard();
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return GameData::CardBefore(*a, *b); }));
}

TEST_F(GameDataTest, HeroesAndParty) {
  data().Init();
  GameData& game = data();
  game.AddHero(3);
  // Adding an owned hero again changes nothing: with hero 1 from Init the list holds two, and
  // counter 5 follows that number.
  game.AddHero(3);
  EXPECT_EQ(game.HeroDataList.size(), 2u);
  EXPECT_EQ(game.ChengjiuData[5], 2);
  game.ChengjiuData[5] = 0;
  game.AddHero(1);  // owned: nothing added, the counter refreshed
  EXPECT_EQ(game.ChengjiuData[5], 2);
  EXPECT_TRUE(game.BHaveHero(3));
  EXPECT_FALSE(game.BHaveHero(4));
  EXPECT_EQ(game.GetHeroData(3)->ID, 3);
  EXPECT_FALSE(game.GetHeroData(4));
  EXPECT_TRUE(game.BInTeam(1));
  EXPECT_FALSE(game.BInTeam(3));
  EXPECT_EQ(game.GetTeamHeroNum(), 1);
  // Init's cards have UIDs 1 to 3, so 1 and 2 are kept and 99, which names no card, becomes 0. The
  // negative value is left alone.
  game.GetHeroData(3)->EquipCardUID = {1, 99, 0, 2, -4};
  game.HeroEquipCheck();
  EXPECT_EQ(game.GetHeroData(3)->EquipCardUID, (std::array<int, 5>{1, 0, 0, 2, -4}));
  game.AddKillMonster();
  game.AddKillBoss();
  game.AddOpenBox();
  EXPECT_EQ(game.ChengjiuData[2] + game.ChengjiuData[3] + game.ChengjiuData[6], 3);
}

// UpdateStageInfo returns whether a record was raised. A defeat at stage 4 counts the three stages
// before it. Winning the last stage opens the next map with progress 0, except on map 12, which
// stays at 10. In the arena rows, map 100, a win at stage 15 records 15 and a defeat 14; the boss
// and trial rows change nothing.
TEST_F(GameDataTest, RecordingABattle) {
  struct Row {
    const char* name;
    int stageID, progress, arena;
    BattleRunResult run;
    bool result;
    int stageAfter, progressAfter, arenaAfter;
  };
  const std::vector<Row> rows = {
      {"last stage of map 5", 5, 3, 0, {5, 10, 10, true}, true, 6, 0, 0},
      {"last stage of map 12", 12, 3, 0, {12, 10, 10, true}, true, 12, 10, 0},
      {"defeat at stage 4", 3, 1, 0, {3, 4, 10, false}, true, 3, 3, 0},
      {"a second defeat at stage 4", 3, 3, 0, {3, 4, 10, false}, false, 3, 3, 0},
      {"last stage of map 3 lost twice", 3, 9, 0, {3, 10, 10, false}, false, 3, 9, 0},
      {"defeat at stage 1", 3, 0, 0, {3, 1, 10, false}, false, 3, 0, 0},
      {"an older map", 5, 2, 0, {3, 9, 10, true}, false, 5, 2, 0},
      {"a newer map", 5, 0, 0, {7, 2, 10, false}, true, 7, 1, 0},
      {"arena defeat", 1, 0, 9, {100, 15, 0, false}, true, 1, 0, 14},
      {"arena win", 1, 0, 9, {100, 15, 0, true}, true, 1, 0, 15},
      {"a second arena defeat at stage 15", 1, 0, 14, {100, 15, 0, false}, false, 1, 0, 14},
      {"arena below the record", 1, 0, 20, {100, 15, 0, true}, false, 1, 0, 20},
      {"boss", 2, 2, 2, {200, 3, 1, true}, false, 2, 2, 2},
      {"trial", 2, 2, 2, {400, 3, 1, true}, false, 2, 2, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameData& game = data();
    game.StageID = row.stageID;
    game.StageProgressNum = row.progress;
    game.JingjiChangNum = row.arena;
    // The run must be stored first, because UpdateStageInfo takes no arguments and compares the
    // stored run with the three fields set above.
    game.SetBattleResult(row.run);
    EXPECT_EQ(game.UpdateStageInfo(), row.result);
    EXPECT_EQ(game.StageID, row.stageAfter);
    EXPECT_EQ(game.StageProgressNum, row.progressAfter);
    EXPECT_EQ(game.JingjiChangNum, row.arenaAfter);
  }
}

// Boss indices and attempt counts come from the file: at the ends of the int range they are
// handled without overflowing.
TEST_F(GameDataTest, BossIndicesAndAttemptsFromTheFileAtTheEndsOfTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  data().Init();
  GameData& game = data();
  // The boss after this index would be at kMax + 1, which does not fit in an int; nothing may be
  // opened for it.
  game.BossList[0]->Index = kMax;
  game.BossTimes = kMin;
  game.ShilaimuTimes = kMin;
  const std::string bytes = game.SaveBytes();
  game.Init();
  game.LoadBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_EQ(game.BossList[0]->Index, kMax);
  game.KillBossCheckOpen(game.BossList[0]->Index);
  EXPECT_EQ(game.OpenBossIDList, std::vector<int>{1101});
  ASSERT_EQ(game.BossTimes, kMin);
  // An attempt count below zero comes back to 0 instead of being lowered further.
  game.DelBossTimes();
  EXPECT_EQ(game.BossTimes, 0);
  ASSERT_EQ(game.ShilaimuTimes, kMin);
  game.DelShilaimuTimes();
  EXPECT_EQ(game.ShilaimuTimes, 0);
  game.BossTimes = 3;
  game.DelBossTimes();
  EXPECT_EQ(game.BossTimes, 2);
  // Beating index 4 opens the boss at index 5 of BossID, 1000, even though the ones between are
  // still closed.
  game.KillBossCheckOpen(4);
  EXPECT_EQ(game.OpenBossIDList, (std::vector<int>{1101, 1000}));
}

TEST_F(GameDataTest, BossesUnlockInOrder) {
  data().Init();
  GameData& game = data();
  // Index 5 is the last boss and has no successor; -1 and 99 lie outside the list. None of them
  // may open anything.
  game.KillBossCheckOpen(5);
  game.KillBossCheckOpen(-1);
  game.KillBossCheckOpen(99);
  EXPECT_EQ(game.OpenBossIDList, std::vector<int>{1101});
  game.KillBossCheckOpen(0);
  // Beating the same boss again must not list its successor twice.
  game.KillBossCheckOpen(0);
  EXPECT_EQ(game.OpenBossIDList, (std::vector<int>{1101, 1102}));
  // Bosses are looked up by ID, so 5 finds none, whereas the call below takes a position: 3 gives
  // ID 603, and 5 is one past the end.
  EXPECT_EQ(game.GetBossData(1002)->Index, 2);
  EXPECT_FALSE(game.GetBossData(5));
  EXPECT_EQ(game.GetShilaimuData(3)->ID, 603);
  EXPECT_FALSE(game.GetShilaimuData(5));
}

}  // namespace
}  // namespace savetest
