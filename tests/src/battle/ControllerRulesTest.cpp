// The battle controller's run rules, each a table: the refreshes at a stage start and after the
// boss challenge's pick, the party cards' consumables, the arena's waves, the event shop, the
// reward boxes, the perks where the controller runs them and the front-row preference. Every
// case plays a launch through the controller's own steps; the player's choices on the perk,
// shop and result screens are made as those screens make them.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "tests/src/battle/ControllerFixture.h"

namespace {

using namespace battletest;

constexpr int kCardUidBase = 1;

BattleSkillConfig Perk(int id, int type, std::vector<int32_t> attTypes, std::vector<int32_t> attValues) {
  BattleSkillConfig p;
  p.__set_Id(id);
  p.__set_Type(type);
  p.__set_Att_type(attTypes);
  p.__set_Att_value(attValues);
  return p;
}

// The seeds from 1 on whose first roll of 0 to 100 is `roll`.
std::vector<int> SeedsWithFirstRoll(int roll, size_t count) {
  std::vector<int> seeds;
  for (uint32_t seed = 1; seed < 200000 && seeds.size() < count; ++seed) {
    if (Rolls(seed, 1)[0] == roll) seeds.push_back(static_cast<int>(seed));
  }
  return seeds;
}

class ControllerRules : public Controller {
 protected:
  void SetUp() override {
    Controller::SetUp();
    // Maps whose rows are told apart by their ids: the arena takes its waves from maps 1, 2 and 3.
    SceneConfigTable st;
    st.Data = {Scene(1, 5, {11, 12}, {13, 14}, {500}, 900),  Scene(2, 30, {21, 22}, {23, 24}, {500}, 900),
               Scene(3, 6, {31, 32}, {33, 34}, {500}, 900),  Scene(4, 8, {1}, {2}, {500}, 900),
               Scene(5, 10, {1}, {2}, {500}, 900),           Scene(6, 11, {1}, {2}, {510, 0, 500, -3}, 900),
               Scene(99, 30, {1}, {2}, {500}, 900),          Scene(100, 60, {1}, {2}, {}, 900),
               Scene(200, 1, {1}, {2}, {}, 900),             Scene(300, 1, {1}, {2}, {}, 900),
               Scene(400, 3, {1}, {2}, {}, 900)};
    Put(ETXT_NAME::SceneConfig, st);
  }

  // The player's choices on the screens the run hands over to, as those screens make them.
  void Screens() {
    Logic().openScreen = [this](const std::string& name) {
      opened.push_back(name);
      if (name == "SelectSkillUI") {
        if (onOffer) onOffer();
        if (pick > 0) BattleSkillManager::Instance().AddBattleSkill(pick);
        Logic().SelectSkillBack();
      } else if (name == "ShopUI") {
        if (onShop) onShop();
      } else if (name == "FuhuoUI") {
        Logic().Finish();  // the refusal
      } else if (name == "BattleResultUI") {
        if (onResult) onResult();
      }
    };
  }
  void LaunchWithScreens(int map) {
    opened.clear();
    trace.clear();
    Launch(map);
    Screens();
  }

  // A hit of the amount, without attacker.
  static void Hit(BUnitbase& unit, int amount) {
    DamageResult hit;
    hit.Damage = amount;
    unit.DecHp(hit, false, "");
  }
  // Party cards by item id, one a slot.
  void PartyCards(const std::vector<int>& ids) {
    auto& game = GameData::Instance();
    game.TeamEquipCardUIDs = {};
    for (size_t i = 0; i < ids.size(); ++i) {
      auto card = std::make_shared<CardData>(ids[i]);
      card->UID = kCardUidBase + static_cast<int>(game.CardList.size());
      game.CardList.push_back(card);
      game.TeamEquipCardUIDs[i] = card->UID;
    }
  }

  // The records the boss list, the slime list and the trial screen set before their launches:
  // the first boss of a new game's list at full hit points, its first slime hunt and a new
  // game's trial tower.
  void ModeRecords() {
    GameData::Instance().InitBoss();
    Logic().KongjianBossData = GameData::Instance().GetBossData(kChallengeBoss);
    SlimeHunt();
    NewTrialTower();
  }

  std::vector<std::string> opened;
  int pick = 0;
  std::function<void()> onOffer;
  std::function<void()> onShop;
  std::function<void()> onResult;
};

// ---- Refreshes ----

TEST_F(ControllerRules, LaterStageStartsAndTheBossChallengesPickRefreshTheParty) {
  // Two heroes of 200 hit points and 1000 mana. Before the refresh the first stands at 50 hit points
  // and 0 mana, the second has fallen with 0 mana. A perk picked at the offer may add to the extra
  // part healed at a stage start (slot 29) or to the heal bonus (slot 11).
  struct Row {
    const char* what;
    int map;
    std::vector<int32_t> perkTypes, perkValues;
    int maxHp, hp, mp;
  };
  const std::vector<Row> rows = {
      // MaxHP 200 + 5; heal int(0.2 x 205) = 41; mana int(1000 x 0.4).
      {"stage 2", 1, {}, {}, 205, 91, 400},
      // int((10 x 0.01 + 0.2) x 205) = 61.
      {"stage 2, 10% more", 1, {29}, {10}, 205, 111, 400},
      // 41 with a heal bonus of 100%.
      {"stage 2, heal bonus", 1, {11}, {100}, 205, 132, 400},
      // MaxHP 200 + 10; heal int(0.15 x 210) = 31; mana int(1000 x 0.15).
      {"boss pick", 200, {}, {}, 210, 81, 150},
      // int((10 x 0.01 + 0.15) x 210) = 52.
      {"boss pick, 10% more", 200, {29}, {10}, 210, 102, 150},
  };
  heroes_ = {Hero(1, {}), Hero(2, {})};
  for (auto& h : heroes_) h.__set_Att_value({200, 1000, 1});
  PutSkillsAndHeroes();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BattleSkillConfigTable perks;
    perks.Data = {Perk(1, EBattleSkillType_heroatt, row.perkTypes, row.perkValues)};
    Put(ETXT_NAME::BattleSkillConfig, perks);
    LaunchableParty({{1, 1}, {2, 1}});
    ModeRecords();
    LaunchWithScreens(row.map);
    pick = row.perkTypes.empty() ? 0 : 1;
    int mpOfTheFallen = -1;
    onOffer = [&] {
      auto& first = *Logic().HeroList[0];
      auto& second = *Logic().HeroList[1];
      ASSERT_EQ(first.MaxHp(), 200);
      Hit(first, first.HP() - 50);
      first.DecMp(first.MP());
      second.DecMp(second.MP());
      Fell({Logic().HeroList[1]});
      ASSERT_EQ(first.HP(), 50);
      mpOfTheFallen = second.MP();
    };
    auto& first = *Logic().HeroList[0];
    auto& second = *Logic().HeroList[1];
    if (row.map == 200) {
      // The offer after round 5, the refresh 1 s after the pick.
      ASSERT_TRUE(FramesUntil([&] { return !opened.empty(); }, 32 * 120));
      ASSERT_EQ(opened, std::vector<std::string>{"SelectSkillUI"});
      ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_RoundStart; }, 64));
      EXPECT_EQ(Logic().RoundNum, 6);
    } else {
      ASSERT_TRUE(PlayToStage(2));
    }
    EXPECT_EQ(first.MaxHp(), row.maxHp);
    EXPECT_EQ(first.HP(), row.hp);
    EXPECT_EQ(first.MP(), row.mp);
    EXPECT_EQ(second.MaxHp(), row.maxHp) << "the fallen gain maximum hit points too";
    EXPECT_EQ(second.HP(), 0);
    EXPECT_EQ(second.MP(), mpOfTheFallen);
    onOffer = nullptr;
  }
}

