// The battle controller: waves and levels, hero assembly, the round state machine and its
// hand-offs, targets and reward boxes. Tables are built in memory; the engine is a test bed.
#include <map>
#include <set>

#include "tests/src/battle/ControllerFixture.h"
#include "tests/src/battle/Falls.h"

namespace {

using namespace battletest;

// ---- Levels and waves ----

TEST_F(Controller, EnemyLevelsForMapsAndTheArena) {
  struct Row {
    int map, stage, level;
  };
  for (const Row& r : {Row{1, 1, 1}, Row{5, 9, 20}, Row{10, 30, 69}, Row{2, 3, 5}, Row{7, 10, 27}, Row{100, 1, 16},
                       Row{100, 10, 29}, Row{100, 20, 44}, Row{100, 30, 59}, Row{100, 50, 91}, Row{100, 60, 107},
                       Row{100, 100, 169}}) {
    EXPECT_EQ(Battlelogic::EnemyLevel(r.map, r.stage), r.level) << r.map << " stage " << r.stage;
  }
}

TEST_F(Controller, MapOneStageOneHasTheFirstIdsWithTheirHitPoints) {
  LaunchableParty({{1, 1}});
  Launch(1);
  EXPECT_EQ(WaveIds(), (std::vector<int>{1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(At(0)->HP(), 60);
  EXPECT_EQ(At(3)->HP(), 50);
  EXPECT_EQ(At(0)->Attack(), 4);
  EXPECT_EQ(At(5)->Attack(), 4);
}

TEST_F(Controller, HeroNineAsLeaderLowersMonsterHitPoints) {
  LaunchableParty({{9, 1}});
  GameData::Instance().TeamLeaderID = 9;
  Launch(1);
  EXPECT_EQ(At(0)->HP(), 54);
  EXPECT_EQ(At(3)->HP(), 45);
}

TEST_F(Controller, ElitePlacesAndTheBossStage) {
  LaunchableParty({{1, 1}});
  Launch(2);
  Logic().currentStage = 3;
  Logic().CreateEnemy();
  EXPECT_EQ(At(4)->ID, 500);
  EXPECT_EQ(At(4)->enemyType, EEnemyType_elit);
  EXPECT_NE(At(3)->ID, 500);
  // Later stages draw one id per row within the ranges.
  for (int p = 0; p < 3; ++p) EXPECT_EQ(At(p)->ID, At(0)->ID);
  EXPECT_GE(At(0)->ID, 1);
  EXPECT_LE(At(0)->ID, 4);

  Launch(8);
  Logic().currentStage = 6;
  Logic().CreateEnemy();
  EXPECT_EQ(At(3)->ID, 510);
  EXPECT_EQ(At(5)->ID, 510);
  EXPECT_EQ(At(4)->ID, 2);
  // The last stage is the boss alone, although 12 is a multiple of 3.
  Logic().currentStage = 12;
  Logic().CreateEnemy();
  ASSERT_EQ(WaveIds(), (std::vector<int>{900}));
  EXPECT_EQ(Logic().EnemyList[0]->enemyType, EEnemyType_boss);
  EXPECT_EQ(Logic().EnemyList[0]->PosIndex, 1);
  // A map of one stage has only its boss stage.
  Launch(9);
  EXPECT_EQ(WaveIds(), (std::vector<int>{900}));
  // Without a positive elite id the elite place takes the back row's monster.
  Launch(10);
  Logic().currentStage = 3;
  Logic().CreateEnemy();
  EXPECT_EQ(At(4)->ID, 2);
}

TEST_F(Controller, ArenaWavesBossEveryTenthStageAndElitePlaces) {
  LaunchableParty({{1, 1}});
  Launch(100);
  for (int stage : {10, 20, 30}) {
    Logic().currentStage = stage;
    Logic().CreateEnemy();
    ASSERT_EQ(Logic().EnemyList.size(), 1u);
    EXPECT_GE(Logic().EnemyList[0]->ID, 1000);
    EXPECT_LE(Logic().EnemyList[0]->ID, 1005);
  }
  Logic().currentStage = 27;
  Logic().CreateEnemy();
  ASSERT_EQ(Logic().EnemyList.size(), 6u);
  EXPECT_GE(At(4)->ID, 500);
  EXPECT_EQ(At(3)->ID, At(5)->ID);
  Logic().currentStage = 33;
  Logic().CreateEnemy();
  EXPECT_EQ(At(3)->enemyType, EEnemyType_elit);
  EXPECT_EQ(At(5)->enemyType, EEnemyType_elit);
  EXPECT_EQ(At(4)->enemyType, EEnemyType_normal);
}

// ---- Assembly ----

TEST_F(Controller, PassivesOfThePartyLeaderSkillAndCards) {
  // Hero 1: rank 2, passive 201 gives every member +7 attack (101) and itself +3 crit (100);
  // hero 2: rank 2, passive 202 gives +11 max HP only to type-1 heroes (102). Hero 2 is type 1.
  skills_.push_back(Skill(201, 2, {101, 100}, {3, 1}, {2, 5}, {7, 3}));
  skills_.push_back(Skill(202, 2, {102}, {3}, {1}, {11}));
  skills_.push_back(Skill(301, 2, {101}, {3}, {3}, {4}));  // leader skill: +4 miss to all
  heroes_ = {Hero(1, {1000, 201}, 2, 301), Hero(2, {1000, 202}, 1)};
  PutSkillsAndHeroes();
  Party({{1, 2}, {2, 2}});
  GameData::Instance().TeamLeaderID = 1;
  Launch(1);
  ASSERT_EQ(Logic().HeroList.size(), 2u);
  auto& h1 = *Logic().HeroList[0];
  auto& h2 = *Logic().HeroList[1];
  EXPECT_EQ(h1.baseAtt[2], 10 + 7);
  EXPECT_EQ(h2.baseAtt[2], 10 + 7);
  EXPECT_EQ(h1.baseAtt[5], 3);
  EXPECT_EQ(h2.baseAtt[5], 0);
  EXPECT_EQ(h1.baseAtt[1], 200);
  EXPECT_EQ(h2.baseAtt[1], 211);
  EXPECT_EQ(h1.baseAtt[3], 44);
  EXPECT_EQ(h2.baseAtt[3], 44);
  EXPECT_EQ(h2.HP(), h2.MaxHp());
}

TEST_F(Controller, ARankOneHeroGivesNoPassive) {
  skills_.push_back(Skill(201, 2, {101}, {3}, {2}, {7}));
  heroes_ = {Hero(1, {1000, 201})};
  PutSkillsAndHeroes();
  LaunchableParty({{1, 1}});
  Launch(1);
  EXPECT_EQ(Logic().HeroList[0]->baseAtt[2], 10);
}

TEST_F(Controller, CardsSwitchToTheirSecondSetAtTheStarLimitAndAMissingCardEndsTheAssembly) {
  ItemConfigTable items;
  items.Data = {CardRecord(50, 3, 1, 10), CardRecord(51, 2, 2, 5, 5, 2, 50), CardRecord(52, 1, 3, 1, 9, 3, 100)};
  Put(ETXT_NAME::ItemConfig, items);
  LaunchableParty({{1, 1}});
  auto& game = GameData::Instance();
  int uid = 1;
  for (int id : {50, 51, 52}) {
    auto card = std::make_shared<CardData>(id);
    card->UID = uid++;
    card->Level = 2;
    game.CardList.push_back(card);
  }
  // Slots: card 50 (3 stars), card 51 (2 stars), card 52, a card uid that does not exist.
  game.HeroDataList[0]->EquipCardUID = {1, 2, 3, 99, 0};
  Launch(1);
  auto& hero = *Logic().HeroList[0];
  EXPECT_EQ(hero.baseAtt[1], 200 + 2 * 10);  // first set
  EXPECT_EQ(hero.baseAtt[2], 10 + 2 * 50);   // 3 + 2 stars reach its limit 5: second set
  EXPECT_EQ(hero.baseAtt[3], 40 + 2 * 1);    // limit 9 not reached (slot 3 is not counted)
  // A missing card in a slot ends the card pass there: the cards after it give nothing.
  game.HeroDataList[0]->EquipCardUID = {1, 99, 2, 3, 0};
  Launch(1);
  auto& second = *Logic().HeroList[0];
  EXPECT_EQ(second.baseAtt[1], 200 + 2 * 10);
  EXPECT_EQ(second.baseAtt[2], 10) << "card 51 after the missing one gives nothing";
  EXPECT_EQ(second.baseAtt[3], 40);
}

TEST_F(Controller, TheTrialPartyAssemblesOnTheEnemySideWithItsLeaderAndItsOwnCards) {
  // The trial tower of a new game, drawn from a hero table of exactly three heroes a group, so the
  // trial party is all six of them: hero 3 (first group) reads its passive 201 at the layer's
  // rank 2 and gives the trial party +7 attack; hero 10, the one trial leader candidate, gives +4
  // miss by its party skill; the player's leader 1 (+100 max HP) does not reach the trial. Each
  // trial hero draws one card 50 (3 stars) at level 2.
  skills_.push_back(Skill(201, 2, {101}, {3}, {3}, {7}));
  skills_.push_back(Skill(301, 2, {101}, {3}, {4}, {4}));
  skills_.push_back(Skill(302, 2, {101}, {3}, {1}, {100}));
  heroes_ = {Hero(1, {1000}, 2, 302), Hero(3, {1000, 201}), Hero(5, {1000}),
             Hero(10, {1000}, 2, 301), Hero(11, {1000}), Hero(13, {1000})};
  for (size_t i = 0; i < 3; ++i) heroes_[i].__set_Profession(3);
  ItemConfigTable items;
  items.Data = {CardRecord(50, 3, 1, 10)};
  Put(ETXT_NAME::ItemConfig, items);
  NewTrialTower(TrialLayer(1, 2, 1, 3, 2));
  auto& trial = ShiLianData::Instance();
  ASSERT_EQ(trial.EquipsList.size(), 6u);
  EXPECT_EQ(trial.TeamLaderId, 10);
  Party({{1, 1}, {5, 1}, {11, 1}, {13, 1}});
  GameData::Instance().TeamLeaderID = 1;
  // The player owns a card of a trial card's UID at another level: the trial's own one counts.
  auto playerCard = std::make_shared<CardData>(50);
  playerCard->UID = trial.EquipsList[0]->UID;
  playerCard->Level = 9;
  GameData::Instance().CardList.push_back(playerCard);
  Launch(400);
  ASSERT_EQ(Logic().EnemyList.size(), 6u);
  std::set<int> ids;
  for (size_t p = 0; p < 6; ++p) {
    const auto& unit = Logic().EnemyList[p];
    ASSERT_NE(dynamic_cast<ShiLianHero*>(unit.get()), nullptr);
    EXPECT_EQ(unit->unitType, EUnitType::Monster);
    EXPECT_TRUE(unit->bShilianHero);
    EXPECT_EQ(unit->ID, trial.Herodatas[p]->ID);
    EXPECT_EQ(unit->PosIndex, static_cast<int>(p));
    EXPECT_EQ(unit->baseAtt[3], 40 + 7) << unit->ID;        // the trial party's passive
    EXPECT_EQ(unit->baseAtt[4], 4) << unit->ID;             // the trial leader's skill
    EXPECT_EQ(unit->baseAtt[1], 200 + 2 * 10) << unit->ID;  // its trial card at the trial's level
    ids.insert(unit->ID);
  }
  EXPECT_EQ(ids, (std::set<int>{1, 3, 5, 10, 11, 13}));
  // The player's heroes keep their own leader skill and take nothing from the trial party.
  ASSERT_EQ(Logic().HeroList.size(), 4u);
  for (const auto& hero : Logic().HeroList) {
    EXPECT_EQ(hero->baseAtt[1], 300) << hero->ID;
    EXPECT_EQ(hero->baseAtt[3], 40) << hero->ID;
    EXPECT_EQ(hero->baseAtt[4], 0) << hero->ID;
  }
}

// ---- The round state machine ----

TEST_F(Controller, ADoubleWipeIsAWinAndAnEmptyWaveIsWonAtOnce) {
  Party({{1, 1}, {2, 1}});
  Launch(1);
  std::vector<std::string> opened;
  Logic().openScreen = [&](const std::string& name) { opened.push_back(name); };
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  // Both sides fall by hits in the same frame: the fallen still stand in their lists.
  auto hero = Logic().HeroList[0];
  for (auto& monster : std::vector(Logic().EnemyList)) FellByHit(*monster, hero);
  for (auto& ally : std::vector(Logic().HeroList)) FellByHit(*ally, Logic().EnemyList[0]);
  EXPECT_EQ(Logic().ChectResult(), 1);
  // One second later the monsters are released and leave an empty wave: the round start that
  // follows ends the stage as won, and the perk offer opens, not the revive offer.
  ASSERT_TRUE(FramesUntil([&] { return Logic().EnemyList.empty(); }, 40));
  EXPECT_EQ(Logic().ChectResult(), 1);
  ASSERT_TRUE(FramesUntil([&] { return !opened.empty(); }, 32 * 4));
  EXPECT_EQ(opened, std::vector<std::string>{"SelectSkillUI"});
}

TEST_F(Controller, MapOneRunsToAResultAndHandsItToThePlayerState) {
  heroes_ = {Hero(1, {})};
  heroes_[0].__set_Att_value({100000, 100, 100000});
  LaunchableParty({{1, 1}});
  Launch(1);
  Frames(32 * 600);
  ASSERT_TRUE(Logic().finished) << trace.back();
  EXPECT_TRUE(Logic().bSuccess);
  EXPECT_EQ(Logic().currentStage, 5);
  const auto& result = GameData::Instance().BattleResult();
  EXPECT_EQ(result.mapID, 1);
  EXPECT_TRUE(result.bSuccess);
  EXPECT_EQ(result.currentStage, 5);
  EXPECT_GT(Logic().GetGoldNum(), 0);
  EXPECT_EQ(trace.back().rfind("result win", 0), 0u) << trace.back();
  // Round starts come after the heroes' and monsters' phases, in order.
  EXPECT_NE(trace[0].find("Start round=0 stage=1/5"), std::string::npos) << trace[0];
}

TEST_F(Controller, AFrozenHeroActsInNeitherPhase) {
  // The content's freeze of one round, laid on the first hero by a monster before the first round
  // starts: in round 1 only the second hero acts, in round 2 both. Each row: the heroes' skills
  // and the phase they act in (a castable special skill leaves the basic attack's phase).
  constexpr int kFreeze = 109;
  BuffConfigTable buffs;
  buffs.Data = ShippedRecords<BuffConfigTable>("BuffConfig", {kFreeze});
  Put(ETXT_NAME::BuffConfig, buffs);
  skills_.push_back(Skill(401, 1));
  struct Row {
    std::vector<int32_t> skills;
    EBattleState phase;
  };
  for (const Row& row : {Row{{}, EBattleState_MyTeam_normalskill}, Row{{401}, EBattleState_MyTeam_skill}}) {
    SCOPED_TRACE(BattleStateName(row.phase));
    heroes_ = {Hero(1, row.skills), Hero(2, row.skills)};
    PutSkillsAndHeroes();
    Party({{1, 1}, {2, 1}});
    Launch(1);
    ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
    ASSERT_NE(Logic().HeroList[0]->buffManager->AddBuff(kFreeze, Logic().EnemyList[0].get(), false), nullptr);
    std::map<int, std::set<int>> acted;  // round: the hero slots that acted in the row's phase
    ASSERT_TRUE(FramesUntil(
        [&] {
          if (Logic().battleState == row.phase) {
            for (auto& hero : Logic().HeroList) {
              if (hero->bAction) acted[Logic().RoundNum].insert(hero->PosIndex);
            }
          }
          return Logic().RoundNum > 2;
        },
        32 * 30));
    EXPECT_EQ(acted, (std::map<int, std::set<int>>{{1, {1}}, {2, {0, 1}}}));
  }
}

TEST_F(Controller, SkillEndReportsCountOnlyInTheirOwnPhaseFromAnActingUnit) {
  TwoCastersInTheirSkillPhase();
  auto& first = *Logic().HeroList[0];
  auto& second = *Logic().HeroList[1];
  ASSERT_TRUE(first.bAction);
  EXPECT_FALSE(second.bAction);
  // A report from a unit that is not acting changes nothing.
  Logic().PlaySkillBack(second);
  EXPECT_FALSE(second.bAction);
  // A monster's report in the heroes' phase starts no monster turn.
  Logic().PlaySkillBack(*Logic().EnemyList[0]);
  EXPECT_EQ(Logic().battleState, EBattleState_MyTeam_skill);
  // The acting hero's report starts the next hero.
  Logic().PlaySkillBack(first);
  EXPECT_TRUE(second.bAction);
  // A second report from the same hero is not honoured again.
  const auto before = trace.size();
  Logic().PlaySkillBack(first);
  EXPECT_EQ(trace.size(), before);
}

TEST_F(Controller, ASkillThatEndsAfterTheSlimeHuntIsWonRestartsNoRounds) {
  // Two heroes whose castable special skill deals nothing; the hunt's 20th slime falls while the
  // first hero's skill plays. Its report at the skill's end must not start the rounds again.
  skills_.push_back(Skill(401, 1));
  heroes_ = {Hero(1, {401}), Hero(2, {401})};
  LaunchableParty({{1, 1}, {2, 1}});
  SlimeHunt();
  Launch(300);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  // Falls of all slimes but one, each followed by the refills a second later, until all 20 were
  // spawned and 19 fell; the last one stands for the skill below.
  auto fellAllButOne = [&] {
    std::vector<std::shared_ptr<BUnitbase>> living;
    for (auto& slime : Logic().EnemyList) {
      if (!slime->BDie()) living.push_back(slime);
    }
    if (!living.empty()) living.pop_back();
    Fell(living);
  };
  for (int guard = 0; guard < 10 && Logic().ShilaimuNum < 20; ++guard) {
    fellAllButOne();
    Frames(33);
  }
  fellAllButOne();
  ASSERT_EQ(Logic().ShilaimuNum, 20);
  ASSERT_EQ(Logic().killShilaimuNum, 19);
  auto& first = *Logic().HeroList[0];
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_MyTeam_skill && first.bAction; }, 32 * 10));
  ASSERT_EQ(first.AIState, EAIState_playskill);
  const int round = Logic().RoundNum;
  Fell({Logic().EnemyList.back()});
  ASSERT_EQ(Logic().battleState, EBattleState_shilaimu_success);
  ASSERT_TRUE(FramesUntil([&] { return first.AIState != EAIState_playskill; }, 32 * 4)) << "the skill ends";
  Frames(40);
  EXPECT_EQ(Logic().battleState, EBattleState_shilaimu_success);
  EXPECT_EQ(Logic().RoundNum, round);
  EXPECT_TRUE(Logic().finished);
}

TEST_F(Controller, TheSkillPhaseWatchdogMovesOnAfterFourSeconds) {
  TwoCastersInTheirSkillPhase();
  // The first hero falls during its own skill (as to a thorned trial hero's reflection): its skill
  // never reports, and the second only starts when the watchdog expires.
  FellByHit(*Logic().HeroList[0], Logic().EnemyList[0]);
  EXPECT_NEAR(Logic().stateTime, 4.0f, 1e-6);
  Frames(120);  // 3.75 s
  EXPECT_FALSE(Logic().HeroList[1]->bAction);
  Frames(12);
  EXPECT_TRUE(Logic().HeroList[1]->bAction);
}

TEST_F(Controller, EndingARunDisposesItsPendingSteps) {
  LaunchableParty({{1, 1}});
  Launch(1);
  EXPECT_TRUE(Logic().Pending("start"));
  Logic().ChangeState(EBattleState_null);
  EXPECT_EQ(Logic().PendingCount(), 0u);
  Frames(64);
  EXPECT_EQ(Logic().battleState, EBattleState_null);
  // An End whose 1 s step is pending, then the pause screen ends the run: nothing opens later.
  Launch(1);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  for (auto& monster : std::vector(Logic().EnemyList)) FellByHit(*monster, Logic().HeroList[0]);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_End; }, 32 * 4));
  ASSERT_TRUE(Logic().Pending("end"));
  Logic().ChangeState(EBattleState_null);
  Frames(64);
  EXPECT_FALSE(Logic().finished);
  EXPECT_EQ(Logic().battleState, EBattleState_null);
}

