// The rules of status effects: refusals, refreshes and stacks, timing, ticks, end reactions and
// what the carrier shows. The shipped records where the table has one of the kind; records of
// the test's own (ids below 100) where the rule reads field values no shipped record holds
// (periods of 2 or none, durations of 0, stacking priorities, attribute entries of id 0,
// attributes on a curse, an endless tick, Bshow).

#include "battle/BHero.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "tests/src/battle/BattleFixture.h"
#include "tests/src/battle/Falls.h"
#include "tests/src/battle/ShippedBuffs.h"

namespace battletest {
namespace {

// The tests carry effects on plain units where the kind of carrier doesn't matter, and on a hero
// from PartyHero where its death does.
class StatusEffectTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Fields left out keep their defaults; without a time an effect is endless, as 60 is. Entries
    // of attIds and atts belong together by position, so the 99 of record 1 is paired with the id
    // 0. An effect of time T stays for T round updates and ends in the one after: record 41 in the
    // first, 42 in the third.
    PutShippedBuffsWith({{.id = 1, .kind = BuffType_Attribute, .attIds = {EAID_Attack, 0, EAID_Crit}, .atts = {10, 99, 3}},
              {.id = 2, .kind = BuffType_Attribute, .time = 9, .priority = 1, .attIds = {EAID_Attack}, .atts = {10}},
              {.id = 11, .kind = BuffType_liuxue, .time = 3, .tick = 2},
              {.id = 14, .kind = BuffType_zuzhou, .time = 0, .attIds = {EAID_Attack}, .atts = {-10}},
              {.id = 16, .kind = BuffType_ranshao, .time = -1, .tick = 1},
              {.id = 30, .kind = BuffType_mianyi},
              {.id = 41, .kind = BuffType_Attribute, .time = 0},
              {.id = 42, .kind = BuffType_Attribute, .time = 2},
              {.id = 60, .kind = BuffType_Attribute, .show = 1},
              {.id = 70, .kind = BuffType_liuxue, .time = 3, .tick = 0},
              {.id = 71, .kind = BuffType_zhongdu, .time = 2, .tick = -1},
              {.id = 72, .kind = BuffType_Attribute, .time = 2, .attIds = {EAID_MaxHP, EAID_Attack}, .atts = {50, 5}},
              {.id = 73, .kind = BuffType_Attribute, .time = 2, .priority = 2, .attIds = {EAID_Attack}, .atts = {4}},
              {.id = 74, .kind = BuffType_Attribute, .time = 3, .tick = 1}});
  }
  // A hero of the party as the battle assembles it from its record: at full health, and its
  // death ends its timed effects.
  static std::shared_ptr<BHero> PartyHero(int maxHp, int attack) {
    // Both config tables have to be in place before HeroData and BHero are built, and record,
    // HeroData and hero share the id 1.
    SkillConfigTable skills;
    skills.Data = {Skill(kSkillId, 0), Skill(kWalkSkillId, 1), Skill(1000, 0)};  // 1000: the basic attack
    Put(ETXT_NAME::SkillConfig, skills);
    HeroConfig record;
    record.Id = 1;
    record.Model = "hero1_modelpkg";
    record.__set_Skill_list({});
    record.__set_Type(2);
    record.__set_Team_skill(0);
    // The values stand in the order of the attribute ids, which begin with maximum HP; attack is
    // the third. The level values below are zero, so the hero has exactly the numbers the test
    // asked for, such as 3 HP.
    record.__set_Att_value({maxHp, 0, attack});
    record.__set_Level_att({0, 0, 0});
    HeroConfigTable heroes;
    heroes.Data = {record};
    Put(ETXT_NAME::HeroConfig, heroes);
    // Replaces the whole list, so a second call within one test leaves the newest hero's data as
    // the sole entry.
    GameData::Instance().HeroDataList = {std::make_shared<HeroData>(1)};
    auto hero = std::make_shared<BHero>(1, engine::Vector3{});
    hero->Instance();
    return hero;
  }
};