TEST_F(ControllerRules, TheFirstStageStartRefreshesNobody) {
  Party({{1, 1}, {2, 1}});
  LaunchWithScreens(1);
  for (auto& hero : Logic().HeroList) {
    Hit(*hero, 150);
    hero->DecMp(hero->MP());
  }
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  ASSERT_EQ(Logic().HeroList.size(), 2u);
  for (auto& hero : Logic().HeroList) {
    EXPECT_EQ(hero->MaxHp(), 200) << hero->ID;
    EXPECT_EQ(hero->HP(), 50) << hero->ID;
    EXPECT_EQ(hero->MP(), 0) << hero->ID;
  }
}

// ---- Launch ----

TEST_F(ControllerRules, PartyCardsAddConsumablesExceptInTheTrial) {
  struct Row {
    int map;
    std::vector<int> cards;
    int hp, mp, revive;
    int reRolls;
  };
  const std::vector<Row> rows = {
      {1, {}, 2, 2, 2, 2},
      {1, {88}, 6, 2, 2, 2},
      {1, {89}, 10, 2, 2, 2},
      {1, {90}, 2, 6, 2, 2},
      {1, {91}, 2, 10, 2, 2},
      {1, {92}, 2, 2, 4, 2},
      {1, {93}, 2, 2, 6, 2},
      {1, {92, 93}, 2, 2, 8, 2},
      {1, {88, 89, 90, 91, 93}, 14, 14, 6, 2},
      {1, {87, 94, 96, 97}, 2, 2, 2, 2},
      {100, {88, 91}, 6, 10, 2, 3},
      {200, {89, 92}, 10, 2, 4, 1},
      {300, {90}, 2, 6, 2, 2},
      {400, {88, 91, 93}, 0, 0, 0, 2},
  };
  LaunchableParty({{1, 1}});
  ModeRecords();
  for (const Row& row : rows) {
    PartyCards(row.cards);
    // A slot whose card the player no longer holds gives nothing.
    if (row.cards.size() < 5) GameData::Instance().TeamEquipCardUIDs[4] = 9999;
    Launch(row.map);
    const std::string where = "map " + std::to_string(row.map) + " cards " + std::to_string(row.cards.size());
    EXPECT_EQ(Logic().GetUseItemNum(0), row.hp) << where;
    EXPECT_EQ(Logic().GetUseItemNum(1), row.mp) << where;
    EXPECT_EQ(Logic().GetUseItemNum(2), row.revive) << where;
    EXPECT_EQ(Logic().ShowAdMaxTimes, row.reRolls) << where;
  }
}

// ---- Waves ----

TEST_F(ControllerRules, TheArenaTakesItsRowsFromMapsOneTwoAndThreeInTurn) {
  // Each map's rows: map 1 fronts 11-12, backs 13-14; map 2 21-24; map 3 31-34.
  struct Row {
    int stage, map;
  };
  LaunchableParty({{1, 1}});
  for (const Row& row : {Row{1, 1}, Row{2, 1}, Row{9, 1}, Row{11, 2}, Row{19, 2}, Row{21, 3}, Row{29, 3}, Row{31, 1},
                         Row{35, 1}, Row{41, 2}, Row{52, 3}}) {
    std::set<int> fronts, backs;
    Launch(100);
    for (int seed = 1; seed <= 16; ++seed) {
      BattleFuncion::SetRandomSeed(seed);
      Logic().currentStage = row.stage;
      Logic().CreateEnemy();
      ASSERT_EQ(Logic().EnemyList.size(), 6u) << row.stage;
      // One id a row for the whole wave; the elite places aside.
      std::set<int> front, back;
      for (int p = 0; p < 6; ++p) {
        if (At(p)->enemyType != EEnemyType_elit) (p < 3 ? front : back).insert(At(p)->ID);
      }
      EXPECT_EQ(front.size(), 1u) << row.stage;
      EXPECT_EQ(back.size(), 1u) << row.stage;
      fronts.insert(front.begin(), front.end());
      backs.insert(back.begin(), back.end());
    }
    const int base = row.map * 10;
    EXPECT_EQ(fronts, (std::set<int>{base + 1, base + 2})) << "stage " << row.stage;
    EXPECT_EQ(backs, (std::set<int>{base + 3, base + 4})) << "stage " << row.stage;
  }
}

TEST_F(ControllerRules, ArenaElitesAndBossesComeFromTheirIdRanges) {
  struct Row {
    int stage;
    std::vector<int> elitePlaces;  // empty: a boss stage
    int low, high;
  };
  LaunchableParty({{1, 1}});
  for (const Row& row : {Row{3, {4}, 500, 527}, Row{27, {4}, 500, 527}, Row{30, {}, 1000, 1005},
                         Row{33, {3, 5}, 500, 527}, Row{57, {3, 5}, 500, 527}, Row{10, {}, 1000, 1005},
                         Row{60, {}, 1000, 1005}, Row{4, {}, 0, 0}, Row{31, {}, 0, 0}}) {
    std::set<int> seen;
    Launch(100);
    for (int seed = 1; seed <= 300; ++seed) {
      BattleFuncion::SetRandomSeed(seed);
      Logic().currentStage = row.stage;
      Logic().CreateEnemy();
      if (row.high == 0) {  // no elite in a stage that is not a multiple of 3
        ASSERT_EQ(Logic().EnemyList.size(), 6u);
        for (auto& e : Logic().EnemyList) EXPECT_EQ(e->enemyType, EEnemyType_normal) << row.stage;
        break;
      }
      if (row.elitePlaces.empty()) {
        ASSERT_EQ(Logic().EnemyList.size(), 1u) << row.stage;
        EXPECT_EQ(Logic().EnemyList[0]->PosIndex, 1);
        seen.insert(Logic().EnemyList[0]->ID);
        continue;
      }
      ASSERT_EQ(Logic().EnemyList.size(), 6u) << row.stage;
      const int elite = At(row.elitePlaces[0])->ID;
      for (int p = 0; p < 6; ++p) {
        const bool place = std::count(row.elitePlaces.begin(), row.elitePlaces.end(), p) > 0;
        EXPECT_EQ(At(p)->enemyType, place ? EEnemyType_elit : EEnemyType_normal) << row.stage << " place " << p;
        if (place) {
          EXPECT_EQ(At(p)->ID, elite) << "one elite id a wave";
        }
      }
      seen.insert(elite);
    }
    if (row.high == 0) continue;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(*seen.begin(), row.low) << row.stage;
    EXPECT_EQ(*seen.rbegin(), row.high) << row.stage;
  }
}

