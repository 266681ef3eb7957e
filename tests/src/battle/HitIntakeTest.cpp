#include "engine/core/Log.h"
#include "tests/src/battle/BattleFixture.h"

namespace battletest {
namespace {

class HitIntakeTest : public BattleTest {};

TEST_F(HitIntakeTest, ReleasedUnitsAndHitsOfZeroChangeNothing) {
  auto unit = Unit(1000);
  RecordingUnitView* view = Record(*unit);
  unit->DecHp(Hit(0), true, "");
  unit->brelease = true;
  unit->DecHp(Hit(500), true, "");
  EXPECT_EQ(unit->HP(), 1000);
  EXPECT_TRUE(view->Lines().empty());
}

TEST_F(HitIntakeTest, ADeadUnitOnlyShowsTheNumberAndIgnoresMisses) {
  PutBuffs({{.id = 1, .kind = BuffType_hudun}});
  auto unit = Unit(1000);
  unit->buffManager->AddBuff(1, nullptr, false);
  unit->SetHP(0);
  RecordingUnitView* view = Record(*unit);
  auto attacker = Unit();
  attacker->baseAtt[EAID_xixue] = 100;
  attacker->SetHP(500);
  unit->DecHp(Hit(50, attacker), true, "");
  unit->DecHp(Hit(50, attacker, EDamageType::Miss), true, "");
  EXPECT_EQ(view->Lines(), std::vector<std::string>{"text -50 DecHp"});
  EXPECT_EQ(unit->HP(), 0);
  EXPECT_EQ(attacker->HP(), 500) << "no life steal";
  EXPECT_TRUE(unit->buffManager->BHaveBuffType(BuffType_hudun)) << "no shield used";
  EXPECT_TRUE(attacker->lastAttackUnit.expired());
}

TEST_F(HitIntakeTest, AShieldAbsorbsAWholeHitAndEveryShieldEnds) {
  PutBuffs({{.id = 1, .kind = BuffType_hudun, .effect = "dun_effectpkg"}});
  auto unit = Unit(1000);
  RecordingUnitView* view = Record(*unit);
  unit->buffManager->AddBuff(1, nullptr, false);
  unit->buffManager->AddBuff(1, nullptr, false);
  ASSERT_EQ(unit->buffManager->List().size(), 2u);
  view->Clear();
  unit->DecHp(Hit(1000), true, "");
  EXPECT_EQ(unit->HP(), 1000);
  EXPECT_TRUE(unit->buffManager->List().empty()) << "both shields end, the list walk skips none";
  EXPECT_EQ(view->LinesStartingWith("text"), std::vector<std::string>{"text 免疫 Mianyi"});
  EXPECT_EQ(view->LinesStartingWith("buffeffect-off").size(), 2u);
  unit->DecHp(Hit(1000), true, "");
  EXPECT_EQ(unit->HP(), 0) << "the next hit lands in full";
}

TEST_F(HitIntakeTest, ACounterOnAMissHitsTheAttackerForTheDefendersAttack) {
  PutBuffs({{.id = 1, .kind = BuffType_fanji}});
  for (int defenderAttack : {50, 0}) {
    auto defender = Unit(1000, defenderAttack);
    defender->buffManager->AddBuff(1, nullptr, false);
    RecordingUnitView* view = Record(*defender);
    auto attacker = Unit(1000);
    defender->DecHp(Hit(300, attacker, EDamageType::Miss), true, "");
    EXPECT_EQ(attacker->HP(), 1000 - defenderAttack);
    EXPECT_EQ(defender->HP(), 1000);
    EXPECT_EQ(view->LinesStartingWith("text"), std::vector<std::string>{"text Miss Miss"});
    defender->DecHp(Hit(300, nullptr, EDamageType::Miss), true, "");
    EXPECT_EQ(attacker->HP(), 1000 - defenderAttack) << "no attacker, no counter";
  }
}

TEST_F(HitIntakeTest, ATransferPassesTheWholeHitToAFriend) {
  PutBuffs({{.id = 1, .kind = BuffType_shanghaizhuanyi}});
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] <= 9; }));
  auto defender = Unit(1000);
  defender->buffManager->AddBuff(1, nullptr, false);
  RecordingUnitView* view = Record(*defender);
  auto other = Unit(1000);
  field.friends = {other};
  auto attacker = Unit();
  defender->DecHp(Hit(100, attacker), true, "");
  EXPECT_EQ(defender->HP(), 1000);
  EXPECT_EQ(other->HP(), 900);
  EXPECT_EQ(view->LinesStartingWith("text"), std::vector<std::string>{"text 转移 AddHp"});
  EXPECT_EQ(attacker->lastAttackUnit.lock(), other);
}