// The rows go through the reasons for which AddBuff returns null, each with a new unit, and some
// pair a refusal with a close case that passes.
TEST_F(StatusEffectTest, RefusalsInTheirOrder) {
  struct Row {
    const char* what;
    int id;
    bool reinforcement;
    std::vector<int> borne;
    // Passed to AddBuff as its last argument. When true, an id the unit already bears is refused;
    // an id it doesn't bear is added as usual.
    bool breadd;
    bool added;
  };
  // The row with the missing record shows an order of checks: a reinforcement is turned away
  // before the record is looked up, so nothing is logged. An immunity compares its values with the
  // kind of the new effect; record 30 leaves them at 0, so it refuses 103, whose kind is 0, and
  // lets record 1 through.
  const std::vector<Row> rows = {
      {"id 0", 0, false, {}, false, false},
      {"reinforcement", 1, true, {}, false, false},
      {"reinforcement, missing record: no log", 999, true, {}, false, false},
      {"breadd with the id borne", 1, false, {1}, true, false},
      {"breadd without it", 1, false, {2}, true, true},
      {"immunity to 13 and 15 against a freeze", 109, false, {204}, false, false},
      {"immunity to 13 and 15 against a stun", 111, false, {204}, false, false},
      {"immunity to 13 and 15 against a bleed", 107, false, {204}, false, true},
      {"immunity of values 0 against kind 0", 103, false, {30}, false, false},
      {"immunity of values 0 against kind 1", 1, false, {30}, false, true},
      {"golden bell against a bleed", 107, false, {209}, false, false},
      {"golden bell against a freeze", 109, false, {209}, false, false},
      {"golden bell against a stun", 111, false, {209}, false, false},
      {"golden bell against poison", 113, false, {209}, false, false},
      {"golden bell lets the curse pass", 102, false, {209}, false, true},
      {"golden bell lets burning pass", 106, false, {209}, false, true},
  };
  for (const Row& row : rows) {
    auto unit = Unit();
    for (int id : row.borne) ASSERT_TRUE(unit->buffManager->AddBuff(id, nullptr, false));
    unit->bjiubing = row.reinforcement;
    // The size is compared as well as the result, so that a refusal leaves the borne effects
    // untouched and an addition does not push one of them out.
    const size_t before = unit->buffManager->List().size();
    std::shared_ptr<Buff> buff = unit->buffManager->AddBuff(row.id, nullptr, row.breadd);
    EXPECT_EQ(buff != nullptr, row.added) << row.what;
    EXPECT_EQ(unit->buffManager->List().size(), before + (row.added ? 1 : 0)) << row.what;
  }
  // Covers the whole loop: neither id 0 nor 999 on a reinforcement has logged a failure. The same
  // 999 on an ordinary unit gets as far as the lookup and logs once.
  EXPECT_EQ(bed.log().Count("添加buff失败"), 0);
  auto unit = Unit();
  EXPECT_EQ(unit->buffManager->AddBuff(999, nullptr, false), nullptr);
  EXPECT_EQ(bed.log().Count("@@@  添加buff失败  数据空  id=999"), 1);
}

TEST_F(StatusEffectTest, OnlyTrueBossesResistFreezesAndStunsOnFortyRollsOf101) {
  const uint32_t seed = 2024;
  // The rolls are computed ahead from the same seed, so roll i belongs to addition i as long as
  // each addition draws exactly one. A roll lies between 0 and 100, and the 40 values from 0 to 39
  // mean resistance.
  const std::vector<int> rolls = Rolls(seed, 202);
  BattleFuncion::SetRandomSeed(seed);
  auto boss = Unit();
  boss->bBoss = true;
  boss->enemyType = EEnemyType_boss;
  int resisted = 0;
  int expected = 0;
  for (int i = 0; i < 202; ++i) {
    const int id = i % 2 == 0 ? 109 : 111;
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
  // The first number a new generator with this seed gives. If it is still the next one after the
  // 20 freezes on the elite and the bleed on the boss, none of those additions has drawn a roll.
  const uint32_t next = MersenneTwister(seed).rand();
  BattleFuncion::SetRandomSeed(seed);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(elite->buffManager->AddBuff(109, nullptr, false));
  EXPECT_TRUE(boss->buffManager->AddBuff(107, nullptr, false)) << "bosses resist no other kind";
  EXPECT_EQ(BattleFuncion::seedRandom().rand(), next);
}

TEST_F(StatusEffectTest, ABossRollsForResistanceBeforeItsImmunityIsRead) {
  // The seed is chosen so that the first roll is 40 or more and the resistance lets the freeze
  // through. The refusal below can then come from the immunity alone.
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] >= 40; }));
  auto boss = Unit();
  boss->bBoss = true;
  boss->enemyType = EEnemyType_boss;
  boss->buffManager->AddBuff(204, nullptr, false);
  EXPECT_EQ(boss->buffManager->AddBuff(109, nullptr, false), nullptr) << "the immunity refuses it";
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] >= 40; }));
  // Takes one number off by hand to learn the second one. After the same seed and one refused
  // freeze the generator must stand at that second number; had the immunity been read first, it
  // would still give the first. This needs SeedWhere to return the same seed for the same
  // condition.
  BattleFuncion::seedRandom().rand();
  const uint32_t next = BattleFuncion::seedRandom().rand();
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] >= 40; }));
  boss->buffManager->AddBuff(109, nullptr, false);
  EXPECT_EQ(BattleFuncion::seedRandom().rand(), next) << "the resistance roll came first";
}