TEST_F(Controller, TheEventShopOnlyAfterEveryEighthStageOfAnAdventureMap) {
  LaunchableParty({{1, 1}});
  std::vector<std::string> opened;
  for (int map : {2, 100}) {
    for (int stage : {7, 8, 16}) {
      opened.clear();
      Launch(map);
      Logic().openScreen = [&](const std::string& name) { opened.push_back(name); };
      Logic().currentStage = stage;
      // Find a seed whose first roll is below 80.
      BattleFuncion::SetRandomSeed(1);
      const int roll = BattleFuncion::GetRandomPCT();
      BattleFuncion::SetRandomSeed(1);
      Logic().CheckEvnet();
      const bool shop = !opened.empty() && opened[0] == "ShopUI";
      EXPECT_EQ(shop, map < 100 && stage % 8 == 0 && roll < 80) << map << " stage " << stage;
    }
  }
}

TEST_F(Controller, TheReviveOfferOnceAndNeverInTheTrial) {
  LaunchableParty({{1, 1}});
  std::vector<std::string> opened;
  Launch(1);
  // The offer revives the party as its paid button does: every hero back, the rounds go on a
  // second later.
  Logic().openScreen = [&](const std::string& name) {
    opened.push_back(name);
    if (name != "FuhuoUI") return;
    for (auto& hero : Logic().HeroList) static_cast<BHero*>(hero.get())->ReviveHero(1.0f);
    Logic().After("fuhuo-revive", 1.0f, [this] { Logic().ChangeState(EBattleState_RoundStart); });
  };
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  for (int defeat = 0; defeat < 2; ++defeat) {
    const size_t before = opened.size();
    for (auto& hero : std::vector(Logic().HeroList)) FellByHit(*hero, Logic().EnemyList[0]);
    ASSERT_TRUE(FramesUntil([&] { return opened.size() > before; }, 32 * 6)) << "defeat " << defeat;
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"FuhuoUI", "BattleResultUI"}));
  EXPECT_FALSE(GameData::Instance().BattleResult().bSuccess);
}