TEST_F(ControllerRules, AnAdventureMapsEliteIsOneOfItsPositiveIds) {
  // Map 6 lists the elites 510, 0, 500 and -3.
  LaunchableParty({{1, 1}});
  std::set<int> seen;
  Launch(6);
  for (int seed = 1; seed <= 40; ++seed) {
    BattleFuncion::SetRandomSeed(seed);
    Logic().currentStage = 3;
    Logic().CreateEnemy();
    ASSERT_EQ(Logic().EnemyList.size(), 6u);
    seen.insert(At(4)->ID);
  }
  EXPECT_EQ(seen, (std::set<int>{500, 510}));
}

// ---- The event shop ----

TEST_F(ControllerRules, TheEventShopOpensAfterEveryEighthAdventureStageOnARollBelowEighty) {
  struct Row {
    int map, stage, roll;
    bool shop;
  };
  const std::vector<Row> rows = {
      {2, 8, 79, true},    {2, 8, 80, false},  {2, 16, 0, true},    {2, 24, 79, true},  {2, 9, 0, false},
      {2, 12, 0, false},   {2, 7, 0, false},   {99, 8, 0, true},    {100, 8, 0, false}, {100, 16, 0, false},
      {2, 16, 100, false}, {2, 10, 0, false},
  };
  LaunchableParty({{1, 1}});
  for (const Row& row : rows) {
    const std::string where = "map " + std::to_string(row.map) + " stage " + std::to_string(row.stage) + " roll " +
                              std::to_string(row.roll);
    LaunchWithScreens(row.map);
    Logic().currentStage = row.stage;
    Logic().CreateEnemy();
    const int seed = SeedsWithFirstRoll(row.roll, 1).at(0);
    onOffer = [seed] { BattleFuncion::SetRandomSeed(seed); };
    ASSERT_TRUE(FramesUntil([&] {
      Fell(Logic().EnemyList);
      return !opened.empty() && (opened.back() == "ShopUI" || Logic().currentStage > row.stage);
    })) << where;
    EXPECT_EQ(opened.back() == "ShopUI", row.shop) << where;
    if (!row.shop) {
      EXPECT_EQ(Logic().currentStage, row.stage + 1) << where;
      continue;
    }
    // The run waits for the shop; closing it leads to the next stage half a second later.
    Frames(64);
    EXPECT_EQ(Logic().currentStage, row.stage) << where;
    Logic().EventBack();
    Frames(15);
    EXPECT_EQ(Logic().currentStage, row.stage) << where;
    Frames(2);
    EXPECT_EQ(Logic().currentStage, row.stage + 1) << where;
    ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }, 64)) << where;
  }
}

TEST_F(ControllerRules, TheLastStageGoesToTheResultNotToTheShop) {
  Party({{1, 1}, {2, 1}});
  LaunchWithScreens(4);  // eight stages
  Logic().currentStage = 8;
  Logic().CreateEnemy();
  ASSERT_TRUE(FramesUntil([&] {
    Fell(Logic().EnemyList);
    return Logic().finished;
  }));
  EXPECT_EQ(opened, std::vector<std::string>{"BattleResultUI"});
  EXPECT_TRUE(Logic().bSuccess);
}

// ---- Reward boxes ----