// Record 2 has priority 1: adding it again returns the same object with its time back at 0, and
// attack stays at 110 instead of 120. Record 1 has priority 0: two additions make two effects, so
// attack rises by 10 twice to 130 and crit by 3 twice to 6.
TEST_F(StatusEffectTest, PriorityRefreshesOneEffectZeroStacksTwo) {
  auto unit = Unit(1000, 100);
  std::shared_ptr<Buff> first = unit->buffManager->AddBuff(2, nullptr, false);
  for (int round = 0; round < 5; ++round) unit->buffManager->UpdateRound();
  ASSERT_EQ(first->currentBuffTime, 5);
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
  // The 99 that record 1 pairs with id 0 would end up in this slot if the entry were not skipped.
  EXPECT_EQ(unit->addAtt[0], 0) << "entries with id 0 are skipped";
}

TEST_F(StatusEffectTest, ABleedOfTickTwoAndTimeThreeTicksAtRoundsFourAndSixAndEndsAtSeven) {
  auto unit = Unit(1000);
  RecordingUnitView* view = Record(*unit);
  auto adder = Unit(1000, 10);
  unit->buffManager->AddBuff(11, adder.get(), false);  // during round 3
  std::vector<int> hpAtRound;
  std::vector<size_t> countAtRound;
  // Five updates for rounds 4 to 8. The effect's time reads 1, 2, 3 and 4 in rounds 4 to 7: it
  // ticks at 1 and 3, two rounds apart, and ends at 4, the first value above its time of 3. A tick
  // takes 5, half of the adder's attack of 10.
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
  // Halves are rounded down: 5 gives 2, 101 gives 50, and 1 or 0 would give 0 and is raised to 1.
  // Effect 205 on the adder makes poison (113) take the full 5 but leaves burning (106) at 2.
  // Without an adder the carrier's own attack counts, 9 giving 4.
  const Row rows[] = {
      {106, 1, false, 0, 1},  {106, 5, false, 0, 2},  {106, 0, false, 0, 1},  {113, 5, true, 0, 5},
      {106, 5, true, 0, 2},   {106, -1, false, 9, 4},  {113, 101, false, 0, 50},
  };
  for (const Row& row : rows) {
    auto unit = Unit(1000, row.carrierAttack);
    auto adder = Unit(1000, std::max(row.adderAttack, 0));
    if (row.adderFullPoison) adder->buffManager->AddBuff(205, nullptr, false);
    unit->buffManager->AddBuff(row.id, row.adderAttack >= 0 ? adder.get() : nullptr, false);
    unit->buffManager->UpdateRound();
    EXPECT_EQ(1000 - unit->HP(), row.tick) << "kind " << row.id << " adder attack " << row.adderAttack;
  }
}

TEST_F(StatusEffectTest, AnAdderThatIsGoneReadsAsNone) {
  auto unit = Unit(1000, 8);
  {
    auto adder = Unit(1000, 100);
    unit->buffManager->AddBuff(106, adder.get(), false);
  }
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->HP(), 996) << "the carrier's own attack";
}

