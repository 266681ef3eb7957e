// The settlement of a finished run without the screen: the party cards' bonuses, each mode's
// grants, the reward entries and the progress line, on tables built in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "data/save/BossData.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"
#include "engine/testing/TestBed.h"
#include "screens/main/BattleSettlement.h"
#include "screens/main/BossListUI.h"
#include "screens/main/ResultScriptCommands.h"
#include "screens/main/BossListRules.h"

namespace {

using Mode = BattleSettlement::Mode;
using Icon = BattleSettlement::Icon;

// Each table goes through its Thrift bytes, so DataManager fills itself by its own parse step and
// not by a test-only shortcut.
template <class Table>
void Put(ETXT_NAME name, const Table& table) {
  DataManager::Instance().ParseTable(name, Communication::ThriftSerialize::Serialize(&table));
}

// Thrift's __set_ functions also raise a field's isset flag; an optional field without that flag
// is left out when the table is serialized.
SceneConfig Scene(int id, const std::string& name, int stages) {
  SceneConfig s;
  s.__set_Id(id);
  s.__set_Name(name);
  s.__set_Stagenum(stages);
  return s;
}

class Settlement : public ::testing::Test {
 protected:
  // Tests that loop over rows also call this directly to start every row from the same state. The
  // reset comes first, because it would wipe tables and player data filled in before it.
  void SetUp() override {
    ResetSingletonsForTesting();
    BattleFuncion::SetRandomSeed(1);
    SceneConfigTable scenes;
    // The stage counts pick the branches: 12 stages make map 4 a long map, 0 stages test the
    // division in the progress bar, and map 50 is left out on purpose.
    scenes.Data = {Scene(1, "map one", 5),   Scene(2, "map two", 5),    Scene(3, "map three", 5),
                   Scene(4, "long map", 12), Scene(7, "no stages", 0),  Scene(100, "arena", 5),
                   Scene(200, "boss", 1),    Scene(300, "slimes", 5),   Scene(400, "tower", 1)};
    Put(ETXT_NAME::SceneConfig, scenes);
    LanguageConfigTable texts;
    LanguageConfig progress;
    // Text 2028 is the word in front of every expected progress line, as in "进度:12/12".
    progress.Id = 2028;
    progress.__set_Cn("进度");
    texts.Data = {progress};
    Put(ETXT_NAME::LanguageConfig, texts);
    MonsterConfigTable monsters;
    MonsterConfig boss;
    boss.Id = 1101;
    boss.__set_Name("Stone King");
    monsters.Data = {boss};
    Put(ETXT_NAME::MonsterConfig, monsters);

    GameData& data = GameData::Instance();
    data.TeamLeaderID = 1;
    data.TeamEquipCardUIDs = {};
    data.BossTimes = 6;
    data.ShilaimuTimes = 6;
    data.ShilaimuOpenIndex = 0;
    // The second argument is the level, shown later as "Lv.10". Only boss 1101 has a monster
    // record here, so only its name can be checked.
    data.BossList = {std::make_shared<BossData>(1101, 10, 0), std::make_shared<BossData>(1102, 20, 1)};
    for (auto& b : data.BossList) b->Init();
    data.OpenBossIDList = {1101};
    data.ShilaimuDataList = {std::make_shared<BossData>(600, 1, 0), std::make_shared<BossData>(601, 5, 1)};
    ShiLianData::Instance().Layer = 7;
  }
  void TearDown() override { ResetSingletonsForTesting(); }