TEST_F(ControllerRules, RewardBoxesByIntervalRollLeaderAndCards) {
  struct Row {
    const char* what;
    int map, stage;
    bool win;
    int leader;
    std::vector<int> cards;
    std::vector<int> rolls;  // the rolls the result's draws meet, in order
    std::array<int, 3> boxes;
  };
  const std::vector<Row> rows = {
      {"one roll below 40", 2, 9, false, 0, {}, {39}, {1, 0, 0}},
      {"one roll of 40", 2, 9, false, 0, {}, {40}, {0, 1, 0}},
      {"one roll of 79", 2, 9, false, 0, {}, {79}, {0, 1, 0}},
      {"one roll of 80", 2, 9, false, 0, {}, {80}, {0, 0, 1}},
      {"no roll at the interval itself", 2, 8, false, 0, {}, {0}, {0, 0, 0}},
      {"two rolls at stage 17", 2, 17, false, 0, {}, {0, 100}, {1, 0, 1}},
      {"card 96 shortens the interval to 7", 2, 8, false, 0, {96}, {80}, {0, 0, 1}},
      {"card 96 at stage 7", 2, 7, false, 0, {96}, {80}, {0, 0, 0}},
      {"leader 17: a box and interval 7", 2, 8, false, 17, {}, {80}, {1, 0, 1}},
      {"leader 17 at stage 3: nothing", 2, 3, false, 17, {}, {0}, {0, 0, 0}},
      {"leader 17 at stage 4: its box", 2, 4, false, 17, {}, {0}, {1, 0, 0}},
      {"leader 17 and card 96 shorten it once", 2, 7, false, 17, {96}, {0}, {1, 0, 0}},
      {"arena interval 9", 100, 10, false, 0, {}, {0}, {1, 0, 0}},
      {"arena stage 9", 100, 9, false, 0, {}, {0}, {0, 0, 0}},
      {"arena with leader 17", 100, 9, false, 17, {}, {50}, {1, 1, 0}},
      {"card 97 without a win", 2, 5, false, 0, {97}, {0}, {0, 0, 0}},
      {"card 97 with a win", 1, 5, true, 0, {97}, {0}, {0, 0, 1}},
      {"two cards 97 with a win", 1, 5, true, 0, {97, 97}, {0}, {0, 0, 2}},
      {"the last of 10 stages", 5, 10, true, 0, {}, {0}, {1, 0, 0}},
      {"the last of 11 stages", 6, 11, true, 0, {}, {0}, {1, 0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    LaunchableParty({{1, 1}});
    GameData::Instance().TeamLeaderID = row.leader;
    PartyCards(row.cards);
    LaunchWithScreens(row.map);
    Logic().currentStage = row.stage;
    Logic().CreateEnemy();
    const uint32_t seed = SeedWhere(
        [&](const std::vector<int>& first) { return std::equal(row.rolls.begin(), row.rolls.end(), first.begin()); },
        static_cast<int>(row.rolls.size()));
    // The result screen adds the run's boxes when it opens.
    onResult = [&] {
      BattleFuncion::SetRandomSeed(static_cast<int>(seed));
      Logic().RewardBox();
    };
    ASSERT_TRUE(FramesUntil([&] {
      Fell(row.win ? Logic().EnemyList : Logic().HeroList);
      return Logic().finished;
    }));
    EXPECT_EQ(Logic().bSuccess, row.win);
    EXPECT_EQ(Logic().RewardBoxNum, row.boxes);
    onResult = nullptr;
  }
}

// ---- The elite's chest ----

TEST_F(ControllerRules, TheElitesChestGivesByTheBoundsOfItsRoll) {
  // Stage 3 of map 1: its elite falls and leaves the chest; the two heroes (who fell nothing by
  // themselves) stand at 100 of 200 hit points with no mana. Each row: the chest's roll and what it gives.
  struct Row {
    int roll;
    int hp, mp, gold, bones, hpPotions, mpPotions, revives;
  };
  const std::vector<Row> rows = {
      {0, 100, 0, 0, 0, 0, 0, 0},   {4, 100, 0, 0, 0, 0, 0, 0},   {5, 0, 50, 0, 0, 0, 0, 0},
      {9, 0, 50, 0, 0, 0, 0, 0},    {10, 0, 0, 56, 0, 0, 0, 0},   {34, 0, 0, 56, 0, 0, 0, 0},
      {35, 0, 0, 0, 23, 0, 0, 0},   {49, 0, 0, 0, 23, 0, 0, 0},   {50, 0, 0, 0, 0, 2, 0, 0},
      {69, 0, 0, 0, 0, 2, 0, 0},    {70, 0, 0, 0, 0, 0, 2, 0},    {89, 0, 0, 0, 0, 0, 2, 0},
      {90, 0, 0, 0, 0, 0, 0, 1},    {100, 0, 0, 0, 0, 0, 0, 1},
  };
  heroes_ = {Hero(1, {}), Hero(2, {})};
  for (auto& h : heroes_) h.__set_Att_value({200, 1000, 1});
  PutSkillsAndHeroes();
  Party({{1, 1}, {2, 1}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.roll);
    Launch(1);
    Logic().currentStage = 3;
    Logic().CreateEnemy();
    Frames(1);
    ASSERT_EQ(Logic().OpenBox(), -1) << "no chest before the elite falls";
    Fell({Logic().EnemyList.at(4)});
    Frames(96);  // the elite's own drops land, before the first round's attacks
    ASSERT_EQ(Logic().HeroList.size(), 2u);
    std::vector<int> hp;
    for (auto& hero : Logic().HeroList) {
      Hit(*hero, 100);
      hero->DecMp(hero->MP());
      hp.push_back(hero->HP());
    }
    const int gold = Logic().GetGoldNum(), bones = Logic().GetGutouNum();
    const std::array<int, 3> items = {Logic().GetUseItemNum(0), Logic().GetUseItemNum(1), Logic().GetUseItemNum(2)};
    BattleFuncion::SetRandomSeed(SeedsWithFirstRoll(row.roll, 1).at(0));
    ASSERT_EQ(Logic().OpenBox(), row.roll);
    // The heal and the mana at once, for every hero, before any hit of the rounds.
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(Logic().HeroList[i]->HP() - hp[i], row.hp) << i;
      EXPECT_EQ(Logic().HeroList[i]->MP(), row.mp) << i;
    }
    Frames(96);
    EXPECT_EQ(Logic().GetGoldNum() - gold, row.gold);
    EXPECT_EQ(Logic().GetGutouNum() - bones, row.bones);
    EXPECT_EQ(Logic().GetUseItemNum(0) - items[0], row.hpPotions);
    EXPECT_EQ(Logic().GetUseItemNum(1) - items[1], row.mpPotions);
    EXPECT_EQ(Logic().GetUseItemNum(2) - items[2], row.revives);
  }
}

// ---- Perks where the controller runs them ----

TEST_F(ControllerRules, PerksPickedBetweenStagesActFromTheNextStageStartAndEachRound) {
  // The hero (1000 hit points, attack 1) picks the perk at the end of stages 1 and 2 (two levels);
  // its attack is read at the start of stage 3 and at its first five round starts.
  struct Row {
    const char* what;
    BattleSkillConfig perk;
    int atStart;
    std::vector<int> rounds;
  };
  const std::vector<Row> rows = {
      {"side table +4 a level", Perk(1, EBattleSkillType_heroatt, {3}, {4}), 8, {8, 8, 8, 8, 8}},
      // +2 x 3 each round, from nothing at the stage start.
      {"grows each round", Perk(1, EBST_round_addAtt, {3}, {3}), 0, {6, 12, 18, 24, 30}},
      // +2 x 5 in rounds 1 to 3 only.
      {"rounds 1 to 3", Perk(1, EBST_round3_addAtt, {3}, {5}), 0, {10, 10, 10, 0, 0}},
      // 3 x (1010 / 100) at every stage start, not summed over the stages; the level does not count.
      {"by hit points", Perk(1, EBST_hp100_addattack, {0}, {3}), 30, {30, 30, 30, 30, 30}},
  };
  heroes_ = {Hero(1, {})};
  heroes_[0].__set_Att_value({1000, 10, 1});
  PutSkillsAndHeroes();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BattleSkillConfigTable perks;
    perks.Data = {row.perk};
    Put(ETXT_NAME::BattleSkillConfig, perks);
    LaunchableParty({{1, 1}});
    LaunchWithScreens(3);
    pick = 1;
    auto& hero = *Logic().HeroList[0];
    ASSERT_TRUE(PlayToStage(3));
    EXPECT_EQ(BattleSkillManager::Instance().GetBattleSkillNum(1), 2);
    EXPECT_EQ(hero.Attack() - 1, row.atStart);
    std::vector<int> rounds;
    int round = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
          if (Logic().RoundNum != round) {
            round = Logic().RoundNum;
            rounds.push_back(hero.Attack() - 1);
          }
          return rounds.size() == row.rounds.size() || Logic().battleState == EBattleState_End;
        },
        32 * 60));
    EXPECT_EQ(rounds, row.rounds);
  }
}

// ---- Targets ----

TEST_F(ControllerRules, SingleTargetsPreferTheFrontRowOnARollUpTo54) {
  // Of the front row only place 0 stands; the back row stands whole. A roll up to 54 takes the
  // front row; from 55 on one of all, so some of the seeds meet the back row.
  struct Row {
    int roll;
    bool frontOnly;
  };
  LaunchableParty({{1, 1}});
  Launch(1);
  auto& hero = *Logic().HeroList[0];
  Fell({Logic().EnemyList[1], Logic().EnemyList[2]});
  for (const Row& row : {Row{0, true}, Row{54, true}, Row{55, false}, Row{100, false}}) {
    std::set<int> places;
    for (int seed : SeedsWithFirstRoll(row.roll, 12)) {
      BattleFuncion::SetRandomSeed(seed);
      const auto targets = Logic().GetSkillTarget(hero, ETarget_enemy_one);
      ASSERT_EQ(targets.size(), 1u);
      places.insert(targets[0]->PosIndex);
    }
    if (row.frontOnly) {
      EXPECT_EQ(places, std::set<int>{0}) << row.roll;
    } else {
      EXPECT_GT(places.size(), 1u) << row.roll;
      EXPECT_EQ(places.count(1) + places.count(2), 0u) << "never a fallen one";
    }
  }
}