TEST_F(StatusEffectTest, AnEffectExpiringFirstDoesNotMakeTheNextOneSkipItsRound) {
  auto unit = Unit(1000);
  auto adder = Unit(1000, 10);
  // The order of these two matters: the effect that ends stands in front of the poison, so its
  // removal happens in the middle of the pass over the list. A pass that then skipped the next
  // entry would leave the poison at time 0 and the unit at 1000 HP.
  unit->buffManager->AddBuff(41, nullptr, false);       // time 0: ends at the next round start
  unit->buffManager->AddBuff(113, adder.get(), false);  // poison ticking every round
  unit->buffManager->UpdateRound();
  ASSERT_EQ(unit->buffManager->List().size(), 1u);
  EXPECT_EQ(unit->buffManager->List()[0]->currentBuffTime, 1);
  EXPECT_EQ(unit->HP(), 995);
}

TEST_F(StatusEffectTest, AHeroKilledByATickLosesItsTimedEffectsAtOnceButEndlessOnesStillTick) {
  // With 3 HP the first tick of 5 kills, and the hero's death removes effects while the round
  // update is still going through them.
  auto hero = PartyHero(3, 0);
  ASSERT_EQ(hero->HP(), 3);
  RecordingUnitView* view = Record(*hero);
  auto adder = Unit(1000, 10);
  hero->buffManager->AddBuff(107, adder.get(), false);  // timed bleed: the tick of 5 kills
  // A timed effect that doesn't tick itself. The miss value must come back to 0 and not to -10,
  // which would mean that the death and the round update had both taken it off.
  hero->buffManager->AddBuff(108, nullptr, false);      // timed: +10 miss
  hero->buffManager->AddBuff(16, adder.get(), false);   // endless burning
  EXPECT_EQ(hero->Miss(), 10);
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
  ShippedBuff(228, BuffType_big_zuzou);
  struct Row {
    int hp;
    bool adderBigCurse;
    int hpAfter;
  };
  // The limit is strict: at 9 of 100 HP the end of the curse kills, at 10 it doesn't, and at 9 it
  // doesn't either when the adder lacks effect 228.
  const Row rows[] = {{9, true, 0}, {10, true, 10}, {9, false, 9}};
  for (const Row& row : rows) {
    auto hero = PartyHero(100, 50);
    // A hit of 100 minus the wanted health, for instance 91, brings the hero to exactly 9 HP
    // before the effects are added.
    hero->DecHp(Hit(100 - row.hp), true, "");
    auto adder = Unit(1000, 10);
    if (row.adderBigCurse) adder->buffManager->AddBuff(228, nullptr, false);
    hero->buffManager->AddBuff(14, adder.get(), false);
    // A second timed effect that outlasts the curse, which ends in the first update. It stays if
    // the hero lives and goes with the others if the hero dies, hence the list sizes 1 and 0.
    hero->buffManager->AddBuff(42, nullptr, false);
    EXPECT_EQ(hero->Attack(), 40);
    hero->buffManager->UpdateRound();
    EXPECT_EQ(hero->HP(), row.hpAfter) << row.hp << "%";
    EXPECT_EQ(hero->Attack(), 50) << "the curse's attributes come off exactly once, also when its end kills";
    EXPECT_EQ(hero->buffManager->List().size(), row.hpAfter == 0 ? 0u : 1u);
  }
}

// The freeze stays through the first update without doing harm and ends in the second. The damage
// is then the adder's full attack of 77, not half as for a tick, which leaves 923.
TEST_F(StatusEffectTest, AFreezeLaidByAKindThirtyTwoUnitHurtsAtItsEnd) {
  ShippedBuff(207, BuffType_bingdong_re_damage);
  ShippedBuff(109, BuffType_bingdong);
  auto unit = Unit(1000);
  auto adder = Unit(1000, 77);
  adder->buffManager->AddBuff(207, nullptr, false);
  unit->buffManager->AddBuff(109, adder.get(), false);
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->HP(), 1000);
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->HP(), 923);
  EXPECT_TRUE(unit->buffManager->List().empty());
}