// ---- Targets and reward boxes ----

TEST_F(Controller, SingleTargetsPreferReinforcementsAndTheFocus) {
  // The first hero carries the reinforcement horn: its reinforcement comes at the stage start.
  PutItems({});
  Party({{1, 1}, {2, 1}});
  Equip(0, kHorn);
  Launch(1);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  ASSERT_EQ(Logic().jiubingList.size(), 1u);
  auto& monster = *Logic().EnemyList[0];
  EXPECT_EQ(Logic().GetSkillTarget(monster, ETarget_enemy_one).front(), Logic().jiubingList[0]);
  EXPECT_EQ(Logic().GetSkillTarget(monster, ETarget_enemy_all).size(), 3u);
  // The player's tap on a monster makes it the heroes' focus until it falls.
  auto& hero = *Logic().HeroList[0];
  auto focus = Logic().EnemyList[4];
  Logic().SetJIHuoEnemy(focus);
  EXPECT_EQ(Logic().GetSkillTarget(hero, ETarget_enemy_one).front(), focus);
  FellByHit(*focus, Logic().HeroList[0]);
  EXPECT_NE(Logic().GetSkillTarget(hero, ETarget_enemy_one).front(), focus);
  EXPECT_TRUE(Logic().jihuoEnmey.expired());
  EXPECT_TRUE(Logic().GetSkillTarget(hero, ETarget_die_friend).empty());
  // A monster's hit leaves the second hero at 1 hit point: the weakest ally.
  DamageResult bite;
  bite.Damage = Logic().HeroList[1]->HP() - 1;
  bite.AttackUnit = Logic().EnemyList[0];
  Logic().HeroList[1]->DecHp(bite, true, "");
  ASSERT_EQ(Logic().HeroList[1]->HP(), 1);
  EXPECT_EQ(Logic().GetHeroMinHp(hero), Logic().HeroList[1]);
}