  // A run of `map` that ended on `stage`, won or lost, with the run's gold and bones.
  Battlelogic& Run(int map, bool win, int stage, int gold, int bones) {
    // Call this before Boss() or before setting ShilaimuData: it clears both records, so that a
    // second run in the same test doesn't settle the boss or slimes of the first.
    ResultScriptCommands::SetFinishedRun(map, win, stage, gold, bones);
    Battlelogic::Instance().KongjianBossData = nullptr;
    Battlelogic::Instance().ShilaimuData = nullptr;
    return Battlelogic::Instance();
  }
  // The party wears cards of these item ids, from slot 0.
  void Wear(const std::vector<int>& items) {
    // Every card gets its own UID from 100 up, so two cards with the same item id count as two
    // worn cards. There is no check on the slot number, so pass no more items than the party has
    // slots.
    GameData& data = GameData::Instance();
    for (size_t slot = 0; slot < items.size(); ++slot) {
      auto card = std::make_shared<CardData>(items[slot]);
      card->UID = 100 + static_cast<int>(slot);
      data.CardList.push_back(card);
      data.TeamEquipCardUIDs[slot] = card->UID;
    }
  }
  // The boss of the challenge, left with `left` hit points (no wave when `left` is 0).
  void Boss(Battlelogic& run, int index, int left) {
    // The run shares the record held in BossList, so whatever the settlement writes to it can be
    // read from either side. A negative `left` is passed on as it is, for a boss hit below 0.
    run.KongjianBossData = GameData::Instance().BossList[static_cast<size_t>(index)];
    if (left == 0) return;
    auto unit = std::make_shared<BUnitbase>();
    unit->SetHP(left);
    run.EnemyList.push_back(unit);
  }
  // Settling both builds the result and changes the run, the player data and the trial layer.
  // Tests must therefore read balances before this call and compare afterwards.
  BattleSettlement Settle() {
    return BattleSettlement::Settle(Battlelogic::Instance(), GameData::Instance(), ShiLianData::Instance());
  }