TEST_F(ControllerRules, TargetsByKindFromTheLivingUnitsOfEachSide) {
  // Heroes at slots 0 to 2 (the one at 2 fallen), monsters at places 0 to 5 (5 fallen) and one
  // reinforcement, called by the first hero's reinforcement horn at the stage start. Fixed lists are given in
  // order; a random pick lists every unit it reaches over the seeds.
  struct Row {
    const char* caster;
    int type;
    std::vector<std::string> targets;
    bool random;
  };
  const std::vector<Row> rows = {
      {"h0", ETarget_self, {"h0"}, false},
      {"h1", ETarget_friend_all, {"h0", "h1"}, false},
      {"h0", ETarget_enemy_all, {"m0", "m1", "m2", "m3", "m4"}, false},
      {"m0", ETarget_friend_all, {"m0", "m1", "m2", "m3", "m4", "j0"}, false},
      {"m3", ETarget_enemy_all, {"h0", "h1", "j0"}, false},
      {"m3", ETarget_enemy_one, {"j0"}, false},
      {"j0", ETarget_friend_all, {"h0", "h1"}, false},
      {"j0", ETarget_enemy_all, {"m0", "m1", "m2", "m3", "m4"}, false},
      {"h0", ETarget_die_friend, {}, false},
      {"m0", ETarget_die_friend, {}, false},
      {"h0", 0, {}, false},
      {"m0", 7, {}, false},
      {"h0", ETarget_friend_one, {"h0", "h1"}, true},
      {"m1", ETarget_friend_one, {"m0", "m1", "m2", "m3", "m4"}, true},
      {"h1", ETarget_enemy_one, {"m0", "m1", "m2", "m3", "m4"}, true},
  };
  PutItems({});
  Party({{1, 1}, {2, 1}, {9, 1}});
  Equip(0, kHorn);
  Launch(1);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  ASSERT_EQ(Logic().jiubingList.size(), 1u);
  Fell({Logic().HeroList[2], Logic().EnemyList[5]});
  std::map<std::string, std::shared_ptr<BUnitbase>> units;
  for (auto& u : Logic().HeroList) units["h" + std::to_string(u->PosIndex)] = u;
  for (auto& u : Logic().EnemyList) units["m" + std::to_string(u->PosIndex)] = u;
  for (auto& u : Logic().jiubingList) units["j" + std::to_string(u->PosIndex)] = u;
  auto label = [&](const std::shared_ptr<BUnitbase>& unit) {
    for (auto& [name, u] : units) {
      if (u == unit) return name;
    }
    return std::string("?");
  };
  for (const Row& row : rows) {
    const std::string where = std::string(row.caster) + " kind " + std::to_string(row.type);
    BUnitbase& caster = *units.at(row.caster);
    if (!row.random) {
      std::vector<std::string> got;
      for (auto& u : Logic().GetSkillTarget(caster, static_cast<ETargetType>(row.type))) got.push_back(label(u));
      EXPECT_EQ(got, row.targets) << where;
      continue;
    }
    std::set<std::string> reached;
    for (int seed = 1; seed <= 60; ++seed) {
      BattleFuncion::SetRandomSeed(seed);
      const auto got = Logic().GetSkillTarget(caster, static_cast<ETargetType>(row.type));
      ASSERT_EQ(got.size(), 1u) << where;
      reached.insert(label(got[0]));
    }
    EXPECT_EQ(reached, std::set<std::string>(row.targets.begin(), row.targets.end())) << where;
  }
  // With the reinforcement fallen a monster's single target is a hero.
  Fell(Logic().jiubingList);
  const auto got = Logic().GetSkillTarget(*units.at("m0"), ETarget_enemy_one);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->unitType, EUnitType::Hero);
  EXPECT_NE(got[0], units.at("j0"));
}

TEST_F(ControllerRules, TheWeakestAllyIsTheLivingOneWithTheSmallestHitPointShare) {
  // Three heroes of 200 hit points; the damage each takes, then the ally that is weakest.
  struct Row {
    std::array<int, 3> damage;
    bool thirdFalls;
    int weakest;  // -1: none
  };
  Party({{1, 1}, {2, 1}, {9, 1}});
  for (const Row& row : {Row{{0, 0, 0}, false, 0}, Row{{100, 100, 0}, false, 0}, Row{{0, 100, 100}, false, 1},
                         Row{{10, 20, 30}, false, 2}, Row{{10, 20, 0}, true, 1}, Row{{0, 0, 0}, true, 0}}) {
    Launch(1);
    for (size_t i = 0; i < 3; ++i) Hit(*Logic().HeroList[i], row.damage[i]);
    if (row.thirdFalls) Fell({Logic().HeroList[2]});
    auto weakest = Logic().GetHeroMinHp(*Logic().HeroList[0]);
    ASSERT_NE(weakest, nullptr);
    EXPECT_EQ(weakest, Logic().HeroList[static_cast<size_t>(row.weakest)])
        << row.damage[0] << " " << row.damage[1] << " " << row.damage[2];
  }
  // A monster asks among the monsters; with all of them fallen there is none.
  Launch(1);
  Hit(*Logic().EnemyList[4], 10);
  EXPECT_EQ(Logic().GetHeroMinHp(*Logic().EnemyList[0]), Logic().EnemyList[4]);
  Fell(Logic().EnemyList);
  EXPECT_EQ(Logic().GetHeroMinHp(*Logic().EnemyList[0]), nullptr);
}

// ---- Defeat ----

TEST_F(ControllerRules, AFirstDefeatOffersTheReviveExceptInTheTrial) {
  struct Row {
    int map;
    std::vector<std::string> screens;
  };
  const std::vector<std::string> revive = {"FuhuoUI", "BattleResultUI"};
  LaunchableParty({{1, 1}});
  ModeRecords();
  for (const Row& row : {Row{1, revive}, Row{100, revive}, Row{200, revive}, Row{300, revive},
                         Row{400, {"BattleResultUI"}}}) {
    LaunchWithScreens(row.map);
    ASSERT_FALSE(Logic().EnemyList.empty()) << row.map;
    ASSERT_TRUE(FramesUntil([&] {
      Fell(Logic().HeroList);
      return Logic().finished;
    })) << row.map;
    EXPECT_EQ(opened, row.screens) << row.map;
    EXPECT_FALSE(Logic().bSuccess) << row.map;
  }
}

// ---- Phases ----