TEST_F(Controller, TheElitesChestGivesByItsRollOnce) {
  // The elite of stage 3 falls by a hit and leaves its chest; the hero fells nothing by itself
  // and stands the monsters' attacks, so no other loot flies while the chest's does.
  heroes_ = {Hero(1, {})};
  heroes_[0].__set_Att_value({1000000, 10, 1});
  PutSkillsAndHeroes();
  LaunchableParty({{1, 1}});
  for (int seed = 1; seed <= 60; ++seed) {
    Launch(1);
    Logic().currentStage = 3;
    Logic().CreateEnemy();
    Frames(1);
    EXPECT_EQ(Logic().OpenBox(), -1);  // no chest on the field
    FellByHit(*At(4));
    Frames(96);  // the elite's own drops land
    const int gold = Logic().GetGoldNum(), bones = Logic().GetGutouNum();
    const std::array<int, 3> items = {Logic().GetUseItemNum(0), Logic().GetUseItemNum(1), Logic().GetUseItemNum(2)};
    BattleFuncion::SetRandomSeed(seed);
    const int r = Logic().OpenBox();
    EXPECT_EQ(Logic().OpenBox(), -1);  // open: ignored
    if (r >= 10) {
      EXPECT_GT(Logic().pickups.Flying(), 0u) << r;
      EXPECT_EQ(Logic().GetGoldNum(), gold) << "counted on arrival";
    }
    Frames(96);
    EXPECT_EQ(Logic().pickups.Flying(), 0u);
    EXPECT_EQ(Logic().GetGoldNum() - gold, r >= 10 && r <= 34 ? 56 : 0) << r;
    EXPECT_EQ(Logic().GetGutouNum() - bones, r >= 35 && r <= 49 ? 23 : 0) << r;
    EXPECT_EQ(Logic().GetUseItemNum(0) - items[0], r >= 50 && r <= 69 ? 2 : 0) << r;
    EXPECT_EQ(Logic().GetUseItemNum(1) - items[1], r >= 70 && r <= 89 ? 2 : 0) << r;
    EXPECT_EQ(Logic().GetUseItemNum(2) - items[2], r >= 90 ? 1 : 0) << r;
  }
}

TEST_F(Controller, RewardBoxesRollOncePerIntervalBelowTheReachedStage) {
  LaunchableParty({{1, 1}});
  struct Row {
    int stage, leader, rolls;
  };
  for (const Row& r : {Row{17, 0, 2}, Row{17, 17, 2}, Row{8, 0, 0}, Row{9, 0, 1}, Row{15, 17, 2}}) {
    Launch(2);
    GameData::Instance().TeamLeaderID = r.leader;
    Logic().currentStage = r.stage;
    Logic().RewardBox();
    const int leaderBox = r.leader == 17 && r.stage > 3 ? 1 : 0;
    const int total = Logic().RewardBoxNum[0] + Logic().RewardBoxNum[1] + Logic().RewardBoxNum[2];
    EXPECT_EQ(total, r.rolls + leaderBox) << "stage " << r.stage << " leader " << r.leader;
  }
}

TEST_F(Controller, ReinforcementsTakeFreeSlotsAndLevelTwoFromNineStars) {
  // Three heroes carry the reinforcement horn; the second also three cards of 3 stars.
  PutItems({CardRecord(50, 3, 1, 0)});
  Party({{1, 1}, {2, 1}, {9, 1}});
  for (int i = 0; i < 3; ++i) Equip(1, 50);
  for (size_t slot : {0u, 1u, 2u}) Equip(slot, kHorn);
  Launch(1);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  ASSERT_EQ(Logic().jiubingList.size(), 2u);  // at most two, although three heroes call
  EXPECT_EQ(Logic().jiubingList[0]->PosIndex, 0);
  EXPECT_EQ(Logic().jiubingList[1]->PosIndex, 1);
  EXPECT_EQ(Logic().jiubingList[0]->MaxHp(), 100);
  EXPECT_EQ(Logic().jiubingList[1]->MaxHp(), 300);
  // The one on slot 0 falls to a monster and leaves a second later; the next stage start fills
  // slot 0 again, not slot 1.
  auto fallen = Logic().jiubingList[0];
  FellByHit(*fallen, Logic().EnemyList[0]);
  ASSERT_TRUE(FramesUntil([&] { return Logic().jiubingList.size() == 1u; }, 40));
  EXPECT_EQ(Logic().jiubingList[0]->PosIndex, 1);
  ASSERT_TRUE(PlayToStage(2));
  ASSERT_EQ(Logic().jiubingList.size(), 2u);
  EXPECT_EQ(Logic().jiubingList[0]->PosIndex, 1);
  EXPECT_EQ(Logic().jiubingList[1]->PosIndex, 0);
}

TEST_F(Controller, TheSlimeHuntSpawnsTwentyAndEndsAtTheTwentiethKill) {
  LaunchableParty({{1, 1}});
  SlimeHunt();
  Launch(300);
  ASSERT_EQ(Logic().EnemyList.size(), 6u);
  EXPECT_EQ(Logic().ShilaimuNum, 6);
  auto hero = Logic().HeroList[0];
  // The hero fells three slimes at once each second (its own attacks may fell more); one second
  // after a fall the release refills its place while fewer than 20 were spawned.
  for (int guard = 0; guard < 40 && Logic().battleState != EBattleState_shilaimu_success; ++guard) {
    for (int i = 0; i < 3; ++i) {
      auto living = std::find_if(Logic().EnemyList.begin(), Logic().EnemyList.end(), [](auto& u) { return !u->BDie(); });
      if (living == Logic().EnemyList.end() || Logic().battleState == EBattleState_shilaimu_success) break;
      FellByHit(**living, hero);
      if (Logic().killShilaimuNum < 20) {
        EXPECT_NE(Logic().battleState, EBattleState_shilaimu_success) << Logic().killShilaimuNum;
      }
    }
    if (Logic().battleState != EBattleState_shilaimu_success) Frames(33);
  }
  EXPECT_EQ(Logic().ShilaimuNum, 20);
  EXPECT_EQ(Logic().killShilaimuNum, 20);
  EXPECT_EQ(Logic().battleState, EBattleState_shilaimu_success);
}

