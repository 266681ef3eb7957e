// One hit through a unit's intake, in the order of its rules, with the shipped status effects;
// heals and mana.

#include "engine/core/Log.h"
#include "tests/src/battle/BattleFixture.h"
#include "tests/src/battle/Falls.h"
#include "tests/src/battle/ShippedBuffs.h"

namespace battletest {
namespace {

class HitIntakeTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PutShippedBuffsWith();
  }
};

TEST_F(HitIntakeTest, ReleasedUnitsAndHitsOfZeroChangeNothing) {
  auto unit = Unit(1000);
  RecordingUnitView* view = Record(*unit);
  unit->DecHp(Hit(0), true, "");
  EXPECT_TRUE(view->Lines().empty());
  unit->ReleaseUnit();
  unit->DecHp(Hit(500), true, "");
  EXPECT_EQ(unit->HP(), 1000);
  EXPECT_EQ(view->Lines(), std::vector<std::string>{"release"});
}

// A fallen unit keeps its endless effects (here the counter, 225); a hit on it only shows its
// number, a miss nothing, and neither runs a reaction.
TEST_F(HitIntakeTest, ADeadUnitOnlyShowsTheNumberAndIgnoresMisses) {
  ShippedBuff(225, BuffType_fanji);
  auto unit = Unit(1000, 80);
  ASSERT_TRUE(unit->buffManager->AddBuff(225, nullptr, false));
  auto killer = Unit();
  ASSERT_TRUE(FellByHit(*unit, killer));
  RecordingUnitView* view = Record(*unit);
  auto attacker = Unit();
  attacker->baseAtt[EAID_xixue] = 100;
  attacker->DecHp(Hit(500), true, "");  // wounded, so that life steal would show
  unit->DecHp(Hit(50, attacker), true, "");
  unit->DecHp(Hit(50, attacker, EDamageType::Miss), true, "");
  EXPECT_EQ(view->Lines(), std::vector<std::string>{"text -50 DecHp"});
  EXPECT_EQ(unit->HP(), 0);
  EXPECT_EQ(attacker->HP(), 500) << "no life steal, no counter";
  EXPECT_TRUE(unit->buffManager->BHaveBuffByID(225));
  EXPECT_TRUE(attacker->lastAttackUnit.expired());
}

// The shipped shield (101) shows its effect asset on the carrier while it lasts; it takes a
// whole hit of any size, shows the shield text and ends with its asset; the next hit lands.
TEST_F(HitIntakeTest, AShieldAbsorbsAWholeHitAndEndsWithItsAsset) {
  std::shared_ptr<BuffConfig> shield = ShippedBuff(101, BuffType_hudun);
  ASSERT_TRUE(shield);
  ASSERT_FALSE(shield->Effect_res.empty()) << "the shield shows on its carrier";
  auto unit = Unit(1000);
  RecordingUnitView* view = Record(*unit);
  std::shared_ptr<Buff> buff = unit->buffManager->AddBuff(101, nullptr, false);
  ASSERT_TRUE(buff);
  const std::string token = std::to_string(buff->Token());
  EXPECT_EQ(view->LinesStartingWith("buffeffect"),
            std::vector<std::string>{"buffeffect " + token + " " + shield->Effect_res});
  view->Clear();
  unit->DecHp(Hit(1000), true, "");
  EXPECT_EQ(unit->HP(), 1000);
  EXPECT_TRUE(unit->buffManager->List().empty());
  EXPECT_EQ(view->LinesStartingWith("text"), std::vector<std::string>{"text 免疫 Mianyi"});
  EXPECT_EQ(view->LinesStartingWith("buffeffect"), std::vector<std::string>{"buffeffect-off " + token});
  unit->DecHp(Hit(1000), true, "");
  EXPECT_EQ(unit->HP(), 0) << "the next hit lands in full";
}

