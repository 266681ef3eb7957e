#include "tests/src/battle/BattleFixture.h"

namespace battletest {
namespace {

class StatusEffectTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PutBuffs({{.id = 1, .kind = BuffType_Attribute, .attIds = {EAID_Attack, 0, EAID_Crit}, .atts = {10, 99, 3}},
              {.id = 2, .kind = BuffType_Attribute, .priority = 1, .attIds = {EAID_Attack}, .atts = {10}},
              {.id = 11, .kind = BuffType_liuxue, .time = 3, .tick = 2},
              {.id = 13, .kind = BuffType_bingdong, .time = 1},
              {.id = 14, .kind = BuffType_zuzhou, .time = 0, .attIds = {EAID_Attack}, .atts = {-10}},
              {.id = 15, .kind = BuffType_xuanyun, .time = 1},
              {.id = 16, .kind = BuffType_ranshao, .time = -1, .tick = 1},
              {.id = 17, .kind = BuffType_zhongdu, .time = 2, .tick = 1},
              {.id = 18, .kind = BuffType_liuxue, .time = 5, .tick = 1},
              {.id = 19, .kind = BuffType_Attribute, .time = 5, .attIds = {EAID_Miss}, .atts = {7}},
              {.id = 20, .kind = BuffType_Null},
              {.id = 29, .kind = BuffType_mianyi, .value1 = BuffType_bingdong, .value2 = BuffType_xuanyun},
              {.id = 30, .kind = BuffType_mianyi},
              {.id = 31, .kind = BuffType_zhongdu_up1},
              {.id = 32, .kind = BuffType_bingdong_re_damage},
              {.id = 35, .kind = BuffType_jinzhongzhao},
              {.id = 40, .kind = BuffType_big_zuzou},
              {.id = 41, .kind = BuffType_Attribute, .time = 0},
              {.id = 42, .kind = BuffType_Attribute, .time = 2},
              {.id = 50, .kind = BuffType_bianyang, .time = 0},
              {.id = 60, .kind = BuffType_Attribute, .effect = "glow_effectpkg", .show = 1},
              {.id = 70, .kind = BuffType_liuxue, .time = 3, .tick = 0},
              {.id = 71, .kind = BuffType_zhongdu, .time = 2, .tick = -1},
              {.id = 72, .kind = BuffType_Attribute, .time = 2, .attIds = {EAID_MaxHP, EAID_Attack}, .atts = {50, 5}},
              {.id = 73, .kind = BuffType_Attribute, .time = 2, .priority = 2, .attIds = {EAID_Attack}, .atts = {4}},
              {.id = 74, .kind = BuffType_Attribute, .time = 3, .tick = 1}});
  }
};

TEST_F(StatusEffectTest, RefusalsInTheirOrder) {
  struct Row {
    const char* what;
    int id;
    bool reinforcement;
    std::vector<int> borne;
    bool breadd;
    bool added;
  };
  const std::vector<Row> rows = {
      {"id 0", 0, false, {}, false, false},
      {"reinforcement", 1, true, {}, false, false},
      {"reinforcement, missing record: no log", 999, true, {}, false, false},
      {"breadd with the id borne", 1, false, {1}, true, false},
      {"breadd without it", 1, false, {2}, true, true},
      {"immunity to 13 and 15 against a freeze", 13, false, {29}, false, false},
      {"immunity to 13 and 15 against a stun", 15, false, {29}, false, false},
      {"immunity to 13 and 15 against a bleed", 11, false, {29}, false, true},
      {"immunity of values 0 against kind 0", 20, false, {30}, false, false},
      {"immunity of values 0 against kind 1", 1, false, {30}, false, true},
      {"golden bell against a bleed", 11, false, {35}, false, false},
      {"golden bell against a freeze", 13, false, {35}, false, false},
      {"golden bell against a stun", 15, false, {35}, false, false},
      {"golden bell against poison", 17, false, {35}, false, false},
      {"golden bell lets the curse pass", 14, false, {35}, false, true},
      {"golden bell lets burning pass", 16, false, {35}, false, true},
  };
  for (const Row& row : rows) {
    auto unit = Unit();
    for (int id : row.borne) ASSERT_TRUE(unit->buffManager->AddBuff(id, nullptr, false));
    unit->bjiubing = row.reinforcement;
    const size_t before = unit->buffManager->List().size();
    std::shared_ptr<Buff> buff = unit->buffManager->AddBuff(row.id, nullptr, row.breadd);
    EXPECT_EQ(buff != nullptr, row.added) << row.what;
    EXPECT_EQ(unit->buffManager->List().size(), before + (row.added ? 1 : 0)) << row.what;
  }
  EXPECT_EQ(bed.log().Count("添加buff失败"), 0);
  auto unit = Unit();
  EXPECT_EQ(unit->buffManager->AddBuff(999, nullptr, false), nullptr);
  EXPECT_EQ(bed.log().Count("@@@  添加buff失败  数据空  id=999"), 1);
}