TEST_F(Controller, TheSlimeHuntEndsAtRoundTwentyOne) {
  LaunchableParty({{1, 1}});
  SlimeHunt();
  Launch(300);
  Logic().RoundNum = 20;
  Logic().ChangeState(EBattleState_RoundStart);
  EXPECT_EQ(Logic().battleState, EBattleState_shilaimu_success);
}

TEST_F(Controller, ASlimeWaveFelledWholeBeforeItsRefillsGoesOnToTheTwentiethKill) {
  // The content's slime hunt record (five stages). The whole first wave falls half a second before
  // the first round starts, so the round start finds no slime standing and enters End; the
  // releases a second after the falls refill the wave, and the hunt goes on in its one stage, its
  // rounds counted on, with no perk offer, until the twentieth kill.
  SceneConfigTable scenes;
  scenes.Data = ShippedRecords<SceneConfigTable>("SceneConfig", {300});
  ASSERT_EQ(scenes.Data.size(), 1u);
  ASSERT_GT(scenes.Data[0].Stagenum, 1);
  Put(ETXT_NAME::SceneConfig, scenes);
  LaunchableParty({{1, 1}});
  SlimeHunt();
  std::vector<std::string> opened;
  Launch(300);
  Logic().openScreen = [&](const std::string& name) {
    opened.push_back(name);
    if (name == "SelectSkillUI") Logic().SelectSkillBack();
  };
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start && Logic().stateTime < 0.5f; }));
  auto hero = Logic().HeroList[0];
  auto standing = [&] {
    return std::count_if(Logic().EnemyList.begin(), Logic().EnemyList.end(), [](auto& u) { return !u->BDie(); });
  };
  Fell(Logic().EnemyList);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_End; }, 32));
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_RoundStart; }, 32 * 3));
  EXPECT_EQ(Logic().RoundNum, 1);
  EXPECT_EQ(standing(), 6);
  EXPECT_EQ(Logic().ShilaimuNum, 12);
  // The next waves fall whole as soon as they stand, until the twentieth kill.
  for (int wave = 0; wave < 3 && !Logic().finished; ++wave) {
    ASSERT_TRUE(FramesUntil([&] { return standing() >= std::min(6, 20 - Logic().killShilaimuNum); }, 32 * 8))
        << "kills " << Logic().killShilaimuNum << ", stage " << Logic().currentStage;
    for (auto& slime : std::vector(Logic().EnemyList)) {
      if (!slime->BDie()) FellByHit(*slime, hero);
    }
  }
  ASSERT_TRUE(FramesUntil([&] { return Logic().finished; }, 32 * 4));
  EXPECT_EQ(opened, std::vector<std::string>{"BattleResultUI"});
  EXPECT_EQ(Logic().currentStage, 1);
  EXPECT_EQ(Logic().ShilaimuNum, 20);
  EXPECT_EQ(Logic().killShilaimuNum, 20);
}

TEST_F(Controller, TheBossChallengeOffersAfterRoundsFiveAndTenAndRagesAtEleven) {
  // A party of four sturdy heroes that hurt the boss little plays twelve rounds against the list's
  // first boss, which an earlier attempt left at 1234 hit points.
  battletables::LoadShipped("LanguageConfig", ETXT_NAME::LanguageConfig);
  heroes_ = {Hero(1, {})};
  heroes_[0].__set_Att_value({100000, 10, 1});
  LaunchableParty({{1, 1}});
  auto boss = ChallengeBoss(kChallengeBoss, 0, 1234);
  ASSERT_NE(boss, nullptr);
  std::vector<int> offers;
  Launch(200);
  // The offer's pick, as the perk screen makes it: the fight resumes a second later.
  Logic().openScreen = [&](const std::string& name) {
    if (name != "SelectSkillUI") return;
    offers.push_back(Logic().RoundNum);
    Logic().SelectSkillBack();
  };
  ASSERT_EQ(Logic().EnemyList.size(), 1u);
  auto& enemy = *Logic().EnemyList[0];
  EXPECT_EQ(enemy.HP(), 1234);  // what the earlier attempt left
  EXPECT_EQ(Logic().GetKongjianBossLeftHP(), 1234);
  auto recording = std::make_unique<RecordingUnitView>();
  RecordingUnitView* view = recording.get();
  enemy.SetView(std::move(recording));
  int rageAt = 0;
  int attack = enemy.TempAddAttack;
  ASSERT_TRUE(FramesUntil(
      [&] {
        if (enemy.TempAddAttack > attack && rageAt == 0) rageAt = Logic().RoundNum;
        attack = enemy.TempAddAttack;
        return Logic().RoundNum >= 12;
      },
      32 * 200));
  EXPECT_EQ(offers, (std::vector<int>{5, 10}));
  EXPECT_EQ(rageAt, 11);
  EXPECT_EQ(enemy.TempAddAttack, static_cast<int>(static_cast<float>(boss->GetLevel()) * 0.4f + 13.0f));
  // The rage bar fills from 18 to 180 over ten rounds; the rage shows two red texts.
  std::vector<std::string> widths;
  for (const std::string& line : view->LinesStartingWith("rage ")) widths.push_back(line.substr(5));
  EXPECT_EQ(widths, (std::vector<std::string>{"18", "36", "54", "72", "90", "108", "126", "144", "162", "180", "18",
                                              "36"}));
  const std::vector<std::string> rageTexts = {"text " + Language::GetLanguage(Language::kuangbao) + " DecHp",
                                              "text " + Language::GetLanguage(Language::gongjizengjia) + " DecHp"};
  std::vector<std::string> shown;
  for (const std::string& line : view->LinesStartingWith("text ")) {
    if (std::find(rageTexts.begin(), rageTexts.end(), line) != rageTexts.end()) shown.push_back(line);
  }
  EXPECT_EQ(shown, rageTexts);
}

TEST_F(Controller, HitsKnockMonstersBackAndFlashOnlyTheSpriteModels) {
  PutItems({});
  LaunchableParty({{1, 1}});
  Equip(0, kHorn);  // a reinforcement at the stage start
  Launch(1);
  struct Case {
    std::shared_ptr<BUnitbase> unit;
    const char* reaction;
  };
  Logic().currentStage = 3;  // an elite at position 4
  Logic().CreateEnemy();
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  ASSERT_EQ(Logic().jiubingList.size(), 1u);
  for (const Case& c : {Case{Logic().EnemyList[0], "hit-reaction colour"}, Case{Logic().EnemyList[4], "hit-reaction"},
                        Case{Logic().jiubingList[0], "hit-reaction colour"}}) {
    auto recording = std::make_unique<RecordingUnitView>();
    RecordingUnitView* view = recording.get();
    c.unit->SetView(std::move(recording));
    DamageResult hit;
    hit.Damage = 1;
    c.unit->DecHp(hit, false, "");
    EXPECT_EQ(view->LinesStartingWith("hit-reaction"), (std::vector<std::string>{c.reaction})) << c.unit->ID;
  }
  EXPECT_EQ(static_cast<Enemy*>(Logic().EnemyList[4].get())->type, 2);
}