TEST_F(ControllerRules, PhaseLengthsByRoundAndSide) {
  // How long a phase lasts, from the frames of the state changes (32 a second): the round start
  // 1 s in round 1 and, in the boss challenge, in rounds 11, 21 ...; 0.5 s otherwise. A basic
  // attack phase 1.5 s when a unit of the side started one, else 0.2 s (the boss's basic attack
  // is played in the skill phase).
  struct Row {
    int map;
    const char* phase;
    int round;
    float seconds;
  };
  const std::vector<Row> rows = {
      {1, "RoundStart", 1, 1.0f},          {1, "RoundStart", 2, 0.5f},
      {1, "RoundStart", 11, 0.5f},         {200, "RoundStart", 1, 1.0f},
      {200, "RoundStart", 2, 0.5f},        {200, "RoundStart", 10, 0.5f},
      {200, "RoundStart", 11, 1.0f},       {200, "RoundStart", 12, 0.5f},
      {200, "RoundStart", 21, 1.0f},       {1, "MyTeam_normalskill", 1, 1.5f},
      {1, "Enemy_normalskill", 1, 1.5f},   {200, "MyTeam_normalskill", 1, 1.5f},
      {200, "Enemy_normalskill", 1, 0.2f}, {1, "Start", 0, 2.0f},
  };
  heroes_ = {Hero(1, {}), Hero(2, {})};
  for (auto& h : heroes_) h.__set_Att_value({5000, 10, 1});
  LaunchableParty({{1, 1}, {2, 1}});
  ModeRecords();
  for (int map : {1, 200}) {
    LaunchWithScreens(map);
    ASSERT_TRUE(FramesUntil([&] { return Logic().RoundNum >= 22 || Logic().battleState == EBattleState_End; },
                            32 * 300))
        << map;
    ASSERT_GE(Logic().RoundNum, map == 200 ? 22 : 12) << map;
    // "frame state round=r ...": a phase lasts from its line to the next one.
    for (const Row& row : rows) {
      if (row.map != map) continue;
      long long length = -1;
      for (size_t i = 0; i + 1 < trace.size(); ++i) {
        long long frame = 0, next = 0;
        char state[40] = {}, following[40] = {};
        int round = -1, nextRound = -1;
        if (std::sscanf(trace[i].c_str(), "%lld %39s round=%d", &frame, state, &round) != 3) continue;
        if (std::sscanf(trace[i + 1].c_str(), "%lld %39s round=%d", &next, following, &nextRound) != 3) continue;
        // A round start's line still shows the round before it.
        const int phaseRound = std::string(state) == "RoundStart" ? nextRound : round;
        if (std::string(state) == row.phase && phaseRound == row.round &&
            std::string(following) != "kongjiantemp") {
          length = next - frame;
          break;
        }
      }
      const float seconds = static_cast<float>(length) / 32.0f;
      EXPECT_NEAR(seconds, row.seconds, 1.5f / 32.0f) << map << " " << row.phase << " round " << row.round;
    }
  }
}

TEST_F(ControllerRules, AWaveFelledBeforeItsFirstRoundEndsTheStageAtTheRoundStart) {
  Party({{1, 1}, {2, 1}});
  LaunchWithScreens(1);
  Fell(Logic().EnemyList);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_End; }, 32 * 4));
  EXPECT_EQ(Logic().RoundNum, 0);
  ASSERT_GE(trace.size(), 3u);
  const std::string roundStart = trace[trace.size() - 2], end = trace.back();
  EXPECT_EQ(roundStart.substr(roundStart.find(' ')), " RoundStart round=0 stage=1/5 heroes=400 enemies=0");
  EXPECT_EQ(end.substr(0, end.find(' ')), roundStart.substr(0, roundStart.find(' '))) << "in the same frame";
  EXPECT_EQ(end.substr(end.find(' ')), " End round=0 stage=1/5 heroes=400 enemies=0");
}

TEST_F(ControllerRules, AWinByABasicAttackIsNoticedWhenTheSkillPhaseBegins) {
  // Heroes that fell a monster a hit; all monsters but one fall at the stage start. The basic
  // attack phase plays its 1.5 s out, then the heroes' skill phase ends the stage, for each side
  // that can win it there.
  heroes_ = {Hero(1, {})};
  heroes_[0].__set_Att_value({5000, 10, 100000});
  LaunchableParty({{1, 1}});
  LaunchWithScreens(1);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  Fell({Logic().EnemyList[1], Logic().EnemyList[2], Logic().EnemyList[3], Logic().EnemyList[4],
        Logic().EnemyList[5]});
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_End; }, 32 * 10));
  ASSERT_GE(trace.size(), 3u);
  auto state = [](const std::string& line) { return line.substr(line.find(' ') + 1, line.find(" round") - line.find(' ') - 1); };
  auto frame = [](const std::string& line) { return std::stoll(line); };
  const std::string& normal = trace[trace.size() - 3];
  const std::string& skill = trace[trace.size() - 2];
  EXPECT_EQ(state(normal), "MyTeam_normalskill");
  EXPECT_EQ(state(skill), "MyTeam_skill");
  EXPECT_EQ(state(trace.back()), "End");
  EXPECT_NEAR(static_cast<float>(frame(skill) - frame(normal)) / 32.0f, 1.5f, 1.5f / 32.0f) << "the phase plays out";
  EXPECT_EQ(frame(trace.back()), frame(skill));
}

// ---- One-shot steps ----

TEST_F(ControllerRules, AnEndsStepRunsOnceASecondAfterIt) {
  // A won stage's End opens the perk offer one second later, once. (The keyed step's restart
  // itself is pinned below; no play enters End twice.)
  Party({{1, 1}, {2, 1}});
  LaunchWithScreens(1);
  Fell(Logic().EnemyList);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_End; }, 32 * 4));
  // End came in a frame whose time already counts for the step: 31 frames more make the second.
  Frames(30);
  EXPECT_TRUE(opened.empty()) << "before the second is over";
  Frames(1);
  EXPECT_EQ(opened, std::vector<std::string>{"SelectSkillUI"});
  Frames(32);
  EXPECT_EQ(opened, std::vector<std::string>{"SelectSkillUI"});
}