  // As a fixture member it is built before SetUp and outlives TearDown. A direct SetUp call
  // doesn't renew it, so its log keeps the errors of earlier rows.
  engine::testing::TestBed bed;
};

// The settlement table: every mode, won and lost, with and without the party cards 94, 95, 98.
TEST_F(Settlement, GrantsByModeOutcomeAndPartyCards) {
  struct Case {
    int map;
    bool win;
    std::vector<int> cards;
    int runGold, runBones;             // the run's counters after the cards
    int gold, bones, diamonds;         // granted to the player
  };
  // Card 94 adds 30 percent to gold and card 95 to bones, once per card and compounding: 1000,
  // 1300, 1690 and 200, 260, 338. Card 98 adds a flat 30 diamonds to a win that pays diamonds, and
  // only once: two of them still give 10 + 30 = 40.
  const Case cases[] = {
      // adventure maps and the arena: the run's gold and bones; diamonds on a win by map
      {1, true, {}, 1000, 200, 1000, 200, 10},
      {1, true, {94}, 1300, 200, 1300, 200, 10},
      {1, true, {94, 94}, 1690, 200, 1690, 200, 10},
      {1, true, {95}, 1000, 260, 1000, 260, 10},
      {1, true, {95, 94, 95}, 1300, 338, 1300, 338, 10},
      {1, true, {98}, 1000, 200, 1000, 200, 40},
      {1, true, {98, 98}, 1000, 200, 1000, 200, 40},
      {2, true, {98}, 1000, 200, 1000, 200, 50},
      {3, true, {}, 1000, 200, 1000, 200, 30},
      {100, true, {98}, 1000, 200, 1000, 200, 60},
      {1, false, {94, 98}, 1300, 200, 1300, 200, 0},
      {100, false, {}, 1000, 200, 1000, 200, 0},
      // the slime hunt: the run's gold and bones, no diamonds (19 kills: no bonus)
      {300, true, {94, 98}, 1300, 200, 1300, 200, 0},
      {300, false, {95}, 1000, 260, 1000, 260, 0},
      // the boss fight (boss not felled here): nothing of the run; the counters still take the cards
      {200, true, {94, 98}, 1300, 200, 0, 0, 0},
      {200, false, {}, 1000, 200, 0, 0, 0},
      // the trial: 2000 bones on a win, nothing on a defeat
      {400, true, {94, 95, 98}, 1300, 260, 0, 2000, 0},
      {400, false, {95}, 1000, 260, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Without a new start, the cards and bonuses of one row would carry over into the next.
    SetUp();
    Battlelogic& run = Run(c.map, c.win, 5, 1000, 200);
    // The slime hunt settles against its own record, so the run needs one. 19 kills stay one short
    // of the bonus, which keeps the expected gold to the run's own.
    if (c.map == 300) {
      run.killShilaimuNum = 19;
      run.ShilaimuData = GameData::Instance().ShilaimuDataList[0];
    }
    // An enemy left with 500 hit points keeps the boss standing, so no felled-boss diamonds mix
    // into the row.
    if (c.map == 200) Boss(run, 0, 500);
    Wear(c.cards);
    GameData& data = GameData::Instance();
    const int gold = data.GetGold(), bones = data.GetBone(), diamonds = data.GetDiamond();
    const BattleSettlement s = Settle();
    const std::string row = "map " + std::to_string(c.map) + (c.win ? " win" : " lose") + " cards " +
                            std::to_string(c.cards.size());
    EXPECT_EQ(s.mode, BattleSettlement::ModeOf(c.map)) << row;
    EXPECT_EQ(s.gold, c.runGold) << row;
    EXPECT_EQ(s.bones, c.runBones) << row;
    // The bonus is written back into the run's own counters, even in modes that pay nothing from
    // them: a boss win with card 94 counts 1300 gold and grants 0.
    EXPECT_EQ(run.GetGoldNum(), c.runGold) << row;
    EXPECT_EQ(run.GetGutouNum(), c.runBones) << row;
    EXPECT_EQ(data.GetGold() - gold, c.gold) << row;
    EXPECT_EQ(data.GetBone() - bones, c.bones) << row;
    EXPECT_EQ(data.GetDiamond() - diamonds, c.diamonds) << row;
    EXPECT_EQ(s.runPanel, c.map != 200 && c.map != 400) << row;
  }
}

TEST_F(Settlement, CountUpSpeedsAndCardBonusesFollowIntegerRules) {
  // The speed is the amount divided by the steps in whole numbers, but at least 2: 29 / 15 is 1
  // and becomes 2, 45 / 15 is 3 and stays.
  EXPECT_EQ(BattleSettlement::CountSpeed(29, 15), 2);
  EXPECT_EQ(BattleSettlement::CountSpeed(45, 15), 3);
  EXPECT_EQ(BattleSettlement::CountSpeed(0, 15), 2);
  EXPECT_EQ(BattleSettlement::CountSpeed(1000, 20), 50);
  EXPECT_EQ(BattleSettlement::CardBonus(1000, 1), 1300);
  // The second card works on the first one's result: 1000 + 300 = 1300, then 1300 + 390 = 1690.
  EXPECT_EQ(BattleSettlement::CardBonus(1000, 2), 1690);
  EXPECT_EQ(BattleSettlement::CardBonus(7, 1), 9);  // int(2.1)
  EXPECT_EQ(BattleSettlement::CardBonus(0, 3), 0);
  // The raw result would be 2600000000, more than an int can hold, and converting such a
  // floating-point value to int is undefined in C++.
  EXPECT_EQ(BattleSettlement::CardBonus(2000000000, 1), 2147483647);  // held to the int range
}

TEST_F(Settlement, AdventureRunShowsProgressRecordBoxesAndDiamondsInOrder) {
  GameData& data = GameData::Instance();
  data.StageID = 1;
  data.StageProgressNum = 0;
  data.TeamLeaderID = 17;  // +1 box 1000 past stage 3, and a shorter interval
  // A win counts the final stage as reached, hence 12/12 and a full bar.
  Run(4, true, 12, 100, 10);
  Wear({98});
  const int box1 = data.GetItemNum(1000), box3 = data.GetItemNum(1002);
  const BattleSettlement s = Settle();
  EXPECT_EQ(s.title, "long map");
  EXPECT_EQ(s.progressText, "进度:12/12");
  EXPECT_FLOAT_EQ(s.progress, 1.0f);
  EXPECT_TRUE(s.newRecord);  // map 4 cleared: the next map opens
  EXPECT_EQ(data.StageID, 5);
  // Box counts are read from the settled run and not written here as fixed numbers; the test
  // checks that entries, grants and counters agree.
  const auto& boxes = Battlelogic::Instance().RewardBoxNum;
  int granted = 0;
  float last = 0;
  for (const BattleSettlement::Entry& e : s.entries) {
    if (e.icon == Icon::Box) {
      // The picture name ends in the box number, so "box3" gives '3' - '1' = 2, the index into the
      // counters.
      const int i = e.picture.back() - '1';
      EXPECT_EQ(e.label, BattleSettlement::Times(boxes[static_cast<size_t>(i)]));
      // The delay follows the box's number and not its place in the list: box 3 comes at 1.6 even
      // if box 2 is absent. The diamonds take the next step, 1.9.
      EXPECT_FLOAT_EQ(e.delay, 1.0f + 0.3f * static_cast<float>(i));
      ++granted;
    }
    EXPECT_GE(e.delay, last);
    last = e.delay;
  }
  EXPECT_GE(boxes[0], 1);  // the leader's box
  EXPECT_GE(boxes[2], 1);  // the last stage of a map of more than 10 stages
  EXPECT_EQ(data.GetItemNum(1000) - box1, boxes[0]);
  EXPECT_EQ(data.GetItemNum(1002) - box3, boxes[2]);
  // This has to stop the test, since back() on an empty vector is undefined.
  ASSERT_FALSE(s.entries.empty());
  EXPECT_EQ(s.entries.back().icon, Icon::Diamond);
  // Map 4 pays 30 diamonds and card 98 adds 30.
  EXPECT_EQ(s.entries.back().label, "x60");
  EXPECT_FLOAT_EQ(s.entries.back().delay, 1.9f);
  // Together with the count of boxes, this proves that the list holds nothing but boxes and one
  // diamond entry.
  EXPECT_EQ(granted + 1, static_cast<int>(s.entries.size()));
}

TEST_F(Settlement, ADefeatOnTheFirstStageShowsNothingReachedAndNoDiamonds) {
  GameData& data = GameData::Instance();
  data.StageID = 1;
  data.StageProgressNum = 0;
  // The stage on which the party falls isn't counted, so a defeat on stage 1 reaches 0 of 5. Card
  // 98 is worn to show that it adds nothing to a defeat.
  Run(1, false, 1, 0, 0);
  Wear({98});
  const BattleSettlement s = Settle();
  EXPECT_EQ(s.progressText, "进度:0/5");
  EXPECT_FLOAT_EQ(s.progress, 0.0f);
  EXPECT_FALSE(s.newRecord);
  EXPECT_TRUE(s.entries.empty());
}

TEST_F(Settlement, ANewStageRecordIsMarked) {
  GameData& data = GameData::Instance();
  data.StageID = 1;
  data.StageProgressNum = 0;
  // Losing on stage 3 means 2 stages cleared, which beats the record of 0.
  Run(1, false, 3, 50, 5);
  EXPECT_TRUE(Settle().newRecord);
  EXPECT_EQ(data.StageProgressNum, 2);
  // This run follows without a new SetUp, because it needs the record of 2 left by the first.
  // Losing on stage 2 clears just 1.
  Run(1, false, 2, 50, 5);
  EXPECT_FALSE(Settle().newRecord);  // not as far as before
  EXPECT_EQ(data.StageProgressNum, 2);
}

// A run whose map has no record, or a record of 0 stages, settles without dividing by zero.
TEST_F(Settlement, AMissingSceneOrZeroStagesIsLoggedAndStillGrantsTheRun) {
  struct Case {
    int map;
    std::string title, progress;
  };
  // Map 50 has no record and so no title; map 7 has a title but 0 stages. Both show 3/0 with an
  // empty bar.
  for (const Case& c : {Case{50, "", "进度:3/0"}, Case{7, "no stages", "进度:3/0"}}) {
    GameData& data = GameData::Instance();
    const int gold = data.GetGold();
    Run(c.map, true, 3, 77, 8);
    // The log still holds the first row's errors in the second, so the check is for growth and not
    // for a count above 0.
    const int errors = bed.log().CountAtLevel(engine::LogLevel::Error);
    const BattleSettlement s = Settle();
    EXPECT_EQ(s.title, c.title) << c.map;
    EXPECT_EQ(s.progressText, c.progress) << c.map;
    EXPECT_FLOAT_EQ(s.progress, 0.0f) << c.map;
    EXPECT_EQ(data.GetGold() - gold, 77) << c.map;
    EXPECT_GT(bed.log().CountAtLevel(engine::LogLevel::Error), errors) << c.map;
  }
}

TEST_F(Settlement, TheSlimeHuntPaysItsBonusAtTwentyKillsAndAlwaysSpendsAnAttempt) {
  struct Case {
    int kills, index, bonus, openAfter, killNum;
  };
  // 19 and 20 kills sit on either side of the goal. The second slime record pays 20000 where the
  // first pays 10000.
  for (const Case& c : {Case{19, 0, 0, 0, 0}, Case{20, 0, 10000, 1, 1}, Case{25, 1, 20000, 1, 1}}) {
    SetUp();
    GameData& data = GameData::Instance();
    Battlelogic& run = Run(300, true, 5, 100, 10);
    run.killShilaimuNum = c.kills;
    run.ShilaimuData = data.ShilaimuDataList[static_cast<size_t>(c.index)];
    const int gold = data.GetGold();
    const BattleSettlement s = Settle();
    EXPECT_EQ(data.GetGold() - gold, 100 + c.bonus) << c.kills;
    EXPECT_EQ(s.itemShown, c.bonus > 0) << c.kills;
    if (c.bonus > 0) {
      EXPECT_EQ(s.item.icon, Icon::Gold);
      EXPECT_EQ(s.item.label, "+" + std::to_string(c.bonus));
    }
    // The line counts kills against the goal of 20, not stages, and isn't capped: 25 kills show
    // 25/20.
    EXPECT_EQ(s.progressText, "进度:" + std::to_string(c.kills) + "/20");
    EXPECT_EQ(data.ShilaimuOpenIndex, c.openAfter) << c.kills;
    EXPECT_EQ(run.ShilaimuData->killNum, c.killNum) << c.kills;
    // One of the 6 attempts is spent even at 19 kills, where no bonus is paid.
    EXPECT_EQ(data.ShilaimuTimes, 5) << c.kills;
    EXPECT_TRUE(s.entries.empty());
  }
}

TEST_F(Settlement, ABossLeftStandingKeepsItsHitPointsAndSpendsAnAttempt) {
  GameData& data = GameData::Instance();
  Battlelogic& run = Run(200, false, 1, 500, 50);
  // With 0 left, this sets just the record. The enemy is added by hand below, as its hit points
  // depend on the record's maximum.
  Boss(run, 0, 0);
  const std::shared_ptr<BossData> boss = run.KongjianBossData;
  const int max = boss->GetBossMaxHP();
  // The boss enters the fight already at half, as if hurt in an earlier attempt, which separates
  // hit points before the fight from the maximum.
  boss->HP = max / 2;
  auto unit = std::make_shared<BUnitbase>();
  unit->SetHP(max / 4);
  run.EnemyList.push_back(unit);
  const int gold = data.GetGold(), diamonds = data.GetDiamond(), boxes = data.GetItemNum(1002);
  const BattleSettlement s = Settle();
  EXPECT_EQ(s.boss.level, "Lv.10");
  EXPECT_EQ(s.boss.name, "Stone King");
  EXPECT_EQ(s.boss.beforeWidth, 185);
  // Half of the hit points draw a bar of 185; a quarter would be 92.5 and is cut to 92.
  EXPECT_EQ(s.boss.leftWidth, 92);
  EXPECT_EQ(s.boss.damage, max / 2 - max / 4);
  EXPECT_FALSE(s.boss.killed);
  EXPECT_EQ(boss->HP, max / 4);
  EXPECT_EQ(boss->killNum, 0);
  EXPECT_TRUE(s.entries.empty());
  // The run's 500 gold and 50 bones don't reach the player, because a boss fight pays only for a
  // felled boss.
  EXPECT_EQ(data.GetGold(), gold);
  EXPECT_EQ(data.GetDiamond(), diamonds);
  EXPECT_EQ(data.GetItemNum(1002), boxes);
  EXPECT_EQ(data.BossTimes, 5);
  EXPECT_FLOAT_EQ(s.continueDelay, 1.5f);
}

TEST_F(Settlement, AFelledBossOpensTheNextAndPaysBoxesAndDiamonds) {
  struct Case {
    int index;
    bool win;
    std::vector<int> cards;
    int left, diamonds;
  };
  // No enemy left and an enemy at -40 both count as felled, and so does a fight marked as lost. In
  // that last row card 98 adds nothing, so the diamonds stay at 100, while the won second row gets
  // 150 + 30.
  for (const Case& c : {Case{0, true, {}, 0, 100}, Case{1, true, {98}, -40, 180}, Case{0, false, {98}, 0, 100}}) {
    SetUp();
    GameData& data = GameData::Instance();
    Battlelogic& run = Run(200, c.win, 1, 0, 0);
    Boss(run, c.index, c.left);
    Wear(c.cards);
    const std::shared_ptr<BossData> boss = run.KongjianBossData;
    // Taken before settling, because a felled boss is refilled and its old hit points are then
    // gone.
    const int before = boss->HP;
    const int diamonds = data.GetDiamond(), boxes = data.GetItemNum(1002);
    const BattleSettlement s = Settle();
    EXPECT_TRUE(s.boss.killed) << c.index;
    EXPECT_EQ(s.boss.damage, before) << c.index;  // hit points below 0 count as 0
    EXPECT_EQ(s.boss.leftWidth, 0) << c.index;
    EXPECT_EQ(boss->killNum, 1) << c.index;
    EXPECT_EQ(boss->HP, boss->GetBossMaxHP()) << c.index;  // refilled for the next level
    EXPECT_EQ(data.GetDiamond() - diamonds, c.diamonds) << c.index;
    const int granted = data.BossCard[static_cast<size_t>(c.index)];
    EXPECT_EQ(data.GetItemNum(1002) - boxes, granted) << c.index;
    ASSERT_EQ(s.entries.size(), 2u) << c.index;
    EXPECT_EQ(s.entries[0].picture, "box3");
    EXPECT_EQ(s.entries[0].label, BattleSettlement::Times(granted));  // shows what it grants
    // ... and what the boss list showed for that boss before the fight.
    BossData listed = *boss;
    // The kill has already been counted, so a copy is set back to 0 kills to get the row as it
    // stood before the fight. Changing the record itself would alter the saved boss.
    listed.killNum = 0;
    EXPECT_EQ(BossListRules::RowFor(listed, true, data.BossDiamond, data.BossCard).cards, s.entries[0].label) << c.index;
    EXPECT_FLOAT_EQ(s.entries[0].delay, 0.3f);
    EXPECT_EQ(s.entries[1].icon, Icon::Diamond);
    EXPECT_EQ(s.entries[1].label, "x" + std::to_string(c.diamonds));
    EXPECT_FLOAT_EQ(s.entries[1].delay, 1.6f);
    // The list began with boss 1101 alone, so a size of 2 means that one more was opened.
    EXPECT_EQ(data.OpenBossIDList.size(), 2u) << c.index;
    EXPECT_EQ(data.BossTimes, 5) << c.index;
  }
}

TEST_F(Settlement, ABossFightWithoutItsRecordIsLoggedAndStillSpendsTheAttempt) {
  // Boss() isn't called, so the run's boss record stays null.
  Run(200, true, 1, 0, 0);
  const BattleSettlement s = Settle();
  EXPECT_TRUE(s.entries.empty());
  EXPECT_EQ(GameData::Instance().BossTimes, 5);
  EXPECT_GT(bed.log().CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(Settlement, ATrialWinClimbsOneLayerAndPaysBonesADefeatNothing) {
  GameData& data = GameData::Instance();
  Run(400, true, 1, 300, 30);
  int bones = data.GetBone();
  BattleSettlement s = Settle();
  // The text shows the layer just fought, 7, although the saved layer is 8 by the time the
  // settlement returns.
  EXPECT_EQ(s.trial.layer, "层数:7");
  EXPECT_EQ(s.trial.result, "胜利");
  EXPECT_TRUE(s.itemShown);
  EXPECT_EQ(s.item.icon, Icon::Bone);
  EXPECT_EQ(s.item.label, "x2000");
  EXPECT_EQ(data.GetBone() - bones, 2000);
  EXPECT_EQ(ShiLianData::Instance().Layer, 8);
  EXPECT_FLOAT_EQ(s.continueDelay, 1.0f);

  // The second run goes on from layer 8, which a defeat shows and leaves unchanged.
  Run(400, false, 1, 300, 30);
  // The first win has already paid 2000 bones, so the balance is read again before the defeat.
  bones = data.GetBone();
  s = Settle();
  EXPECT_EQ(s.trial.layer, "层数:8");
  EXPECT_EQ(s.trial.result, "失败");
  EXPECT_FALSE(s.itemShown);
  EXPECT_EQ(data.GetBone(), bones);
  EXPECT_EQ(ShiLianData::Instance().Layer, 8);
}

}  // namespace