TEST_F(Controller, HitAndKillPerksActThroughTheController) {
  BattleSkillConfigTable perks;
  BattleSkillConfig reflect;
  reflect.__set_Id(4);
  reflect.__set_Type(EBattleSkillType_shoushang_fantan);
  reflect.__set_Att_type({101});  // a chance every roll passes
  reflect.__set_Att_value({7});
  BattleSkillConfig killAtt;
  killAtt.__set_Id(6);
  killAtt.__set_Type(EBST_kill_addatt);
  killAtt.__set_Att_type({3});
  killAtt.__set_Att_value({2});
  BattleSkillConfig side;
  side.__set_Id(1);
  side.__set_Type(EBattleSkillType_heroatt);
  side.__set_Att_type({3});
  side.__set_Att_value({9});
  perks.Data = {reflect, killAtt, side};
  Put(ETXT_NAME::BattleSkillConfig, perks);
  LaunchableParty({{1, 1}});
  Launch(1);
  ASSERT_TRUE(PickPerksAfterStageOne({4, 4, 6, 1}));
  auto hero = Logic().HeroList[0];
  EXPECT_EQ(hero->Attack(), 40 + 9);  // the side table reaches the unit through the controller
  auto monster = Logic().EnemyList[0];
  const int before = monster->HP();
  DamageResult hit;
  hit.Damage = 3;
  hit.AttackUnit = monster;
  hero->DecHp(hit, false, "");
  EXPECT_EQ(monster->HP(), before - 14);
  // A kill by the hero adds level x 2 attack.
  DamageResult kill;
  kill.Damage = 100000;
  kill.AttackUnit = hero;
  monster->DecHp(kill, false, "");
  EXPECT_TRUE(monster->BDie());
  EXPECT_EQ(hero->Attack(), 40 + 9 + 2);
}

TEST_F(Controller, KillAndRoundEightPerksShowWhatTheyGaveAboveTheHero) {
  const auto perk = &PerkRecord;
  BattleSkillConfigTable perks;
  perks.Data = {perk(6, EBST_kill_addatt, 5, 3), perk(23, EBST_killenemy_addrandomatt, 0, 0),
                perk(18, EBST_addattack_round8, 0, 4)};
  Put(ETXT_NAME::BattleSkillConfig, perks);
  LaunchableParty({{1, 1}});
  Launch(1);
  ASSERT_TRUE(PickPerksAfterStageOne({6, 6, 23, 18}));
  auto hero = Logic().HeroList[0];
  auto view = std::make_unique<RecordingUnitView>();
  RecordingUnitView* shown = view.get();
  hero->SetView(std::move(view));
  DamageResult kill;
  kill.Damage = 100000;
  kill.AttackUnit = hero;
  Logic().EnemyList[0]->DecHp(kill, false, "");
  const auto texts = shown->LinesStartingWith("text ");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "text " + Language::AttName(5) + "+6 AddHp");
  const std::vector<std::string> names = {Language::AttName(EAID_MaxHP), Language::AttName(EAID_Attack),
                                          Language::AttName(EAID_Miss), Language::AttName(EAID_Crit)};
  bool named = false;
  for (const auto& name : names) named = named || texts[1] == "text " + name + "+1 AddHp";
  EXPECT_TRUE(named) << texts[1];
  // Round 8: every hero's attack, with its text.
  shown->Clear();
  Logic().RoundNum = 7;
  Logic().ChangeState(EBattleState_RoundStart);
  ASSERT_EQ(Logic().RoundNum, 8);
  EXPECT_EQ(shown->LinesStartingWith("text "), std::vector<std::string>{"text " + Language::AttName(EAID_Attack) + "+4 AddHp"});
  EXPECT_EQ(hero->TempAddAttack, 4);
}

TEST_F(Controller, EveryStageStartShowsTheMonstersAppearing) {
  LaunchableParty({{1, 1}});
  Launch(1);
  std::vector<RecordingUnitView*> views;
  for (auto& enemy : Logic().EnemyList) {
    auto view = std::make_unique<RecordingUnitView>();
    views.push_back(view.get());
    enemy->SetView(std::move(view));
  }
  ASSERT_EQ(views.size(), 6u);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  for (RecordingUnitView* view : views) EXPECT_EQ(view->LinesStartingWith("appear").size(), 1u);
  // The next stage's wave appears at its own start.
  views.clear();
  ASSERT_TRUE(FramesUntil([&] {
    for (auto& monster : std::vector(Logic().EnemyList)) {
      if (!monster->BDie()) FellByHit(*monster, Logic().HeroList[0]);
    }
    return Logic().currentStage == 2;
  }));
  for (auto& enemy : Logic().EnemyList) {
    auto view = std::make_unique<RecordingUnitView>();
    views.push_back(view.get());
    enemy->SetView(std::move(view));
  }
  ASSERT_EQ(views.size(), 6u);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }, 32 * 2));
  for (RecordingUnitView* view : views) EXPECT_EQ(view->LinesStartingWith("appear").size(), 1u);
}

TEST_F(Controller, ASlimeRefillDrawsItsDropEffectAfterTheSlimesId) {
  SlimeHunt();
  LaunchableParty({{1, 1}});
  Launch(300);
  ASSERT_EQ(Logic().EnemyList.size(), 6u);
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_Start; }));
  // The hero fells a slime during the stage start; one second later its release refills its place.
  auto slime = Logic().EnemyList[2];
  const int place = slime->PosIndex;
  FellByHit(*slime, Logic().HeroList[0]);
  Frames(32);  // the countdown is at 0, not yet below
  ASSERT_EQ(Logic().EnemyList.size(), 6u);
  ASSERT_EQ(Logic().EnemyList[2], slime);
  BattleFuncion::SetRandomSeed(41);
  const int id = BattleFuncion::GetRandom(600, 606);
  BattleFuncion::GetRandom(23, 27);
  const int next = BattleFuncion::GetRandom(0, 1000000);
  BattleFuncion::SetRandomSeed(41);
  Frames(1);
  ASSERT_EQ(Logic().battleState, EBattleState_Start);
  ASSERT_EQ(Logic().EnemyList.size(), 6u);
  EXPECT_TRUE(slime->brelease);
  EXPECT_EQ(Logic().EnemyList.back()->PosIndex, place);
  EXPECT_EQ(Logic().EnemyList.back()->ID, id);
  EXPECT_EQ(BattleFuncion::GetRandom(0, 1000000), next) << "one draw for the drop effect";
}

}  // namespace