TEST_F(HitIntakeTest, ATransferToItselfLosesTheCurseMultiplier) {
  PutBuffs({{.id = 1, .kind = BuffType_shanghaizhuanyi}, {.id = 2, .kind = BuffType_zuzhou}});
  // The first roll transfers, the nested hit's own transfer roll fails.
  BattleFuncion::SetRandomSeed(
      SeedWhere([](const std::vector<int>& r) { return r[0] <= 9 && r[1] > 9; }, 2));
  auto defender = Unit(1000);
  defender->buffManager->AddBuff(1, nullptr, false);
  defender->buffManager->AddBuff(2, nullptr, false);
  RecordingUnitView* view = Record(*defender);
  field.friends = {defender};
  defender->DecHp(Hit(100, Unit()), true, "");
  EXPECT_EQ(defender->HP(), 900) << "not 130: the transferred hit passes breturn cleared";
  EXPECT_EQ(view->LinesStartingWith("text"),
            (std::vector<std::string>{"text -100 DecHp", "text 转移 AddHp"}));
}

TEST_F(HitIntakeTest, TheCurseMultipliesOnlyHitsThatAllowAttackerEffects) {
  PutBuffs({{.id = 1, .kind = BuffType_zuzhou}});
  struct Row {
    bool breturn;
    EDamageType type;
    int loss;
  };
  const Row rows[] = {{true, EDamageType::Normal, 130},
                      {true, EDamageType::Crit, 130},
                      {false, EDamageType::Normal, 100},
                      {true, EDamageType::Buff, 100}};
  for (const Row& row : rows) {
    auto unit = Unit(1000);
    unit->buffManager->AddBuff(1, nullptr, false);
    unit->DecHp(Hit(100, nullptr, row.type), row.breturn, "");
    EXPECT_EQ(1000 - unit->HP(), row.loss);
  }
}

TEST_F(HitIntakeTest, AFatalHitStillStealsLifeAndStillReflectsThorns) {
  auto defender = Unit(100);
  defender->baseAtt[EAID_fantan] = 20;
  auto attacker = Unit(1000);
  attacker->baseAtt[EAID_xixue] = 150;  // capped at 100
  attacker->SetHP(500);
  defender->DecHp(Hit(200, attacker), true, "");
  EXPECT_EQ(defender->HP(), 0);
  EXPECT_EQ(defender->AIState, EAIState_die);
  EXPECT_EQ(defender->AttackDieUnit.lock(), attacker);
  EXPECT_EQ(field.shakes, 1) << "OnDie ran";
  EXPECT_EQ(field.shakeSeconds, 0.4f) << "the death shakes the view for 0.4 s";
  EXPECT_EQ(field.shakeAmplitude, 10);
  EXPECT_EQ(attacker->HP(), 500 + 200 - 40) << "life steal on the whole 200, then 20% thorns";
}

TEST_F(HitIntakeTest, LastStandHealsOnceUntilRefreshed) {
  PutBuffs({{.id = 1, .kind = BuffType_qiangxinzhiliao, .priority = 1}});
  auto unit = Unit(1000);
  unit->buffManager->AddBuff(1, nullptr, false);
  unit->SetHP(200);
  unit->DecHp(Hit(150), true, "");
  EXPECT_EQ(unit->HP(), 250) << "at 5% it heals 20% of 1000";
  EXPECT_EQ(unit->buffManager->List()[0]->currentBuffTime, 8);
  unit->DecHp(Hit(200), true, "");
  EXPECT_EQ(unit->HP(), 50) << "the same effect does not heal twice";
  unit->buffManager->AddBuff(1, nullptr, false);  // refresh
  unit->DecHp(Hit(1), true, "");
  EXPECT_EQ(unit->HP(), 249);
}