TEST_F(StatusEffectTest, OnlyTrueBossesResistFreezesAndStunsOnFortyRollsOf101) {
  const uint32_t seed = 2024;
  const std::vector<int> rolls = Rolls(seed, 202);
  BattleFuncion::SetRandomSeed(seed);
  auto boss = Unit();
  boss->bBoss = true;
  boss->enemyType = EEnemyType_boss;
  int resisted = 0;
  int expected = 0;
  for (int i = 0; i < 202; ++i) {
    const int id = i % 2 == 0 ? 13 : 15;
    std::shared_ptr<Buff> buff = boss->buffManager->AddBuff(id, nullptr, false);
    resisted += buff == nullptr;
    expected += rolls[static_cast<size_t>(i)] < 40;
    EXPECT_EQ(buff == nullptr, rolls[static_cast<size_t>(i)] < 40);
  }
  EXPECT_EQ(resisted, expected);
  // An elite carries bBoss as well, but never resists, and draws no roll.
  auto elite = Unit();
  elite->bBoss = true;
  elite->enemyType = EEnemyType_elit;
  const uint32_t next = MersenneTwister(seed).rand();
  BattleFuncion::SetRandomSeed(seed);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(elite->buffManager->AddBuff(13, nullptr, false));
  EXPECT_TRUE(boss->buffManager->AddBuff(11, nullptr, false)) << "bosses resist no other kind";
  EXPECT_EQ(BattleFuncion::seedRandom().rand(), next);
}

TEST_F(StatusEffectTest, ABossRollsForResistanceBeforeItsImmunityIsRead) {
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] >= 40; }));
  auto boss = Unit();
  boss->bBoss = true;
  boss->enemyType = EEnemyType_boss;
  boss->buffManager->AddBuff(29, nullptr, false);
  EXPECT_EQ(boss->buffManager->AddBuff(13, nullptr, false), nullptr) << "the immunity refuses it";
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] >= 40; }));
  BattleFuncion::seedRandom().rand();
  const uint32_t next = BattleFuncion::seedRandom().rand();
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] >= 40; }));
  boss->buffManager->AddBuff(13, nullptr, false);
  EXPECT_EQ(BattleFuncion::seedRandom().rand(), next) << "the resistance roll came first";
}

TEST_F(StatusEffectTest, PriorityRefreshesOneEffectZeroStacksTwo) {
  auto unit = Unit(1000, 100);
  std::shared_ptr<Buff> first = unit->buffManager->AddBuff(2, nullptr, false);
  first->currentBuffTime = 5;
  auto adder = Unit();
  EXPECT_EQ(unit->buffManager->AddBuff(2, adder.get(), false), first);
  EXPECT_EQ(first->currentBuffTime, 0);
  EXPECT_EQ(first->Adder(), nullptr) << "the adder stays as it was";
  EXPECT_EQ(unit->Attack(), 110);
  unit->buffManager->AddBuff(1, nullptr, false);
  unit->buffManager->AddBuff(1, nullptr, false);
  EXPECT_EQ(unit->buffManager->List().size(), 3u);
  EXPECT_EQ(unit->Attack(), 130);
  EXPECT_EQ(unit->GetAtt(EAID_Crit), 6);
  EXPECT_EQ(unit->addAtt[0], 0) << "entries with id 0 are skipped";
}