TEST(HeadlessParty, ThePartyTextIsReadOrRefusedWhole) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<std::pair<int, int>> heroes;
  };
  const std::vector<Case> cases = {
      {"2:3", true, {{2, 3}}},
      {"2:3,3:1,4", true, {{2, 3}, {3, 1}, {4, 1}}},
      {"1:5,2:5,3:5,4:5,5:5,6:5", true, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
      {"1,2,3,4,5,6,7", false, {}},  // seven heroes
      {"", false, {}},
      {"2:3,", false, {}},
      {",2:3", false, {}},
      {"2:3,2:1", false, {}},  // the same hero twice
      {"2:0", false, {}},
      {"2:6", false, {}},
      {"0:1", false, {}},
      {"100:1", false, {}},
      {"2:", false, {}},
      {"x:1", false, {}},
      {"2:3:1", false, {}},
      {"-2:3", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<HeadlessHero> party;
    EXPECT_EQ(ParseHeadlessParty(c.text, party), c.ok) << c.text;
    if (!c.ok) continue;
    ASSERT_EQ(party.size(), c.heroes.size()) << c.text;
    for (size_t i = 0; i < party.size(); ++i) {
      EXPECT_EQ(party[i].id, c.heroes[i].first) << c.text;
      EXPECT_EQ(party[i].rank, c.heroes[i].second) << c.text;
    }
  }
}

TEST_F(Controller, AHeadlessPartyReplacesTheSavedOneAndFightsAtItsRanks) {
  skills_ = {Skill(1000, 1), Skill(11, 1), Skill(12, 1)};
  heroes_ = {Hero(1, {}), Hero(2, {11, 12}), Hero(9, {})};
  heroes_[1].__set_Level_att({10, 0, 5});
  PutSkillsAndHeroes();
  LaunchableParty({{1, 1}});
  GameData::Instance().TeamLeaderID = 1;
  GameData::Instance().TeamEquipCardUIDs = {7, 0, 0, 0, 0};
  UseHeadlessParty({{2, 3}, {9, 1}});
  const auto& game = GameData::Instance();
  EXPECT_EQ(game.TeamIdList, (std::array<int, 6>{2, 9, 0, 0, 0, 0}));
  EXPECT_EQ(game.TeamLeaderID, 2);
  EXPECT_EQ(game.TeamEquipCardUIDs, (std::array<int, 5>{}));
  ASSERT_NE(game.GetHeroData(2), nullptr);
  EXPECT_EQ(game.GetHeroData(2)->Level, 3);
  Launch(1);
  ASSERT_EQ(Logic().HeroList.size(), 2u);
  const auto& hero = *Logic().HeroList[0];
  EXPECT_EQ(hero.ID, 2);
  EXPECT_EQ(hero.MaxHp(), 220);
  EXPECT_EQ(hero.skillManager->SkillList.size(), 3u);  // both skills below rank 3, then the basic attack
}

namespace {

struct CountingHero : BUnitbase {
  int resets = 0;
  void initAtt() override { ++resets; }
};

}  // namespace

TEST_F(Controller, TheAdBuffsAttackBoostResetsEveryHeroWhileABattleScreenIsAttached) {
  auto first = std::make_shared<CountingHero>();
  auto second = std::make_shared<CountingHero>();
  Logic().HeroList = {first, second};
  GameData& data = GameData::Instance();
  // No battle screen: nothing to reset.
  ASSERT_TRUE(AdBuff::Grant(data, 3));
  EXPECT_EQ(first->resets, 0);
  engine::GameObject* root = engine::GameObject::Create("BattleUI");
  Logic().transform = root->GetTransform();
  ASSERT_TRUE(AdBuff::Grant(data, 3));
  EXPECT_EQ(first->resets, 1);
  EXPECT_EQ(second->resets, 1);
  // The speed and gold boosts leave the heroes alone.
  ASSERT_TRUE(AdBuff::Grant(data, 1));
  ASSERT_TRUE(AdBuff::Grant(data, 2));
  EXPECT_EQ(first->resets, 1);
  Logic().transform = nullptr;
}

TEST_F(Controller, KillDropsCountOnArrivalAndPickupsStillFlyingWhenTheRunEndsCountForNothing) {
  // Stage 3 with its elite at place 4; the hero fells nothing by itself and stands the monsters'
  // attacks, so only the falls below drop loot.
  heroes_ = {Hero(1, {})};
  heroes_[0].__set_Att_value({1000000, 10, 1});
  PutSkillsAndHeroes();
  LaunchableParty({{1, 1}});
  Launch(1);
  Logic().currentStage = 3;
  Logic().CreateEnemy();
  Frames(1);
  ASSERT_EQ(Logic().GetGoldNum(), 0);
  FellByHit(*At(3));  // a fall without a killer: its gold and bones fly
  EXPECT_EQ(Logic().GetGoldNum(), 0);
  EXPECT_EQ(Logic().GetGutouNum(), 0);
  EXPECT_GE(Logic().pickups.Flying(), 4u) << "three coins at least and a bone";
  Frames(32);
  EXPECT_EQ(Logic().GetGoldNum(), 0) << "still scattering and waiting";
  Frames(64);  // three seconds after the kill
  EXPECT_EQ(Logic().pickups.Flying(), 0u);
  EXPECT_GT(Logic().GetGoldNum(), 0);
  EXPECT_GT(Logic().GetGutouNum(), 0);

  // The elite's chest: its potions fly too.
  FellByHit(*At(4));
  Frames(96);  // the elite's own drops land
  ASSERT_TRUE(Logic().boxShown);
  const int potions = Logic().GetUseItemNum(0);
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& rolls) { return rolls[0] >= 50 && rolls[0] <= 69; }));
  const int roll = Logic().OpenBox();
  ASSERT_GE(roll, 50);
  ASSERT_LE(roll, 69);
  EXPECT_EQ(Logic().pickups.Flying(), 2u);
  Frames(96);
  EXPECT_EQ(Logic().GetUseItemNum(0), potions + 2);

  // The last stage's boss falls late in the heroes' basic-attack phase: the skill phase that
  // follows ends the stage, a second later the run hands its result over while the boss's drops
  // still fly, and they never count.
  ASSERT_TRUE(PlayToStage(5));
  ASSERT_TRUE(FramesUntil([&] { return Logic().battleState == EBattleState_MyTeam_normalskill; }));
  Frames(40);
  ASSERT_EQ(Logic().battleState, EBattleState_MyTeam_normalskill);
  ASSERT_EQ(Logic().pickups.Flying(), 0u) << "the last wave's drops have landed";
  ASSERT_EQ(Logic().EnemyList.size(), 1u);
  const int gold = Logic().GetGoldNum(), bones = Logic().GetGutouNum();
  FellByHit(*Logic().EnemyList[0]);
  ASSERT_GT(Logic().pickups.Flying(), 0u);
  ASSERT_TRUE(FramesUntil([&] { return Logic().finished; }, 32 * 3));
  EXPECT_TRUE(Logic().bSuccess);
  EXPECT_EQ(Logic().pickups.Flying(), 0u);
  ASSERT_FALSE(trace.empty());
  EXPECT_NE(trace.back().find("gold=" + std::to_string(gold) + " bones=" + std::to_string(bones)), std::string::npos)
      << trace.back();
  Frames(96);
  EXPECT_EQ(Logic().GetGoldNum(), gold);
  EXPECT_EQ(Logic().GetGutouNum(), bones);
}

// ---- Monster attributes by mode, map, row and rank ----