TEST_F(ControllerRules, StepsDueInOneFrameRunInTheOrderTheyWereStarted) {
  // Each row starts steps of 0.5 s in its order; the first may restart or end what follows.
  struct Row {
    const char* what;
    std::vector<std::string> keys;
    std::string restartedByFirst;  // restarted for 1 s by the first step
    bool firstEndsTheRun;
    std::vector<std::string> atHalf, atOneAndHalf;
  };
  const std::vector<Row> rows = {
      {"in start order", {"z", "a", "m"}, "", false, {"z", "a", "m"}, {"z", "a", "m"}},
      {"a restarted one waits", {"a", "b"}, "b", false, {"a"}, {"a", "b"}},
      {"the run's end drops the rest", {"a", "b"}, "", true, {"a"}, {"a"}},
  };
  LaunchableParty({{1, 1}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Launch(1);
    std::vector<std::string> ran;
    for (size_t i = 0; i < row.keys.size(); ++i) {
      const std::string key = row.keys[i];
      Logic().After(key, 0.5f, [&, key, first = i == 0] {
        ran.push_back(key);
        if (!first) return;
        if (!row.restartedByFirst.empty()) {
          const std::string again = row.restartedByFirst;
          Logic().After(again, 1.0f, [&ran, again] { ran.push_back(again); });
        }
        if (row.firstEndsTheRun) Logic().ChangeState(EBattleState_null);
      });
    }
    Frames(16);
    EXPECT_EQ(ran, row.atHalf);
    Frames(32);
    EXPECT_EQ(ran, row.atOneAndHalf);
  }
}

TEST_F(ControllerRules, OneSeedPlaysOneRunTwiceInOneProcess) {
  // Gold and bones are counted as their pieces arrive, so the frame of every count is compared.
  heroes_ = {Hero(1, {}), Hero(2, {})};
  for (auto& h : heroes_) h.__set_Att_value({5000, 10, 60});
  PutSkillsAndHeroes();
  Party({{1, 1}, {2, 1}});
  auto play = [&] {
    BattleFuncion::SetRandomSeed(5);
    LaunchWithScreens(1);
    std::vector<std::string> counts;
    for (int frame = 0; frame < 32 * 40 && !Logic().finished; ++frame) {
      Frames(1);
      counts.push_back(std::to_string(Logic().GetGoldNum()) + "/" + std::to_string(Logic().GetGutouNum()));
    }
    return std::make_pair(trace, counts);
  };
  const auto first = play();
  const auto second = play();
  ASSERT_GT(first.second.size(), 32u * 10);
  EXPECT_NE(first.second.back(), "0/0") << "the run has drops";
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

TEST_F(ControllerRules, RoundStartsCountDownCooldownsAndStatusEffectsOfBothSides) {
  // Stage 2 of map 1, after a stage 1 whose wave fell at once (no round of it started). The hero
  // has one special skill of cooldown 3 and a card's effect of 3 rounds from the assembly; the
  // perk picked at the end of stage 1 puts an effect of 2 rounds (113) on every monster at the
  // stage start. Each row: the rounds 1 to 8 in which it holds.
  skills_.push_back(Skill(401, 1, {}, {}, {}, {}, 3));
  heroes_ = {Hero(1, {401})};
  heroes_[0].__set_Att_value({5000, 10, 1});
  PutSkillsAndHeroes();
  BuffConfigTable buffs;
  buffs.Data = {MakeBuff({.id = 60, .kind = BuffType_Attribute, .time = 3}),
                MakeBuff({.id = 113, .kind = BuffType_Attribute, .time = 2})};
  Put(ETXT_NAME::BuffConfig, buffs);
  ItemConfigTable items;
  items.Data = {CardRecord(50, 1, 1, 0)};
  items.Data[0].__set_Buffid(60);
  Put(ETXT_NAME::ItemConfig, items);
  BattleSkillConfigTable perks;
  perks.Data = {Perk(1, EBST_battlestart_zhongdu, {0}, {0})};
  Put(ETXT_NAME::BattleSkillConfig, perks);
  LaunchableParty({{1, 1}});
  auto card = std::make_shared<CardData>(50);
  card->UID = kCardUidBase;
  GameData::Instance().CardList.push_back(card);
  GameData::Instance().HeroDataList[0]->EquipCardUID = {kCardUidBase, 0, 0, 0, 0};
  LaunchWithScreens(1);
  pick = 1;
  ASSERT_TRUE(PlayToStage(2));
  auto& hero = *Logic().HeroList[0];
  std::set<int> casts, heroEffect, monsterEffect;
  ASSERT_TRUE(FramesUntil(
      [&] {
        const int round = Logic().RoundNum;
        if (hero.currentskill && hero.currentskill->SkillID == 401) casts.insert(round);
        if (Logic().battleState == EBattleState_RoundStart) {
          if (hero.buffManager->BHaveBuffByID(60)) heroEffect.insert(round);
          if (At(0)->buffManager->BHaveBuffByID(113)) monsterEffect.insert(round);
        }
        return round > 8;
      },
      32 * 80));
  struct Row {
    const char* what;
    const std::set<int>& rounds;
    std::set<int> expected;
  };
  for (const Row& row : {Row{"the hero casts", casts, {3, 6}}, Row{"the hero's effect", heroEffect, {1, 2, 3}},
                         Row{"the monster's effect", monsterEffect, {1, 2}}}) {
    EXPECT_EQ(row.rounds, row.expected) << row.what;
  }
}

TEST_F(ControllerRules, TheBossActsInTheSkillPhaseOfEveryRoundWithItsSkillByItsCooldown) {
  // The challenge's boss holds skill 402 of cooldown 3 before its basic attack 1000.
  skills_.push_back(Skill(402, 1, {}, {}, {}, {}, 3));
  PutSkillsAndHeroes();
  MonsterConfigTable monsters;
  monsters.Data = {Monster(kChallengeBoss, 3)};
  monsters.Data[0].__set_Skill_list({402});
  Put(ETXT_NAME::MonsterConfig, monsters);
  LaunchableParty({{1, 1}});
  ModeRecords();
  LaunchWithScreens(200);
  auto boss = Logic().EnemyList.at(0);
  std::map<int, int> acted;  // round: skill
  ASSERT_TRUE(FramesUntil(
      [&] {
        if (boss->currentskill) {
          EXPECT_EQ(Logic().battleState, EBattleState_Enemy_skill);
          acted[Logic().RoundNum] = boss->currentskill->SkillID;
        }
        return Logic().RoundNum > 7;
      },
      32 * 80));
  EXPECT_EQ(acted, (std::map<int, int>{{1, 1000}, {2, 1000}, {3, 402}, {4, 1000}, {5, 1000}, {6, 402}, {7, 1000}}));
}

TEST_F(ControllerRules, AnEliteFelledInItsOwnActionLeavesItsPhaseToTheWatchdog) {
  // Stage 3 of map 1 has its elite at place 4; the rest of the wave falls at the stage start. The
  // hero reflects every hit by a perk, so the elite falls by its own attack before its action
  // ends: the monsters' skill phase lasts its 4 s, then the stage is won.
  BattleSkillConfigTable perks;
  perks.Data = {Perk(1, EBattleSkillType_shoushang_fantan, {101}, {1000000})};
  Put(ETXT_NAME::BattleSkillConfig, perks);
  heroes_ = {Hero(1, {})};
  heroes_[0].__set_Att_value({5000, 10, 0});
  LaunchableParty({{1, 1}});
  LaunchWithScreens(1);
  pick = 1;
  ASSERT_TRUE(PlayToStage(3));
  auto elite = Logic().EnemyList.at(4);
  ASSERT_EQ(elite->enemyType, EEnemyType_elit);
  Fell({Logic().EnemyList[0], Logic().EnemyList[1], Logic().EnemyList[2], Logic().EnemyList[3],
        Logic().EnemyList[5]});
  ASSERT_TRUE(FramesUntil([&] { return elite->BDie(); }, 32 * 20));
  ASSERT_EQ(Logic().battleState, EBattleState_Enemy_skill);
  const std::string acting = trace.back();
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_End; }, 32 * 6));
  const long long from = std::stoll(acting), to = std::stoll(trace.back());
  EXPECT_NEAR(static_cast<float>(to - from) / 32.0f, 4.0f, 1.5f / 32.0f);
  EXPECT_EQ(trace[trace.size() - 2].find("Enemy_skill"), trace[trace.size() - 2].find(' ') + 1) << trace[trace.size() - 2];
}