TEST_F(StatusEffectTest, ABleedOfTickTwoAndTimeThreeTicksAtRoundsFourAndSixAndEndsAtSeven) {
  auto unit = Unit(1000);
  RecordingUnitView* view = Record(*unit);
  auto adder = Unit(1000, 10);
  unit->buffManager->AddBuff(11, adder.get(), false);  // during round 3
  std::vector<int> hpAtRound;
  std::vector<size_t> countAtRound;
  for (int round = 4; round <= 8; ++round) {
    unit->buffManager->UpdateRound();
    hpAtRound.push_back(unit->HP());
    countAtRound.push_back(unit->buffManager->List().size());
  }
  EXPECT_EQ(hpAtRound, (std::vector<int>{995, 995, 990, 990, 990}));
  EXPECT_EQ(countAtRound, (std::vector<size_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(view->LinesStartingWith("text"), (std::vector<std::string>{"text -5 DecHp", "text -5 DecHp"}));
}

TEST_F(StatusEffectTest, TickDamageIsHalfTheAdderAttackAtLeastOne) {
  struct Row {
    int id;
    int adderAttack;  // -1: no adder
    bool adderFullPoison;
    int carrierAttack;
    int tick;
  };
  const Row rows[] = {
      {16, 1, false, 0, 1},  {16, 5, false, 0, 2},  {16, 0, false, 0, 1},  {17, 5, true, 0, 5},
      {16, 5, true, 0, 2},   {16, -1, false, 9, 4},  {17, 101, false, 0, 50},
  };
  for (const Row& row : rows) {
    auto unit = Unit(1000, row.carrierAttack);
    auto adder = Unit(1000, std::max(row.adderAttack, 0));
    if (row.adderFullPoison) adder->buffManager->AddBuff(31, nullptr, false);
    unit->buffManager->AddBuff(row.id, row.adderAttack >= 0 ? adder.get() : nullptr, false);
    unit->buffManager->UpdateRound();
    EXPECT_EQ(1000 - unit->HP(), row.tick) << "kind " << row.id << " adder attack " << row.adderAttack;
  }
}

TEST_F(StatusEffectTest, AnAdderThatIsGoneReadsAsNone) {
  auto unit = Unit(1000, 8);
  {
    auto adder = Unit(1000, 100);
    unit->buffManager->AddBuff(16, adder.get(), false);
  }
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->HP(), 996) << "the carrier's own attack";
}

TEST_F(StatusEffectTest, AnEffectExpiringFirstDoesNotMakeTheNextOneSkipItsRound) {
  auto unit = Unit(1000);
  auto adder = Unit(1000, 10);
  unit->buffManager->AddBuff(41, nullptr, false);       // time 0: ends at the next round start
  unit->buffManager->AddBuff(17, adder.get(), false);   // poison ticking every round
  unit->buffManager->UpdateRound();
  ASSERT_EQ(unit->buffManager->List().size(), 1u);
  EXPECT_EQ(unit->buffManager->List()[0]->currentBuffTime, 1);
  EXPECT_EQ(unit->HP(), 995);
}

// A hero-like unit: its death ends its timed effects, as heroes' deaths do.
class DyingHero : public BUnitbase {
 public:
  void OnDie() override { buffManager->RemoveCDBuff(); }
  void BianYangBack() override { ++sheepEnds; }
  void ChangeBianYang() override { ++sheepStarts; }
  int sheepStarts = 0;
  int sheepEnds = 0;
};

std::shared_ptr<DyingHero> Hero(int maxHp, int attack) {
  auto hero = std::make_shared<DyingHero>();
  hero->baseAtt[EAID_MaxHP] = maxHp;
  hero->baseAtt[EAID_Attack] = attack;
  hero->SetHP(maxHp);
  return hero;
}

TEST_F(StatusEffectTest, AHeroKilledByATickLosesItsTimedEffectsAtOnceButEndlessOnesStillTick) {
  auto hero = Hero(3, 0);
  RecordingUnitView* view = Record(*hero);
  auto adder = Unit(1000, 10);
  hero->buffManager->AddBuff(18, adder.get(), false);  // timed bleed: the tick of 5 kills
  hero->buffManager->AddBuff(19, nullptr, false);      // timed: +7 miss
  hero->buffManager->AddBuff(16, adder.get(), false);  // endless burning
  EXPECT_EQ(hero->Miss(), 7);
  view->Clear();
  hero->buffManager->UpdateRound();
  EXPECT_EQ(hero->HP(), 0);
  ASSERT_EQ(hero->buffManager->List().size(), 1u);
  EXPECT_EQ(hero->buffManager->List()[0]->BuffID, 16);
  EXPECT_EQ(hero->Miss(), 0) << "the timed attribute is taken off once";
  EXPECT_EQ(view->LinesStartingWith("text"), (std::vector<std::string>{"text -5 DecHp", "text -5 DecHp"}))
      << "the endless burn still ticks on the dead hero (only its number shows)";
}

TEST_F(StatusEffectTest, ACurseLaidByAKindNineUnitKillsBelowTenPercentOnly) {
  struct Row {
    int hp;
    bool adderBigCurse;
    int hpAfter;
  };
  const Row rows[] = {{9, true, 0}, {10, true, 10}, {9, false, 9}};
  for (const Row& row : rows) {
    auto hero = Hero(100, 50);
    hero->SetHP(row.hp);
    auto adder = Unit(1000, 10);
    if (row.adderBigCurse) adder->buffManager->AddBuff(40, nullptr, false);
    hero->buffManager->AddBuff(14, adder.get(), false);
    hero->buffManager->AddBuff(42, nullptr, false);
    EXPECT_EQ(hero->Attack(), 40);
    hero->buffManager->UpdateRound();
    EXPECT_EQ(hero->HP(), row.hpAfter) << row.hp << "%";
    EXPECT_EQ(hero->Attack(), 50) << "the curse's attributes come off exactly once, also when its end kills";
    EXPECT_EQ(hero->buffManager->List().size(), row.hpAfter == 0 ? 0u : 1u);
  }
}

TEST_F(StatusEffectTest, AFreezeLaidByAKindThirtyTwoUnitHurtsAtItsEnd) {
  auto unit = Unit(1000);
  auto adder = Unit(1000, 77);
  adder->buffManager->AddBuff(32, nullptr, false);
  unit->buffManager->AddBuff(13, adder.get(), false);
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->HP(), 1000);
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->HP(), 923);
  EXPECT_TRUE(unit->buffManager->List().empty());
}