TEST_F(HitIntakeTest, DamageIntoHealingHealsTheHitEvenAtFullHealth) {
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] < 100; }));
  auto unit = Unit(1000);
  unit->baseAtt[EAID_shanghai_changeHP] = 100;
  unit->baseAtt[EAID_HealADD_pct] = 50;
  RecordingUnitView* view = Record(*unit);
  unit->DecHp(Hit(300), true, "");
  EXPECT_EQ(unit->HP(), 1000);
  EXPECT_EQ(view->LinesStartingWith("text"), std::vector<std::string>{"text +300 AddHp"}) << "no heal bonus";
}

TEST_F(HitIntakeTest, CriticalHitReactionsOfTheAttacker) {
  PutBuffs({{.id = 1, .kind = BuffType_crit_addbuff, .value1 = 2},
            {.id = 2, .kind = BuffType_Attribute, .attIds = {EAID_Crit}, .atts = {5}},
            {.id = 3, .kind = BuffType_normalskill_crit_cd_1}});
  field.perks[EBST_crit_addhp] = {2, 30};
  auto attacker = Unit(1000, 100, EUnitType::Hero);
  attacker->SetHP(500);
  attacker->buffManager->AddBuff(1, nullptr, false);
  attacker->buffManager->AddBuff(3, nullptr, false);
  attacker->skillManager->SkillList.push_back(SkillOf(*attacker));
  attacker->skillManager->SkillList[0]->currentCD = 3;
  auto target = Unit(1000);
  DamageResult crit = Hit(100, attacker, EDamageType::Crit);
  crit.skill = SkillOf(*attacker, true);
  target->DecHp(crit, true, "");
  EXPECT_TRUE(attacker->buffManager->BHaveBuffByID(2));
  EXPECT_EQ(attacker->GetAtt(EAID_Crit), 5);
  EXPECT_EQ(attacker->HP(), 560) << "perk level 2 x 30";
  EXPECT_EQ(attacker->skillManager->SkillList[0]->currentCD, 2);
  DamageResult normal = Hit(100, attacker);
  target->DecHp(normal, true, "");
  EXPECT_EQ(attacker->HP(), 560);
}

TEST_F(HitIntakeTest, AttackerInflictionsAndTheFullHealthBonus) {
  PutBuffs({{.id = 1, .kind = BuffType_normalskill_addBuff, .value1 = 100, .value2 = 11},
            {.id = 2, .kind = BuffType_allskill_addBuff, .value1 = 100, .value2 = 12},
            {.id = 3, .kind = BuffType_hp_less_addDamage},
            {.id = 11, .kind = BuffType_Attribute},
            {.id = 12, .kind = BuffType_Attribute}});
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] < 100 && r[1] < 100; }, 2));
  auto attacker = Unit(1000);
  for (int id : {1, 2, 3}) attacker->buffManager->AddBuff(id, nullptr, false);
  auto target = Unit(10000);
  DamageResult hit = Hit(100, attacker);
  hit.skill = SkillOf(*attacker, true);
  target->DecHp(hit, true, "x_effectpkg");
  EXPECT_TRUE(target->buffManager->BHaveBuffByID(11));
  EXPECT_TRUE(target->buffManager->BHaveBuffByID(12));
  EXPECT_EQ(target->buffManager->List()[0]->Adder(), attacker);
  EXPECT_EQ(target->HP(), 10000 - 150) << "x 1.5 at full health";
  auto other = Unit(10000);
  other->DecHp(Hit(100, attacker), false, "");
  EXPECT_TRUE(other->buffManager->List().empty()) << "breturn cleared: no attacker effects";
  EXPECT_EQ(other->HP(), 9900);
}

TEST_F(HitIntakeTest, TheHeroPerkTurnsAHitIntoOne) {
  field.perks[EBST_dechp_change1] = {1, 0};
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] <= 5; }));
  auto hero = Unit(1000, 100, EUnitType::Hero);
  hero->DecHp(Hit(500), true, "");
  EXPECT_EQ(hero->HP(), 999);
  BattleFuncion::SetRandomSeed(1);
  auto monster = Unit(1000);
  monster->DecHp(Hit(500), true, "");
  EXPECT_EQ(monster->HP(), 500);
}