// Every shield on the carrier ends with the hit it takes. The shipped shield refreshes (its
// priority is 1), so two only stand together from a record that stacks (priority 0), which the
// rule reads like any other.
TEST_F(HitIntakeTest, EveryShieldEndsWithTheHitItTakes) {
  PutShippedBuffsWith({{.id = 1, .kind = BuffType_hudun, .priority = 0}});
  auto unit = Unit(1000);
  unit->buffManager->AddBuff(1, nullptr, false);
  unit->buffManager->AddBuff(1, nullptr, false);
  unit->buffManager->AddBuff(101, nullptr, false);
  ASSERT_EQ(unit->buffManager->List().size(), 3u);
  unit->DecHp(Hit(1000), true, "");
  EXPECT_EQ(unit->HP(), 1000);
  EXPECT_TRUE(unit->buffManager->List().empty()) << "all three end, the list walk skips none";
}

TEST_F(HitIntakeTest, ACounterOnAMissHitsTheAttackerForTheDefendersAttack) {
  ShippedBuff(225, BuffType_fanji);
  for (int defenderAttack : {50, 0}) {
    auto defender = Unit(1000, defenderAttack);
    defender->buffManager->AddBuff(225, nullptr, false);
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
  ShippedBuff(224, BuffType_shanghaizhuanyi);
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] <= 9; }));
  auto defender = Unit(1000);
  defender->buffManager->AddBuff(224, nullptr, false);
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
  ShippedBuff(224, BuffType_shanghaizhuanyi);
  ShippedBuff(102, BuffType_zuzhou);
  // The first roll transfers, the nested hit's own transfer roll fails.
  BattleFuncion::SetRandomSeed(
      SeedWhere([](const std::vector<int>& r) { return r[0] <= 9 && r[1] > 9; }, 2));
  auto defender = Unit(1000);
  defender->buffManager->AddBuff(224, nullptr, false);
  defender->buffManager->AddBuff(102, nullptr, false);
  RecordingUnitView* view = Record(*defender);
  field.friends = {defender};
  defender->DecHp(Hit(100, Unit()), true, "");
  EXPECT_EQ(defender->HP(), 900) << "not 130: the transferred hit passes breturn cleared";
  EXPECT_EQ(view->LinesStartingWith("text"),
            (std::vector<std::string>{"text -100 DecHp", "text 转移 AddHp"}));
}

TEST_F(HitIntakeTest, TheCurseMultipliesOnlyHitsThatAllowAttackerEffects) {
  ShippedBuff(102, BuffType_zuzhou);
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
    unit->buffManager->AddBuff(102, nullptr, false);
    unit->DecHp(Hit(100, nullptr, row.type), row.breturn, "");
    EXPECT_EQ(1000 - unit->HP(), row.loss);
  }
}

TEST_F(HitIntakeTest, AFatalHitStillStealsLifeAndStillReflectsThorns) {
  auto defender = Unit(100);
  defender->baseAtt[EAID_fantan] = 20;
  auto attacker = Unit(1000);
  attacker->baseAtt[EAID_xixue] = 150;  // capped at 100
  attacker->DecHp(Hit(500), true, "");
  defender->DecHp(Hit(200, attacker), true, "");
  EXPECT_EQ(defender->HP(), 0);
  EXPECT_EQ(defender->AIState, EAIState_die);
  EXPECT_EQ(defender->AttackDieUnit.lock(), attacker);
  EXPECT_EQ(field.shakes, 1) << "OnDie ran";
  EXPECT_EQ(field.shakeSeconds, 0.4f) << "the death shakes the view for 0.4 s";
  EXPECT_EQ(field.shakeAmplitude, 10);
  EXPECT_EQ(attacker->HP(), 500 + 200 - 40) << "life steal on the whole 200, then 20% thorns";
}