// Counts the sheep hooks, which are empty in every combatant class.
class SheepCounting : public BUnitbase {
 public:
  void BianYangBack() override { ++sheepEnds; }
  void ChangeBianYang() override { ++sheepStarts; }
  int sheepStarts = 0;
  int sheepEnds = 0;
};

// The start hook is called while the effect is being added, before any round has passed, and the
// end hook in the second update. The last check makes sure that ending doesn't start the sheep
// again.
TEST_F(StatusEffectTest, SheepStartAndEndCallTheCarrier) {
  ShippedBuff(105, BuffType_bianyang);
  auto unit = std::make_shared<SheepCounting>();
  unit->buffManager->AddBuff(105, nullptr, false);
  EXPECT_EQ(unit->sheepStarts, 1);
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->sheepEnds, 0) << "a sheep of one round";
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->sheepEnds, 1);
  EXPECT_EQ(unit->sheepStarts, 1);
}

// The shipped records that show on their carrier name an effect asset: it is shown when the
// effect is added and goes when the effect ends; a record without one shows nothing.
TEST_F(StatusEffectTest, ShippedEffectsShowTheirAssetWhileTheyLast) {
  struct Row {
    int id;
    int kind;
    bool shows;
  };
  const Row rows[] = {{101, BuffType_hudun, true},    {102, BuffType_zuzhou, true},    {105, BuffType_bianyang, true},
                      {106, BuffType_ranshao, true},  {107, BuffType_liuxue, true},    {109, BuffType_bingdong, true},
                      {111, BuffType_xuanyun, true},  {113, BuffType_zhongdu, true},   {103, BuffType_Null, false},
                      {114, BuffType_Null, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE("status effect " + std::to_string(row.id));
    std::shared_ptr<BuffConfig> record = ShippedBuff(row.id, row.kind);
    ASSERT_TRUE(record);
    // Ties the row to the shipped record: if an asset were added to a record or removed from it,
    // the test would stop here and not at a less clear comparison of lines.
    ASSERT_EQ(record->Effect_res.empty(), !row.shows);
    auto unit = Unit();
    RecordingUnitView* view = Record(*unit);
    std::shared_ptr<Buff> buff = unit->buffManager->AddBuff(row.id, nullptr, false);
    ASSERT_TRUE(buff);
    // The token stands in both lines and links the removal to the very effect that was shown. A
    // search for "buffeffect" also finds the "buffeffect-off" lines, since it compares the
    // beginning, so a single list shows both in their order.
    const std::string on = "buffeffect " + std::to_string(buff->Token()) + " " + record->Effect_res;
    const std::string off = "buffeffect-off " + std::to_string(buff->Token());
    const std::vector<std::string> shown = row.shows ? std::vector<std::string>{on} : std::vector<std::string>{};
    EXPECT_EQ(view->LinesStartingWith("buffeffect"), shown);
    // After as many updates as the record's time the effect is still there; the one after the loop
    // ends it. The rows therefore need records with a time of 0 or more.
    for (int round = 0; round < record->Time; ++round) unit->buffManager->UpdateRound();
    EXPECT_EQ(view->LinesStartingWith("buffeffect"), shown) << "still in force";
    unit->buffManager->UpdateRound();
    ASSERT_FALSE(unit->buffManager->BHaveBuffByID(row.id));
    const std::vector<std::string> ended = row.shows ? std::vector<std::string>{on, off} : shown;
    EXPECT_EQ(view->LinesStartingWith("buffeffect"), ended);
  }
}

// A hero's fall ends its timed effects and their assets; the endless golden bell (209) stays on
// it with its asset.
TEST_F(StatusEffectTest, AHerosFallTakesItsTimedAssetsAndLeavesTheGoldenBell) {
  std::shared_ptr<BuffConfig> bell = ShippedBuff(209, BuffType_jinzhongzhao);
  ASSERT_TRUE(bell);
  ASSERT_FALSE(bell->Effect_res.empty());
  auto hero = PartyHero(100, 10);
  RecordingUnitView* view = Record(*hero);
  std::shared_ptr<Buff> curse = hero->buffManager->AddBuff(102, nullptr, false);
  std::shared_ptr<Buff> golden = hero->buffManager->AddBuff(209, nullptr, false);
  ASSERT_TRUE(curse);
  ASSERT_TRUE(golden);
  // Removes the lines of the two additions, so that what follows comes from the fall: one line,
  // for the curse, and none for the bell.
  view->Clear();
  ASSERT_TRUE(FellByHit(*hero));
  EXPECT_EQ(view->LinesStartingWith("buffeffect"),
            std::vector<std::string>{"buffeffect-off " + std::to_string(curse->Token())});
  EXPECT_TRUE(hero->buffManager->BHaveBuffByID(209));
  for (int round = 0; round < 5; ++round) hero->buffManager->UpdateRound();
  EXPECT_EQ(view->LinesStartingWith("buffeffect").size(), 1u) << "the bell's asset stays";
}

// No shipped record has Bshow (the status-icon row is not attached in this version), but the
// row's refresh reads it: only an effect with Bshow above 0 reaches the row, when it is added and
// when it ends.
TEST_F(StatusEffectTest, IconsFollowTheEffectsThatBshowShows) {
  auto unit = Unit();
  RecordingUnitView* view = Record(*unit);
  unit->buffManager->AddBuff(60, nullptr, false);
  EXPECT_EQ(view->Lines(), std::vector<std::string>{"icons 60:icon60"});
  view->Clear();
  // Removes the timed effects, of which there are none here. The row is still drawn again, which
  // is why a line with the unchanged icon follows the clearing.
  unit->buffManager->RemoveCDBuff();
  EXPECT_EQ(view->Lines(), std::vector<std::string>{"icons 60:icon60"}) << "endless: not a timed effect";
  // Once the last shown effect is gone the row is refreshed with nothing in it, recorded as
  // "icons" without an entry.
  unit->buffManager->RemoveBuffByType(BuffType_Attribute);
  EXPECT_EQ(view->Lines(), (std::vector<std::string>{"icons 60:icon60", "icons"}));
}

// Record fields at their edges: a period of 0 or less never ticks, a period on a kind other than
// bleeding, burning and poison hurts nobody; attribute id 1 (maximum HP)
// is an attribute like the others; any non-zero priority refreshes; an effect without an asset
// shows and hides nothing, and only effects with Bshow above 0 reach the icon grid.
TEST_F(StatusEffectTest, RecordFieldsAtTheirEdges) {
  auto unit = Unit(1000, 100);
  RecordingUnitView* view = Record(*unit);
  auto adder = Unit(1000, 10);
  // After three updates 70, with time 3, is still borne and 71, with time 2, has ended, so both
  // were in force long enough to tick. 74 does have a period of 1, but its kind does no damage.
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
  // Attack is 100 plus 5 from 72 and 4 from 73. It is still 109 after 73 is added again, where a
  // second copy would make it 113.
  auto first = unit->buffManager->AddBuff(73, nullptr, false);
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->buffManager->AddBuff(73, nullptr, false), first) << "priority 2 refreshes";
  EXPECT_EQ(first->currentBuffTime, 0);
  EXPECT_EQ(unit->Attack(), 109);
  // These two updates bring 72 to its third and end it. 73 was set back to 0 after its first, so
  // it stands at 2, equal to its time, and remains.
  unit->buffManager->UpdateRound();
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->MaxHp(), 1000) << "72 ended after three updates";
  EXPECT_TRUE(unit->buffManager->BHaveBuffByID(73));
  EXPECT_EQ(view->LinesStartingWith("buffeffect"), std::vector<std::string>{});
  EXPECT_EQ(view->LinesStartingWith("icons"), std::vector<std::string>{}) << "no effect with Bshow was added or ended";

  auto shown = unit->buffManager->AddBuff(60, nullptr, false);
  EXPECT_EQ(view->LinesStartingWith("icons"), std::vector<std::string>{"icons 60:icon60"}) << "only Bshow above 0";
  // 73 is still borne and timed, yet missing from this list, while the endless 60 is in it: the
  // list is chosen by Bshow and not by duration.
  EXPECT_EQ(unit->buffManager->GetCDBuffList(), std::vector<std::shared_ptr<Buff>>{shown});
}

}  // namespace
}  // namespace battletest