TEST_F(HitIntakeTest, TheHitEffectIsPlacedByRollsWithOrWithoutAView) {
  for (bool boss : {false, true}) {
    const uint32_t seed = 321;
    MersenneTwister mirror(seed);
    const int r = boss ? 40 : 15;
    const int x = -r + static_cast<int>(mirror.rand(0, static_cast<uint32_t>(2 * r)));
    const int y = -r + static_cast<int>(mirror.rand(0, static_cast<uint32_t>(2 * r - 5)));
    const uint32_t after = mirror.rand();
    for (bool withView : {false, true}) {
      BattleFuncion::SetRandomSeed(seed);
      auto unit = Unit(1000);
      unit->bBoss = boss;
      RecordingUnitView* view = withView ? Record(*unit) : nullptr;
      DamageResult hit = Hit(10, Unit());
      hit.skill = SkillOf(*unit);
      unit->DecHp(hit, true, "");
      if (view != nullptr) {
        EXPECT_EQ(view->LinesStartingWith("effect"),
                  std::vector<std::string>{"effect shouji1_effectpkg " + std::to_string(x) + " " +
                                           std::to_string(y) + " 0"});
      }
      EXPECT_EQ(BattleFuncion::seedRandom().rand(), after);
    }
  }
}

// A unit whose every hit makes it hit itself again: the nesting is bounded.
class SelfHittingUnit : public BUnitbase {
 public:
  void OnDecHp(BUnitbase*) override {
    ++hits;
    DamageResult again;
    again.Damage = 1;
    DecHp(again, true, "");
  }
  int hits = 0;
};

TEST_F(HitIntakeTest, NestedHitsAreBoundedInDepth) {
  auto unit = std::make_shared<SelfHittingUnit>();
  unit->baseAtt[EAID_MaxHP] = 1000;
  unit->SetHP(1000);
  unit->DecHp(Hit(1), true, "");
  EXPECT_EQ(unit->hits, BUnitbase::kMaxHitDepth);
  EXPECT_EQ(unit->HP(), 1000 - BUnitbase::kMaxHitDepth);
  EXPECT_EQ(bed.log().Count("deep, hit of 1 on unit 0 dropped"), 1);
  unit->DecHp(Hit(1), true, "");
  EXPECT_EQ(unit->hits, 2 * BUnitbase::kMaxHitDepth) << "the depth count is given back";
}

TEST_F(HitIntakeTest, HealsAndManaShowTheirFullAmounts) {
  auto unit = Unit(1000);
  unit->baseAtt[EAID_MaxMP] = 100;
  RecordingUnitView* view = Record(*unit);
  unit->SetHP(990);
  unit->IncHp(500, nullptr, true, "HealOne_effectpkg");
  EXPECT_EQ(unit->HP(), 1000);
  unit->baseAtt[EAID_HealADD_pct] = 50;
  unit->SetHP(100);
  unit->IncHp(-100, nullptr, true, "");
  EXPECT_EQ(unit->HP(), 250);
  unit->IncHp(100, nullptr, false, "");
  EXPECT_EQ(unit->HP(), 350);
  unit->IncMP(0, nullptr);
  unit->baseAtt[EAID_restoreMP_addpct] = 20;
  unit->IncMP(50, nullptr);
  EXPECT_EQ(unit->MP(), 60);
  unit->DecMp(100);
  EXPECT_EQ(unit->MP(), 0);
  EXPECT_EQ(view->LinesStartingWith("text"),
            (std::vector<std::string>{"text +500 AddHp", "text +150 AddHp", "text +100 AddHp", "text +0 MP",
                                      "text +60 MP"}));
  EXPECT_EQ(view->LinesStartingWith("effect"), std::vector<std::string>{"effect HealOne_effectpkg 0 0 0"});
  unit->SetHP(0);
  view->Clear();
  unit->IncHp(100, nullptr, true, "");
  unit->IncMP(10, nullptr);
  EXPECT_EQ(unit->HP(), 0);
  EXPECT_EQ(unit->MP(), 0);
  EXPECT_TRUE(view->Lines().empty());
}

TEST_F(HitIntakeTest, WithoutAFloatingTextComponentTheTextsAreLogged) {
  auto unit = Unit(1000);
  Record(*unit, false);
  unit->DecHp(Hit(10), true, "");
  unit->IncHp(5, nullptr, false, "");
  EXPECT_EQ(bed.log().Count("m_HeadTextComponent not create  AddHeadText"), 1);
  EXPECT_EQ(bed.log().Count("m_HeadTextComponent not create"), 2);
  EXPECT_EQ(unit->HP(), 995) << "the hit and the heal still apply";
}

}  // namespace
}  // namespace battletest