// Last stand (222): a hit that leaves its living carrier below a tenth of its maximum heals a
// fifth of the maximum (with the heal bonus) and sets the effect's count to 8; a tenth or more
// left, or a hit that fells it, leaves the effect as it was.
TEST_F(HitIntakeTest, LastStandHealsBelowATenthOfTheMaximum) {
  ShippedBuff(222, BuffType_qiangxinzhiliao);
  struct Row {
    const char* what;
    int hit;      // on 1000 of 1000
    int healBonus;
    int hpAfter;
    int count;    // the effect's round count afterwards
  };
  const Row rows[] = {
      {"5% left", 950, 0, 250, 8},
      {"9.9% left", 901, 0, 299, 8},
      {"9.9% left, heal bonus 50%", 901, 50, 399, 8},
      {"exactly 10% left", 900, 0, 100, 0},
      {"just above 10% left", 899, 0, 101, 0},
      {"half left", 500, 0, 500, 0},
      {"felled", 1000, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto unit = Unit(1000);
    unit->baseAtt[EAID_HealADD_pct] = row.healBonus;
    std::shared_ptr<Buff> laststand = unit->buffManager->AddBuff(222, nullptr, false);
    ASSERT_TRUE(laststand);
    unit->DecHp(Hit(row.hit), true, "");
    EXPECT_EQ(unit->HP(), row.hpAfter);
    EXPECT_EQ(laststand->currentBuffTime, row.count);
  }
}

TEST_F(HitIntakeTest, LastStandHealsOnceUntilRefreshed) {
  ShippedBuff(222, BuffType_qiangxinzhiliao);
  auto unit = Unit(1000);
  unit->buffManager->AddBuff(222, nullptr, false);
  unit->DecHp(Hit(950), true, "");
  EXPECT_EQ(unit->HP(), 250) << "at 5% it heals 20% of 1000";
  unit->DecHp(Hit(200), true, "");
  EXPECT_EQ(unit->HP(), 50) << "the same effect does not heal twice";
  unit->buffManager->AddBuff(222, nullptr, false);  // refresh
  unit->DecHp(Hit(1), true, "");
  EXPECT_EQ(unit->HP(), 249);
}

// Damage into healing: a roll below the unit's chance heals the whole hit instead (without the
// heal bonus, even at full health) and stops it; a roll at the chance lets the hit land.
TEST_F(HitIntakeTest, DamageIntoHealingHealsTheHitEvenAtFullHealth) {
  struct Row {
    int chance;
    int roll;
    bool heals;
  };
  for (const Row& row : {Row{1, 0, true}, Row{1, 1, false}, Row{100, 99, true}, Row{100, 100, false}}) {
    SCOPED_TRACE("chance " + std::to_string(row.chance) + ", roll " + std::to_string(row.roll));
    BattleFuncion::SetRandomSeed(SeedWhere([&](const std::vector<int>& r) { return r[0] == row.roll; }));
    auto unit = Unit(1000);
    unit->baseAtt[EAID_shanghai_changeHP] = row.chance;
    unit->baseAtt[EAID_HealADD_pct] = 50;
    RecordingUnitView* view = Record(*unit);
    unit->DecHp(Hit(300), true, "");
    EXPECT_EQ(unit->HP(), row.heals ? 1000 : 700);
    EXPECT_EQ(view->LinesStartingWith("text"),
              std::vector<std::string>{row.heals ? "text +300 AddHp" : "text -300 DecHp"})
        << "no heal bonus";
  }
}

// The shipped frenzy (206) gives its carrier rage (114: crit +20) on a critical hit; 218 takes a
// round off the first skill's cooldown on a critical basic attack; the perk heals a hero.
TEST_F(HitIntakeTest, CriticalHitReactionsOfTheAttacker) {
  ShippedBuff(206, BuffType_crit_addbuff);
  ShippedBuff(114, BuffType_Null);
  ShippedBuff(218, BuffType_normalskill_crit_cd_1);
  field.perks[EBST_crit_addhp] = {2, 30};
  auto attacker = Unit(1000, 100, EUnitType::Hero);
  attacker->DecHp(Hit(500), true, "");  // wounded, so that the perk's heal shows
  attacker->buffManager->AddBuff(206, nullptr, false);
  attacker->buffManager->AddBuff(218, nullptr, false);
  attacker->skillManager->AddSKill(kSkillId);  // its first skill, at its cooldown of 1
  ASSERT_EQ(attacker->skillManager->SkillList.size(), 1u);
  ASSERT_EQ(attacker->skillManager->SkillList[0]->currentCD, 1);
  auto target = Unit(1000);
  DamageResult crit = Hit(100, attacker, EDamageType::Crit);
  crit.skill = SkillOf(*attacker, true);
  target->DecHp(crit, true, "");
  EXPECT_TRUE(attacker->buffManager->BHaveBuffByID(114));
  EXPECT_EQ(attacker->buffManager->BHaveBuffByID(114) ? attacker->buffManager->List().back()->Adder() : nullptr,
            attacker);
  EXPECT_EQ(attacker->GetAtt(EAID_Crit), 20);
  EXPECT_EQ(attacker->HP(), 560) << "perk level 2 x 30";
  EXPECT_EQ(attacker->skillManager->SkillList[0]->currentCD, 0);
  DamageResult normal = Hit(100, attacker);
  normal.skill = crit.skill;
  target->DecHp(normal, true, "");
  EXPECT_EQ(attacker->HP(), 560);
  EXPECT_EQ(attacker->skillManager->SkillList[0]->currentCD, 0) << "only a critical basic attack";
}

// The shipped inflictions: 210 gives a basic attack's target the bleed (107) on a roll below 30,
// 213 any hit's target the poison (113) on a roll below 20; both show on the target. 203 makes
// the attacker's hits stronger the healthier it is.
TEST_F(HitIntakeTest, AttackerInflictionsAndTheFullHealthBonus) {
  ShippedBuff(210, BuffType_normalskill_addBuff);
  ShippedBuff(213, BuffType_allskill_addBuff);
  ShippedBuff(203, BuffType_hp_less_addDamage);
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] == 29 && r[1] < 20; }, 2));
  auto attacker = Unit(1000);
  for (int id : {210, 213, 203}) attacker->buffManager->AddBuff(id, nullptr, false);
  auto target = Unit(10000);
  RecordingUnitView* view = Record(*target);
  DamageResult hit = Hit(100, attacker);
  hit.skill = SkillOf(*attacker, true);
  target->DecHp(hit, true, "x_effectpkg");
  EXPECT_TRUE(target->buffManager->BHaveBuffByID(107));
  EXPECT_TRUE(target->buffManager->BHaveBuffByID(113));
  EXPECT_EQ(target->buffManager->List()[0]->Adder(), attacker);
  std::vector<std::string> shown;
  for (const auto& buff : target->buffManager->List()) {
    shown.push_back("buffeffect " + std::to_string(buff->Token()) + " " + buff->buffConfig->Effect_res);
  }
  EXPECT_EQ(view->LinesStartingWith("buffeffect"), shown);
  EXPECT_EQ(shown.size(), 2u);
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
  unit->SetHP(1000);  // at full health, as every unit starts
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
  unit->DecHp(Hit(10), true, "");  // 10 below the maximum
  unit->IncHp(500, nullptr, true, "HealOne_effectpkg");
  EXPECT_EQ(unit->HP(), 1000);
  unit->baseAtt[EAID_HealADD_pct] = 50;
  unit->DecHp(Hit(900), true, "");
  unit->IncHp(-100, nullptr, true, "");
  EXPECT_EQ(unit->HP(), 250);
  unit->IncHp(100, nullptr, false, "");
  EXPECT_EQ(unit->HP(), 350);
  unit->IncMP(0, nullptr);
  unit->baseAtt[EAID_restoreMP_addpct] = 20;
  unit->IncMP(50, nullptr);
  EXPECT_EQ(unit->MP(), 60);
  unit->DecMp(50);
  EXPECT_EQ(unit->MP(), 10);
  EXPECT_EQ(view->LinesStartingWith("text"),
            (std::vector<std::string>{"text -10 DecHp", "text +500 AddHp", "text -900 DecHp", "text +150 AddHp",
                                      "text +100 AddHp", "text +0 MP", "text +60 MP"}));
  EXPECT_EQ(view->LinesStartingWith("effect"), std::vector<std::string>{"effect HealOne_effectpkg 0 0 0"});
  ASSERT_TRUE(FellByHit(*unit));
  view->Clear();
  unit->IncHp(100, nullptr, true, "");
  unit->IncMP(10, nullptr);
  EXPECT_EQ(unit->HP(), 0);
  EXPECT_EQ(unit->MP(), 10) << "a fallen unit gains no mana";
  EXPECT_TRUE(view->Lines().empty());
  unit->DecMp(100);
  EXPECT_EQ(unit->MP(), 0) << "never below 0";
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