// Every adventure map here has 30 stages (boss in the last), the arena 60; in stages that are
// multiples of 3 the elites stand at place 4 (maps 1-6, arena below stage 30) or at places 3
// and 5. Expected values are worked
// out by hand from the attribute rules (level, d, the attack bracket, row, rank, leader).
TEST_F(Controller, MonsterAttributesByMapRowRankAndLeader) {
  SceneConfigTable st;
  for (int map : {1, 2, 3, 4, 7, 8}) st.Data.push_back(Scene(map, 30, {1}, {2}, {500}, 900));
  st.Data.push_back(Scene(100, 60, {1}, {2}, {500}, 900));
  Put(ETXT_NAME::SceneConfig, st);
  LaunchableParty({{1, 1}, {9, 1}});
  struct Row {
    int map, stage, pos, leader;
    EEnemyType type;
    int level, hp, attack;
  };
  const Row rows[] = {
      // map 1: d = 25, no attack bracket (it would add 1 at level 12)
      {1, 12, 0, 0, EEnemyType_normal, 12, 390, 26},    // front row x1.2
      {1, 12, 2, 0, EEnemyType_normal, 12, 390, 26},    // last front place
      {1, 12, 3, 0, EEnemyType_normal, 12, 325, 26},    // back row
      {1, 12, 4, 0, EEnemyType_elit, 12, 812, 57},      // maps 1-3 elite: x2.5
      // map 3: d = 31, bracket 1
      {3, 15, 1, 0, EEnemyType_normal, 19, 736, 41},
      {3, 15, 4, 0, EEnemyType_elit, 19, 1535, 87},
      // map 4: d = 34; elites of maps 4+ gain 3H + 80L
      {4, 21, 4, 0, EEnemyType_elit, 27, 5932, 123},
      {4, 21, 4, 9, EEnemyType_elit, 27, 5339, 123},    // hero 9 leads: x0.9 rounded
      // from map 7 the elites stand at places 3 and 5
      {7, 3, 3, 0, EEnemyType_elit, 16, 4132, 75},
      {7, 3, 4, 0, EEnemyType_normal, 16, 713, 35},
      // bosses stand at place 1 (front row); maps 4-7 add 120L, map 8 not
      {4, 30, 1, 0, EEnemyType_boss, 36, 17802, 149},
      {7, 30, 1, 0, EEnemyType_boss, 58, 34158, 233},
      {8, 30, 1, 0, EEnemyType_boss, 60, 30078, 248},
      // arena: d = 30; elites gain 3H + 180L, bosses 260L
      {100, 21, 0, 0, EEnemyType_normal, 45, 1650, 100},
      {100, 21, 4, 0, EEnemyType_elit, 45, 13600, 205},
      {100, 33, 5, 0, EEnemyType_elit, 62, 18700, 283},  // from stage 30 at places 3 and 5
      {100, 20, 1, 0, EEnemyType_boss, 44, 25966, 181},
  };
  for (const Row& r : rows) {
    GameData::Instance().TeamLeaderID = r.leader;
    Launch(r.map);
    Logic().currentStage = r.stage;
    Logic().CreateEnemy();
    auto e = At(r.pos);
    ASSERT_NE(e, nullptr) << "map " << r.map << " stage " << r.stage << " place " << r.pos;
    SCOPED_TRACE("map " + std::to_string(r.map) + " stage " + std::to_string(r.stage) + " place " +
                 std::to_string(r.pos) + " leader " + std::to_string(r.leader));
    EXPECT_EQ(e->enemyType, r.type);
    EXPECT_EQ(e->Level, r.level);
    EXPECT_EQ(e->MaxHp(), r.hp);
    EXPECT_EQ(e->HP(), r.hp);
    EXPECT_EQ(e->Attack(), r.attack);
    EXPECT_EQ(e->MaxMP(), 10000);
    EXPECT_EQ(e->MP(), 10000);
    EXPECT_EQ(e->GetAtt(EAID_Crit), 5);
  }
}

TEST_F(Controller, SlimeAndChallengeBossAttributesComeFromTheirRecords) {
  LaunchableParty({{1, 1}});
  struct Slime {
    int index, won, id, hp, attack;
  };
  // 50 (L/2) + 50 and L/2; ids from 604 add 15L and L/3. The list's hunt levels are 10, 20, ...;
  // each hunt won earlier adds 5.
  for (const Slime& r : {Slime{0, 0, 600, 300, 5}, Slime{2, 0, 603, 800, 15}, Slime{3, 0, 604, 1650, 33},
                         Slime{0, 2, 600, 550, 10}}) {
    SCOPED_TRACE("hunt level " + std::to_string(r.index) + " won " + std::to_string(r.won));
    SlimeHunt(r.index, r.won);
    Launch(300);
    ASSERT_EQ(Logic().EnemyList.size(), 6u);
    for (auto& e : Logic().EnemyList) {
      EXPECT_EQ(e->ID, r.id);
      EXPECT_EQ(e->MaxHp(), r.hp);
      EXPECT_EQ(e->HP(), r.hp);
      EXPECT_EQ(e->Attack(), r.attack);
      EXPECT_EQ(e->MaxMP(), 1000000);
      EXPECT_EQ(e->GetAtt(EAID_Crit), 5);
    }
  }
  struct Boss {
    int id, kills, left, maxHp, attack;
  };
  // Max HP G (G + 60) (G + 61) + 1000 and attack (G + 30) / 2 with G = level + 5 x kills (the
  // list's bosses 1101 and 1102 have levels 10 and 20); the boss starts with what the last
  // attempt left, full after a kill.
  for (const Boss& r : {Boss{1101, 0, 1234, 50700, 20}, Boss{1102, 1, 0, 183750, 27}, Boss{1101, 3, 999, 183750, 27}}) {
    SCOPED_TRACE("boss " + std::to_string(r.id) + " kills " + std::to_string(r.kills));
    ChallengeBoss(r.id, r.kills, r.left);
    Launch(200);
    ASSERT_EQ(Logic().EnemyList.size(), 1u);
    auto& e = *Logic().EnemyList[0];
    EXPECT_EQ(e.ID, r.id);
    EXPECT_EQ(e.Level, 10);
    EXPECT_EQ(e.MaxHp(), r.maxHp);
    EXPECT_EQ(e.HP(), r.left > 0 ? r.left : r.maxHp);
    EXPECT_EQ(e.Attack(), r.attack);
    EXPECT_EQ(e.MaxMP(), 1000000);
    EXPECT_EQ(e.MP(), 1000000);
    EXPECT_EQ(e.GetAtt(EAID_Crit), 5);
  }
}

// Gold GetRandom((b + L/2) / 2 + 2, 2L/3 + b) and bones GetRandom(c/2 + 1, c), c = L/2 + 3, with
// b = 10, in the slime hunt 2 x the hunted level + 110; counted when the pieces arrive.
TEST_F(Controller, KillDropsStayInTheirRangesAndReachBothEnds) {
  SceneConfigTable st;
  st.Data.push_back(Scene(1, 30, {1}, {2}, {500}, 900));
  Put(ETXT_NAME::SceneConfig, st);
  LaunchableParty({{1, 1}});
  struct Row {
    int map, stage, slimeHunt, level, goldLo, goldHi, boneLo, boneHi;
    bool goldEnds;
  };
  for (const Row& r : {Row{1, 1, 0, 1, 7, 10, 2, 3, true}, Row{1, 20, 0, 20, 12, 23, 7, 13, true},
                       Row{300, 0, 0, 10, 69, 136, 5, 8, false}}) {
    SCOPED_TRACE("map " + std::to_string(r.map) + " level " + std::to_string(r.level));
    int goldMin = 1 << 30, goldMax = -1, boneMin = 1 << 30, boneMax = -1;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      if (r.map == 300) SlimeHunt(r.slimeHunt);
      Launch(r.map);
      if (r.stage > 1) {
        Logic().currentStage = r.stage;
        Logic().CreateEnemy();
      }
      Frames(1);
      ASSERT_NE(At(3), nullptr);
      ASSERT_EQ(At(3)->Level, r.level);
      const int gold = Logic().GetGoldNum(), bones = Logic().GetGutouNum();
      BattleFuncion::SetRandomSeed(seed);
      FellByHit(*At(3));  // a fall without a killer
      Frames(96);  // every piece has arrived, before the first round's attacks
      ASSERT_EQ(Logic().pickups.Flying(), 0u);
      const int g = Logic().GetGoldNum() - gold, b = Logic().GetGutouNum() - bones;
      goldMin = std::min(goldMin, g);
      goldMax = std::max(goldMax, g);
      boneMin = std::min(boneMin, b);
      boneMax = std::max(boneMax, b);
    }
    EXPECT_GE(goldMin, r.goldLo);
    EXPECT_LE(goldMax, r.goldHi);
    if (r.goldEnds) {
      EXPECT_EQ(goldMin, r.goldLo);
      EXPECT_EQ(goldMax, r.goldHi);
    }
    EXPECT_EQ(boneMin, r.boneLo);
    EXPECT_EQ(boneMax, r.boneHi);
  }
}
