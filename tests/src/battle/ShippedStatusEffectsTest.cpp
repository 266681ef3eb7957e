// The status effects of the shipped table: each record's duration, ticks and attributes by the
// rules of its kind, the refusals between them, refreshes, and the end reactions.

#include <utility>

#include "tests/src/battle/BattleFixture.h"
#include "tests/src/battle/ShippedTables.h"

namespace battletest {
namespace {

class ShippedStatusEffectsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battletables::LoadShipped("BuffConfig", ETXT_NAME::BuffConfig);
  }
  // The record, which must be in the table with the kind the test relies on.
  static void Expect(int id, int kind) {
    auto record = DataManager::Instance().GetBuffData(id);
    ASSERT_TRUE(record) << "status effect " << id;
    ASSERT_EQ(record->Buff_type, kind) << "status effect " << id;
  }
};

// Added during a round by a unit of attack 10 to a unit of 1000 HP, then one round update per
// round: a record of Time T is still there for T updates and leaves at update T + 1; a tick of 1
// hurts for half the adder's attack at every update, the leaving one included; the attributes
// hold while the effect lasts and come off when it ends.
TEST_F(ShippedStatusEffectsTest, EachTimedRecordLastsTicksAndChangesAttributesByItsKind) {
  struct Row {
    int id;
    int kind;
    int rounds;  // updates the effect is still there after
    int tick;    // HP lost at each update, the last included
    std::vector<std::pair<int, int>> atts;
  };
  const std::vector<Row> rows = {
      {101, BuffType_hudun, 2, 0, {}},
      {102, BuffType_zuzhou, 2, 0, {}},
      {103, BuffType_Null, 2, 0, {{EAID_AddAttack_pct, 20}}},
      {104, BuffType_Null, 2, 0, {{EAID_DamageDec_pct, 20}}},
      {105, BuffType_bianyang, 1, 0, {}},
      {106, BuffType_ranshao, 3, 5, {}},
      {107, BuffType_liuxue, 3, 5, {}},
      {108, BuffType_Null, 3, 0, {{EAID_Miss, 10}, {EAID_Crit, 10}}},
      {109, BuffType_bingdong, 1, 0, {}},
      {110, BuffType_Null, 2, 0, {{EAID_AddAttack_pct, -15}}},
      {111, BuffType_xuanyun, 1, 0, {}},
      {112, BuffType_Null, 3, 0, {{EAID_HealADD_pct, 30}}},
      {113, BuffType_zhongdu, 3, 5, {}},
      {114, BuffType_Null, 2, 0, {{EAID_Crit, 20}, {EAID_CritDamage, 30}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("status effect " + std::to_string(row.id));
    Expect(row.id, row.kind);
    auto unit = Unit(1000, 50);
    auto adder = Unit(1000, 10);
    ASSERT_TRUE(unit->buffManager->AddBuff(row.id, adder.get(), false));
    for (auto [att, value] : row.atts) EXPECT_EQ(unit->GetAtt(att), value);
    for (int update = 1; update <= row.rounds + 2; ++update) {
      unit->buffManager->UpdateRound();
      const int ticks = std::min(update, row.rounds + 1);
      EXPECT_EQ(1000 - unit->HP(), ticks * row.tick) << "after update " << update;
      const bool there = update <= row.rounds;
      EXPECT_EQ(unit->buffManager->BHaveBuffByID(row.id), there) << "after update " << update;
      for (auto [att, value] : row.atts) EXPECT_EQ(unit->GetAtt(att), there ? value : 0) << "after update " << update;
    }
  }
}

// The endless records (Time -1) never count and never leave by time.
TEST_F(ShippedStatusEffectsTest, EndlessRecordsStayForEver) {
  for (int id = 201; id <= 228; ++id) {
    auto record = DataManager::Instance().GetBuffData(id);
    ASSERT_TRUE(record) << id;
    EXPECT_EQ(record->Time, -1) << id;
    auto unit = Unit();
    auto buff = unit->buffManager->AddBuff(id, nullptr, false);
    ASSERT_TRUE(buff) << id;
    for (int i = 0; i < 12; ++i) unit->buffManager->UpdateRound();
    EXPECT_TRUE(unit->buffManager->BHaveBuffByID(id)) << id;
    EXPECT_EQ(buff->currentBuffTime, 0) << id;
    EXPECT_EQ(unit->HP(), 1000) << id;
  }
}

// Tick damage by the adder: half its attack as it is at each tick, twice that for poison from an
// adder bearing kind 30 (record 205), the carrier's own attack without an adder, at least 1.
TEST_F(ShippedStatusEffectsTest, TicksFollowTheAdderAndTheFullPoisonEffect) {
  Expect(205, BuffType_zhongdu_up1);
  struct Row {
    const char* what;
    int id;
    bool adder;
    int adderBears;  // 0: nothing
    std::vector<int> attacks;  // the adder's (or carrier's) attack at each tick
    std::vector<int> losses;   // the HP each tick takes
  };
  const std::vector<Row> rows = {
      {"poison", 113, true, 0, {10, 30}, {5, 15}},
      {"poison, full-poison adder", 113, true, 205, {10, 30}, {10, 30}},
      {"bleed, full-poison adder", 107, true, 205, {10, 31}, {5, 15}},
      {"burn, full-poison adder", 106, true, 205, {10, 3}, {5, 1}},
      {"poison, weak adder", 113, true, 0, {1, 3, 0}, {1, 1, 1}},
      {"poison, weak full-poison adder", 113, true, 205, {1, 0}, {1, 1}},
      {"poison, no adder", 113, false, 0, {50, 7}, {25, 3}},
      {"bleed, no adder", 107, false, 0, {0, 2}, {1, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto carrier = Unit(1000, 0);
    auto adder = Unit(1000, 0);
    auto& source = row.adder ? adder : carrier;
    if (row.adderBears) {
      ASSERT_TRUE(adder->buffManager->AddBuff(row.adderBears, nullptr, false));
    }
    ASSERT_TRUE(carrier->buffManager->AddBuff(row.id, row.adder ? adder.get() : nullptr, false));
    for (size_t i = 0; i < row.attacks.size(); ++i) {
      source->baseAtt[EAID_Attack] = row.attacks[i];
      const int hp = carrier->HP();
      carrier->buffManager->UpdateRound();
      EXPECT_EQ(hp - carrier->HP(), row.losses[i]) << "tick " << i;
    }
  }
}

// Refusals between shipped records: immunity 204 (freezes and stuns), the golden bell 209
// (bleeding, freezing, stunning, poison), and the bosses' resistance.
TEST_F(ShippedStatusEffectsTest, ImmunityAndTheGoldenBellRefuseTheirKinds) {
  Expect(204, BuffType_mianyi);
  Expect(209, BuffType_jinzhongzhao);
  struct Row {
    int borne;
    int id;
    bool added;
  };
  const Row rows[] = {
      {204, 109, false}, {204, 111, false}, {204, 107, true}, {204, 113, true},  {204, 105, true},
      {209, 107, false}, {209, 109, false}, {209, 111, false}, {209, 113, false}, {209, 102, true},
      {209, 106, true},  {209, 105, true},  {209, 103, true},  {0, 109, true},    {0, 111, true},
  };
  for (const Row& row : rows) {
    auto unit = Unit();
    if (row.borne) {
      ASSERT_TRUE(unit->buffManager->AddBuff(row.borne, nullptr, false));
    }
    EXPECT_EQ(unit->buffManager->AddBuff(row.id, nullptr, false) != nullptr, row.added)
        << row.id << " on a unit bearing " << row.borne;
    EXPECT_EQ(unit->buffManager->BHaveBuffByID(row.id), row.added) << row.id << " on a unit bearing " << row.borne;
  }
}

// Every shipped record has a Priority: adding it again refreshes the one effect (its duration
// starts again; adder, attributes and tick counter stay).
TEST_F(ShippedStatusEffectsTest, AddingAShippedRecordAgainRestartsItsDuration) {
  auto unit = Unit(1000, 50);
  auto adder = Unit(1000, 10);
  auto other = Unit(1000, 40);
  auto first = unit->buffManager->AddBuff(107, adder.get(), false);
  ASSERT_TRUE(first);
  unit->buffManager->UpdateRound();
  unit->buffManager->UpdateRound();
  EXPECT_EQ(first->currentBuffTime, 2);
  EXPECT_EQ(unit->buffManager->AddBuff(107, other.get(), false), first);
  EXPECT_EQ(unit->buffManager->List().size(), 1u);
  EXPECT_EQ(first->currentBuffTime, 0);
  EXPECT_EQ(first->Adder(), adder);
  // Four more updates (Time 3 + 1), each ticking for the first adder's attack.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(unit->buffManager->BHaveBuffByID(107)) << i;
    unit->buffManager->UpdateRound();
  }
  EXPECT_FALSE(unit->buffManager->BHaveBuffByID(107));
  EXPECT_EQ(1000 - unit->HP(), 6 * 5);
  // The attribute record keeps one set of attributes across a refresh.
  unit->buffManager->AddBuff(103, nullptr, false);
  unit->buffManager->AddBuff(103, nullptr, false);
  EXPECT_EQ(unit->GetAtt(EAID_AddAttack_pct), 20);
  // With breadd a borne id is refused outright, not refreshed.
  auto borne = unit->buffManager->FirstBuffOfType(BuffType_Null);
  ASSERT_TRUE(borne);
  unit->buffManager->UpdateRound();
  EXPECT_EQ(unit->buffManager->AddBuff(103, nullptr, true), nullptr);
  EXPECT_EQ(borne->currentBuffTime, 1);
}

// End reactions with the shipped records: a freeze (109) from an adder bearing kind 32 (207)
// hurts for the adder's attack; a curse (102) from an adder bearing kind 9 (228) kills a carrier
// below 10% of its hit points.
TEST_F(ShippedStatusEffectsTest, TheFreezeAndTheCurseEndAsTheirAddersSay) {
  Expect(207, BuffType_bingdong_re_damage);
  Expect(228, BuffType_big_zuzou);
  struct Row {
    const char* what;
    int effect;
    int adderBears;  // 0: nothing
    int hp;          // of 1000
    int hpAfter;     // once the effect has ended
  };
  const Row rows[] = {
      {"freeze from a kind-32 adder", 109, 207, 1000, 1000 - 77},
      {"freeze from a plain adder", 109, 0, 1000, 1000},
      {"freeze from a kind-9 adder", 109, 228, 50, 50},
      {"curse from a kind-9 adder at 9.9%", 102, 228, 99, 0},
      {"curse from a kind-9 adder at 10%", 102, 228, 100, 100},
      {"curse from a plain adder at 5%", 102, 0, 50, 50},
      {"curse from a kind-32 adder at 5%", 102, 207, 50, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto unit = Unit(1000, 50);
    unit->DecHp(Hit(1000 - row.hp), true, "");  // wounded to row.hp (none for 1000)
    ASSERT_EQ(unit->HP(), row.hp);
    auto adder = Unit(1000, 77);
    if (row.adderBears) {
      ASSERT_TRUE(adder->buffManager->AddBuff(row.adderBears, nullptr, false));
    }
    ASSERT_TRUE(unit->buffManager->AddBuff(row.effect, adder.get(), false));
    const int rounds = DataManager::Instance().GetBuffData(row.effect)->Time;
    for (int i = 0; i < rounds; ++i) unit->buffManager->UpdateRound();
    EXPECT_EQ(unit->HP(), row.hp) << "nothing before the end";
    unit->buffManager->UpdateRound();
    EXPECT_FALSE(unit->buffManager->BHaveBuffByID(row.effect));
    EXPECT_EQ(unit->HP(), row.hpAfter);
  }
}

// A shield (101) takes a whole hit and then ends; the next hit lands.
TEST_F(ShippedStatusEffectsTest, AShieldTakesOneHitWholeAndEnds) {
  auto unit = Unit(1000, 50);
  auto attacker = Unit(1000, 100);
  ASSERT_TRUE(unit->buffManager->AddBuff(101, nullptr, false));
  unit->DecHp(Hit(300, attacker), true, "");
  EXPECT_EQ(unit->HP(), 1000);
  EXPECT_FALSE(unit->buffManager->BHaveBuffType(BuffType_hudun));
  unit->DecHp(Hit(300, attacker), true, "");
  EXPECT_EQ(unit->HP(), 700);
}

}  // namespace
}  // namespace battletest