TEST_F(StatusEffectTest, SheepStartAndEndCallTheCarrier) {
  auto hero = Hero(100, 10);
  hero->buffManager->AddBuff(50, nullptr, false);
  EXPECT_EQ(hero->sheepStarts, 1);
  hero->buffManager->UpdateRound();
  EXPECT_EQ(hero->sheepEnds, 1);
}

TEST_F(StatusEffectTest, EffectAssetsAndIconsFollowTheEffect) {
  auto unit = Unit();
  RecordingUnitView* view = Record(*unit);
  std::shared_ptr<Buff> buff = unit->buffManager->AddBuff(60, nullptr, false);
  const std::string token = std::to_string(buff->Token());
  EXPECT_EQ(view->Lines(), (std::vector<std::string>{"buffeffect " + token + " glow_effectpkg", "icons 60:icon60"}));
  view->Clear();
  unit->buffManager->RemoveCDBuff();
  EXPECT_EQ(view->Lines(), std::vector<std::string>{"icons 60:icon60"}) << "endless: not a timed effect";
  unit->buffManager->RemoveBuffByType(BuffType_Attribute);
  EXPECT_EQ(view->Lines(),
            (std::vector<std::string>{"icons 60:icon60", "buffeffect-off " + token, "icons"}));
}


// Record fields at their edges: a period of 0 or less never ticks, a period on a kind other than
// bleeding, burning and poison hurts nobody; attribute id 1 (maximum HP)
// is an attribute like the others; any non-zero priority refreshes; an effect without an asset
// shows and hides nothing, and only effects with Bshow above 0 reach the icon grid.
TEST_F(StatusEffectTest, RecordFieldsAtTheirEdges) {
  auto unit = Unit(1000, 100);
  RecordingUnitView* view = Record(*unit);
  auto adder = Unit(1000, 10);
  unit->buffManager->AddBuff(70, adder.get(), false);
  unit->buffManager->AddBuff(71, adder.get(), false);
  unit->buffManager->AddBuff(74, adder.get(), false);
  for (int i = 0; i < 3; ++i) unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->HP(), 1000) << "no ticks, and none of a kind without periodic damage";
  EXPECT_TRUE(unit->buffManager->BHaveBuffByID(70));
  EXPECT_FALSE(unit->buffManager->BHaveBuffByID(71));

  unit->buffManager->AddBuff(72, nullptr, false);
  EXPECT_EQ(unit->MaxHp(), 1050);
  EXPECT_EQ(unit->Attack(), 105);
  auto first = unit->buffManager->AddBuff(73, nullptr, false);
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->buffManager->AddBuff(73, nullptr, false), first) << "priority 2 refreshes";
  EXPECT_EQ(first->currentBuffTime, 0);
  EXPECT_EQ(unit->Attack(), 109);
  unit->buffManager->UpdateRound();
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->MaxHp(), 1000) << "72 ended after three updates";
  EXPECT_TRUE(unit->buffManager->BHaveBuffByID(73));
  EXPECT_EQ(view->LinesStartingWith("buffeffect"), std::vector<std::string>{});
  EXPECT_EQ(view->LinesStartingWith("icons"), std::vector<std::string>{}) << "no effect with Bshow was added or ended";

  auto shown = unit->buffManager->AddBuff(60, nullptr, false);
  EXPECT_EQ(view->LinesStartingWith("icons"), std::vector<std::string>{"icons 60:icon60"}) << "only Bshow above 0";
  EXPECT_EQ(unit->buffManager->GetCDBuffList(), std::vector<std::shared_ptr<Buff>>{shown});
}

}  // namespace
}  // namespace battletest