TEST_F(ControllerRules, RoundsCountFromOneInEveryStage) {
  // Heroes that fell a monster a hit play map 1 on through several rounds a stage.
  heroes_ = {Hero(1, {}), Hero(2, {})};
  for (auto& h : heroes_) h.__set_Att_value({5000, 10, 60});
  PutSkillsAndHeroes();
  Party({{1, 1}, {2, 1}});
  LaunchWithScreens(1);
  ASSERT_TRUE(FramesUntil([&] { return Logic().currentStage == 3; }, 32 * 120));
  // The first round of each stage after its Start line.
  std::vector<std::string> firstRounds;
  bool started = false;
  for (const std::string& line : trace) {
    if (line.find(" Start ") != std::string::npos) started = true;
    if (started && line.find(" MyTeam_normalskill ") != std::string::npos) {
      firstRounds.push_back(line.substr(line.find("round="), line.find(" heroes") - line.find("round=")));
      started = false;
    }
  }
  EXPECT_EQ(firstRounds, (std::vector<std::string>{"round=1 stage=1/5", "round=1 stage=2/5"}));
  int lastRound = 0;
  for (const std::string& line : trace) {
    if (line.find("stage=1/5") != std::string::npos) lastRound = std::stoi(line.substr(line.find("round=") + 6));
  }
  EXPECT_GT(lastRound, 1) << "stage 1 took rounds";
}

TEST_F(ControllerRules, ThePartySideTakesTheOccupiedSlotsWithTheirRecordsInSlotOrder) {
  // Slots: hero 1, empty, hero 2, hero 77 (no record), hero 9, hero 3 (a record, but not owned).
  heroes_.push_back(Hero(3, {}));
  PutSkillsAndHeroes();
  Party({{1, 1}, {2, 1}, {9, 1}});
  GameData::Instance().TeamIdList = {1, 0, 2, 77, 9, 3};
  // A party card whose number happens to be a hero's id is no seventh slot.
  auto card = std::make_shared<CardData>(88);
  card->UID = 2;
  GameData::Instance().CardList.push_back(card);
  GameData::Instance().TeamEquipCardUIDs = {2, 0, 0, 0, 0};
  Launch(1);
  std::vector<std::pair<int, int>> side;  // id, place
  for (auto& hero : Logic().HeroList) side.emplace_back(hero->ID, hero->PosIndex);
  EXPECT_EQ(side, (std::vector<std::pair<int, int>>{{1, 0}, {2, 2}, {9, 4}}));
  // Each stands at its own slot's place.
  std::set<std::pair<float, float>> places;
  for (auto& hero : Logic().HeroList) places.insert({hero->startPosition.x, hero->startPosition.y});
  EXPECT_EQ(places.size(), 3u);
}

TEST_F(ControllerRules, LootStillFlyingWhenTheRunIsEndedCountsForNothing) {
  LaunchableParty({{1, 1}});
  Launch(1);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  Fell(Logic().EnemyList);
  ASSERT_GT(Logic().pickups.Flying(), 0u);
  Logic().ChangeState(EBattleState_null);  // the pause screen's end
  Frames(96);
  EXPECT_EQ(Logic().GetGoldNum(), 0);
  EXPECT_EQ(Logic().GetGutouNum(), 0);
}

// ---- A new launch ----

TEST_F(ControllerRules, ANewLaunchStartsTheRunAfresh) {
  // Each row plays a first run on its map, then launches the same map again.
  struct Row {
    const char* what;
    int map;
    std::function<void()> first;
    std::function<void()> check;
  };
  BattleSkillConfigTable perks;
  perks.Data = {Perk(1, EBattleSkillType_enemyatt, {1}, {10})};
  Put(ETXT_NAME::BattleSkillConfig, perks);
  LaunchableParty({{1, 1}});
  ModeRecords();
  auto defeat = [&] {
    return FramesUntil([&] {
      Fell(Logic().HeroList);
      return Logic().finished;
    });
  };
  const std::vector<Row> rows = {
      {"the revive offer again", 1, [&] { ASSERT_TRUE(defeat()); },
       [&] {
         ASSERT_TRUE(defeat());
         EXPECT_EQ(opened, (std::vector<std::string>{"FuhuoUI", "BattleResultUI"}));
       }},
      {"stage 1 without the perks", 1,
       [&] {
         pick = 1;
         ASSERT_TRUE(PlayToStage(2));
         EXPECT_GT(Logic().GetGoldNum(), 0);
         pick = 0;
       },
       [&] {
         EXPECT_EQ(Logic().currentStage, 1);
         EXPECT_EQ(BattleSkillManager::Instance().GetBattleSkillNum(1), 0);
         EXPECT_EQ(WaveIds(), (std::vector<int>{11, 11, 11, 13, 13, 13}));
         EXPECT_EQ(At(0)->HP(), 60) << "the last run's perks take nothing off";
         EXPECT_EQ(Logic().GetGoldNum(), 0);
         EXPECT_EQ(Logic().GetGutouNum(), 0);
         EXPECT_EQ(Logic().battleState, EBattleState_null);
         EXPECT_EQ(Logic().RoundNum, 0);
         EXPECT_FALSE(Logic().finished);
         EXPECT_EQ(Logic().HeroList.size(), 4u) << "the party once, not added to the last run's";
       }},
      {"the slime counts", 300,
       [&] {
         ASSERT_TRUE(FramesUntil([&] {
           if (Logic().battleState == EBattleState_RoundStart) Fell(Logic().EnemyList);
           return Logic().ShilaimuNum > 6;
         }));
         EXPECT_GT(Logic().killShilaimuNum, 0);
       },
       [&] {
         EXPECT_EQ(Logic().killShilaimuNum, 0);
         EXPECT_EQ(Logic().ShilaimuNum, 6);
       }},
      {"the boss challenge's offers", 200,
       [&] {
         ASSERT_TRUE(FramesUntil([&] { return !opened.empty(); }, 32 * 120));
         EXPECT_EQ(Logic().RoundNum, 5);
       },
       [&] {
         ASSERT_TRUE(FramesUntil([&] { return !opened.empty(); }, 32 * 120));
         EXPECT_EQ(Logic().RoundNum, 5);
       }},
      {"the re-rolls", 100, [&] { ++Logic().ShowAdTimes; }, [&] { EXPECT_EQ(Logic().ShowAdTimes, 0); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    LaunchWithScreens(row.map);
    row.first();
    LaunchWithScreens(row.map);
    row.check();
  }
}

}  // namespace
