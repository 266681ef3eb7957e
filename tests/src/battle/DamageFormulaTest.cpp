/*
 * Checks the damage that a skill's GetDamage works out, and the random rolls it draws on the way.
 * A test sets attributes or buffs on a caster and a target, calls GetDamage and compares amount
 * and type with worked values. Rounding shows throughout: 0.5 goes onto the product before
 * doubling, crits and mana damage, and the fraction is cut off at the end. Tests of chances rely
 * on one generator shared by the whole battle: the expected rolls are taken from a seed first,
 * then the battle is reseeded with it, so the order of draws is part of what is checked.
 */
#include <climits>

#include "tests/src/battle/BattleFixture.h"
#include "tests/src/battle/ShippedBuffs.h"

namespace battletest {
namespace {

// Starts each test from the shipped buff records; a test that needs a record of its own puts the
// table again with that record added.
class DamageFormulaTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PutShippedBuffsWith();
  }
  // The next draw of the battle's generator, to tell whether the formula drew anything.
  static uint32_t NextDraw() { return BattleFuncion::seedRandom().rand(); }
  // Uses a generator of its own, so asking for the expected value does not advance the battle's.
  // NextDraw does consume a draw, which is why it comes last in a check.
  static uint32_t FirstDrawOf(uint32_t seed) { return MersenneTwister(seed).rand(); }
};

TEST_F(DamageFormulaTest, PlainHitsRoundHalfUpAtLeastOneAndDrawNothing) {
  struct Row {
    int attackpct;
    int attack;
    int targetDecPct;
    int damage;
  };
  const Row rows[] = {
      {150, 100, 0, 150},  // 1.5 x 100 + 0.5
      {150, 0, 0, 1},      // at least 1
      {150, 100, 200, 1},  // a negative product is raised to 1
      {100, 101, 0, 101},  // 101.5 truncates
      {5, 30, 0, 1},       // single precision: 0.05f x 30 + 0.5 = 1.9999999 (a double formula gives 2)
      {5, 170, 0, 8},      // and 8.999999 (double: 9)
      {200, 1 << 30, 0, INT_MAX},  // 2^31 does not fit: the largest hit
      {400, 1 << 30, 0, INT_MAX},
  };
  for (const Row& row : rows) {
    // Reseeded for each row, because the NextDraw at the end of the previous row has moved the
    // generator on.
    BattleFuncion::SetRandomSeed(77);
    auto caster = Unit(1000, row.attack);
    auto target = Unit();
    target->baseAtt[EAID_DamageDec_pct] = row.targetDecPct;
    DamageResult hit = SkillOf(*caster)->GetDamage(target.get(), row.attackpct);
    EXPECT_EQ(hit.Damage, row.damage) << row.attackpct << " x " << row.attack;
    EXPECT_EQ(hit.Type, EDamageType::Normal);
    EXPECT_EQ(hit.AttackUnit, caster);
    ASSERT_TRUE(hit.skill);
    EXPECT_EQ(NextDraw(), FirstDrawOf(77)) << "no roll is drawn without dodge or crit";
  }
}

// The bonuses add up to one factor, 1 + B, over the attack. Hero 8 against a boss gets B = 0.6 / 3
// = 0.2, so 100 x 1.2 + 0.5 = 120.5, cut to 120. A basic attack takes the normal-skill bonus in
// place of the skill bonus and keeps the boss bonus whole.
TEST_F(DamageFormulaTest, SkillBonusesOfBossesBasicAttacksAndHeroesEightAndSixteen) {
  struct Row {
    int casterId;
    bool basic;
    bool targetBoss;
    int damage;
  };
  // bossAddDamagepct 30, skilldamageadd 30, normalskilldamageadd 10; attack 100, 100 percent.
  const Row rows[] = {
      {7, false, true, 160},   // B = 0.3 + 0.3
      {8, false, true, 120},   // B = (0.3 + 0.3) / 3 = 0.2
      {16, false, true, 120},  // the same for hero 16
      {8, false, false, 110},  // B = 0.3 / 3
      {8, true, true, 140},    // a basic attack: 0.3 + 0.1, not divided
      {7, true, false, 110},   // 0.1
  };
  for (const Row& row : rows) {
    auto caster = Unit(1000, 100, EUnitType::Hero);
    caster->ID = row.casterId;
    caster->baseAtt[EAID_bossAddDamagepct] = 30;
    caster->baseAtt[EAID_skilldamageadd_pct] = 30;
    caster->baseAtt[EAID_normalskilldamageadd_pct] = 10;
    auto target = Unit();
    target->bBoss = row.targetBoss;
    EXPECT_EQ(SkillOf(*caster, row.basic)->GetDamage(target.get(), 100).Damage, row.damage)
        << "hero " << row.casterId << (row.basic ? " basic" : " skill");
  }
}

TEST_F(DamageFormulaTest, DodgeIsCappedAtSixtyAndNeverHitsReinforcements) {
  const uint32_t seed = 4242;
  // The rolls are listed before the battle is reseeded, so call i of GetDamage meets rolls[i].
  // This holds only while a call draws exactly one roll, which is why the caster has no crit.
  const std::vector<int> rolls = Rolls(seed, 505);
  for (bool reinforcement : {false, true}) {
    BattleFuncion::SetRandomSeed(seed);
    auto caster = Unit();
    auto target = Unit();
    // Well above the cap, so rolls from 60 to 89 tell a capped dodge from an uncapped one: they
    // must hit.
    target->baseAtt[EAID_Miss] = 90;
    target->bjiubing = reinforcement;
    auto skill = SkillOf(*caster);
    int misses = 0;
    int expected = 0;
    for (int roll : rolls) {
      DamageResult hit = skill->GetDamage(target.get(), 100);
      const bool missed = hit.Type == EDamageType::Miss;
      misses += missed;
      expected += roll < 60;
      EXPECT_EQ(missed, roll < 60 && !reinforcement) << "roll " << roll;
      EXPECT_EQ(hit.Damage, 100) << "a miss still carries its damage";
    }
    EXPECT_EQ(misses, reinforcement ? 0 : expected);
  }
}

TEST_F(DamageFormulaTest, CritsOverASeededSequenceAreCappedAtEighty) {
  const uint32_t seed = 99;
  const std::vector<int> rolls = Rolls(seed, 404);
  BattleFuncion::SetRandomSeed(seed);
  auto caster = Unit(1000, 100);
  // Rolls from 80 to 94 would be crits without the cap. The target has no dodge, so the crit roll
  // is the only draw of a call and the list of rolls stays in step.
  caster->baseAtt[EAID_Crit] = 95;
  // With no extra crit damage a crit still deals the base 150%.
  caster->baseAtt[EAID_CritDamage] = 0;
  auto target = Unit();
  auto skill = SkillOf(*caster);
  int crits = 0;
  for (int roll : rolls) {
    DamageResult hit = skill->GetDamage(target.get(), 100);
    if (roll < 80) {
      ++crits;
      EXPECT_EQ(hit.Type, EDamageType::Crit);
      EXPECT_EQ(hit.Damage, 150) << "100.5 x 150% = 150.75";
    } else {
      EXPECT_EQ(hit.Type, EDamageType::Normal);
      EXPECT_EQ(hit.Damage, 100);
    }
  }
  // Guards against a sequence that proves nothing: about 80% of 404 rolls, some 323, should be
  // crits, and at least one roll must not be.
  EXPECT_GT(crits, 250);
  EXPECT_LT(crits, 404);
}

TEST_F(DamageFormulaTest, AMissDrawsNoCritRollButBasicAttacksStillDoubleAfterIt) {
  // Rolls: dodge (below 50: a miss), then the double-attack roll (below 100: always).
  const uint32_t seed = SeedWhere([](const std::vector<int>& r) { return r[0] < 50 && r[1] < 100; }, 2);
  // One roll more than the hit should use. The third is compared with the next draw at the end, so
  // an extra crit roll after the miss would shift the sequence and show up there.
  const std::vector<int> rolls = Rolls(seed, 3);
  BattleFuncion::SetRandomSeed(seed);
  auto caster = Unit(1000, 100);
  caster->baseAtt[EAID_Crit] = 80;
  caster->baseAtt[EAID_normalskill_2damage] = 100;
  auto target = Unit();
  target->baseAtt[EAID_Miss] = 50;
  DamageResult hit = SkillOf(*caster, true)->GetDamage(target.get(), 100);
  EXPECT_EQ(hit.Type, EDamageType::Miss);
  EXPECT_EQ(hit.Damage, 201) << "100.5 doubled";
  EXPECT_EQ(BattleFuncion::GetRandomPCT(), rolls[2]) << "two rolls were drawn: dodge and double";
}

TEST_F(DamageFormulaTest, TripleIsOnlyConsultedWithoutTheDoubleAttribute) {
  struct Row {
    int twice;
    int thrice;
    int damage;
  };
  // Chances of 100 succeed on any roll, so no seed is set. With both at 100 the result is 201, not
  // 301, and not a product of the two; a double chance of -5 counts as none and lets the triple
  // through. 100.5 x 3 = 301.5 gives 301.
  const Row rows[] = {{0, 100, 301}, {100, 100, 201}, {-5, 100, 301}, {0, 0, 100}};
  for (const Row& row : rows) {
    auto caster = Unit(1000, 100);
    caster->baseAtt[EAID_normalskill_2damage] = row.twice;
    caster->baseAtt[EAID_normalskill_3damage] = row.thrice;
    auto target = Unit();
    EXPECT_EQ(SkillOf(*caster, true)->GetDamage(target.get(), 100).Damage, row.damage);
    EXPECT_EQ(SkillOf(*caster, false)->GetDamage(target.get(), 100).Damage, 100) << "skills never double";
  }
}

TEST_F(DamageFormulaTest, ManaAttributesBothAddFromCurrentMana) {
  auto caster = Unit(10000, 100);
  caster->baseAtt[EAID_MaxMP] = 500;
  caster->IncMP(200, nullptr);
  // Despite its name this attribute also draws on mana. The current 200 counts, not the maximum of
  // 500, which would give 150.
  caster->baseAtt[EAID_skill_addHPdamage] = 10;
  auto target = Unit();
  EXPECT_EQ(SkillOf(*caster)->GetDamage(target.get(), 100).Damage, 120) << "100.5 + 200 x 10%";
  // The first attribute stays set, so the two add: 100.5 + 20 + 10 = 130.5, cut to 130.
  caster->baseAtt[EAID_skill_addMPdamage] = 5;
  EXPECT_EQ(SkillOf(*caster)->GetDamage(target.get(), 100).Damage, 130);
}

// The shipped poison hunter (208: +30% against a target bearing kind 17, as the poison 113
// is) and focus (217: +50% against the unit hit last); a fright (kind 53) of the test's own,
// since the shipped one (227) is endless and so never counts the round it needs (no content
// grants it).
TEST_F(DamageFormulaTest, StateBonusesFromTargetKindsTheLastTargetAndFright) {
  // Puts the table again with the test's own fright as record 4. Its time of 3 leaves room for the
  // round it must have run before it counts.
  PutShippedBuffsWith({{.id = 4, .kind = BuffType_jingxia, .time = 3}});
  ShippedBuff(208, BuffType_targetState_addDamage);
  ShippedBuff(217, BuffType_addDamage_lianxugongji);
  auto caster = Unit(1000, 100);
  auto target = Unit(100000);
  auto skill = SkillOf(*caster);
  caster->buffManager->AddBuff(208, nullptr, false);
  EXPECT_EQ(skill->GetDamage(target.get(), 100).Damage, 100) << "target not poisoned";
  target->buffManager->AddBuff(113, nullptr, false);
  EXPECT_EQ(skill->GetDamage(target.get(), 100).Damage, 130);
  caster->buffManager->AddBuff(217, nullptr, false);
  EXPECT_EQ(skill->GetDamage(target.get(), 100).Damage, 130) << "not the last unit hit yet";
  // Only a hit that is actually dealt makes the target the caster's last attacked unit; the
  // GetDamage calls above did not. From here focus adds its 50% to the 30%: 100 x 1.8 = 180.
  target->DecHp(Hit(1, caster), true, "");
  ASSERT_EQ(caster->lastAttackUnit.lock(), target);
  EXPECT_EQ(skill->GetDamage(target.get(), 100).Damage, 180);
  target->buffManager->AddBuff(4, nullptr, false);
  EXPECT_EQ(skill->GetDamage(target.get(), 100).Damage, 180) << "fright counts after one round";
  // Fright adds a further 100% to the same sum: 1 + 0.3 + 0.5 + 1 = 2.8, hence 280. The bonus
  // lasts for this round alone and is gone after the next update.
  target->buffManager->UpdateRound();
  EXPECT_EQ(skill->GetDamage(target.get(), 100).Damage, 280);
  target->buffManager->UpdateRound();
  EXPECT_EQ(skill->GetDamage(target.get(), 100).Damage, 180);
}

TEST_F(DamageFormulaTest, ExecutionThresholdsForBossesOthersAndTheTrial) {
  ShippedBuff(223, BuffType_taotai);
  struct Row {
    bool boss;
    int hpPercent;
    int map;
    bool executed;
  };
  // The limits are strict: a boss is executed below 5% and another unit below 10%, so exactly 5
  // and exactly 10 are spared. Map 400 turns execution off for both, while map 100 leaves it on.
  const Row rows[] = {
      {true, 4, 1, true},   {true, 5, 1, false},  {true, 6, 1, false},  {false, 9, 1, true},
      {false, 10, 1, false}, {false, 9, 400, false}, {true, 4, 400, false}, {false, 9, 100, true},
  };
  for (const Row& row : rows) {
    field.mapID = row.map;
    auto caster = Unit(1000, 100);
    caster->buffManager->AddBuff(223, nullptr, false);
    auto target = Unit(10000);
    target->bBoss = row.boss;  // the boss flag as the monster set-up gives it
    // Leaves hpPercent of the 10000 hit points, such as 400 for 4%. An execution then deals the
    // full 10000, not the 400 that are left.
    target->DecHp(Hit(10000 - 100 * row.hpPercent), true, "");
    DamageResult hit = SkillOf(*caster)->GetDamage(target.get(), 100);
    EXPECT_EQ(hit.Damage, row.executed ? 10000 : 100)
        << (row.boss ? "boss " : "unit ") << row.hpPercent << "% map " << row.map;
  }
}

// Execution replaces the amount but not the type. The 9500 hit leaves 5%, below the 10% limit of a
// unit that is no boss, and the seed's first roll is below the dodge of 60.
TEST_F(DamageFormulaTest, AnExecutedMissStaysAMiss) {
  ShippedBuff(223, BuffType_taotai);
  BattleFuncion::SetRandomSeed(SeedWhere([](const std::vector<int>& r) { return r[0] < 60; }));
  auto caster = Unit(1000, 100);
  caster->buffManager->AddBuff(223, nullptr, false);
  auto target = Unit(10000);
  target->baseAtt[EAID_Miss] = 60;
  target->DecHp(Hit(9500), true, "");
  DamageResult hit = SkillOf(*caster)->GetDamage(target.get(), 100);
  EXPECT_EQ(hit.Type, EDamageType::Miss);
  EXPECT_EQ(hit.Damage, 10000);
}


// Every chance of the formula over one seeded sequence, at 1 (a roll of 0 only), in the middle
// and past its cap: dodge (cap 60), crit (cap 80), double and triple basic attacks (no cap). A
// chance of 0 or less draws no roll.
TEST_F(DamageFormulaTest, EachChanceSucceedsOnTheRollsBelowItsValue) {
  enum Kind { kMiss, kCrit, kTwice, kThrice };
  struct Row {
    Kind kind;
    int value;
    int effective;  // the chance after its cap
  };
  const Row rows[] = {
      {kMiss, 1, 1},    {kMiss, 37, 37},    {kMiss, 61, 60},   {kMiss, 0, 0},     {kCrit, 1, 1},
      {kCrit, 37, 37},  {kCrit, 81, 80},    {kCrit, -4, 0},    {kTwice, 1, 1},    {kTwice, 37, 37},
      {kTwice, 100, 100}, {kThrice, 1, 1},  {kThrice, 37, 37}, {kThrice, 100, 100},
  };
  const uint32_t seed = 31337;
  const std::vector<int> rolls = Rolls(seed, 303);
  for (const Row& row : rows) {
    // Each row replays the same rolls from the start. One attribute is set per row, so a call
    // draws at most one roll and stays in step with the list.
    BattleFuncion::SetRandomSeed(seed);
    auto caster = Unit(1000, 100);
    auto target = Unit();
    switch (row.kind) {
      case kMiss: target->baseAtt[EAID_Miss] = row.value; break;
      case kCrit: caster->baseAtt[EAID_Crit] = row.value; break;
      case kTwice: caster->baseAtt[EAID_normalskill_2damage] = row.value; break;
      case kThrice: caster->baseAtt[EAID_normalskill_3damage] = row.value; break;
    }
    // A basic attack, since skills never double or triple; dodge and crit work for it as well.
    auto skill = SkillOf(*caster, true);
    int hits = 0, expected = 0;
    for (int roll : rolls) {
      const DamageResult r = skill->GetDamage(target.get(), 100);
      // A double or triple is recognised by its amount, 201 or 301 from 100.5, while a miss or
      // crit is recognised by its type.
      const bool effect = row.kind == kMiss    ? r.Type == EDamageType::Miss
                          : row.kind == kCrit  ? r.Type == EDamageType::Crit
                          : row.kind == kTwice ? r.Damage == 201
                                               : r.Damage == 301;
      hits += effect;
      expected += roll < row.effective;
      // One call is enough here: had it drawn a roll, the generator would no longer stand at the
      // seed's first draw.
      if (row.effective == 0) break;
    }
    if (row.effective == 0) {
      EXPECT_EQ(hits, 0);
      EXPECT_EQ(NextDraw(), FirstDrawOf(seed)) << "no roll for a chance of " << row.value;
    } else {
      EXPECT_EQ(hits, expected) << "kind " << row.kind << " chance " << row.value;
    }
  }
}

// Damage from the caster's mana at its smallest value: 1 percent of the current mana.
TEST_F(DamageFormulaTest, OnePercentOfManaAdds) {
  for (int slot : {EAID_skill_addMPdamage, EAID_skill_addHPdamage}) {
    // A new caster for each slot, so the two attributes do not add up. 1% of the current 900 is 9,
    // and 109.5 is cut to 109; 1% of the maximum of 1000 would give 110.
    auto caster = Unit(10000, 100);
    caster->baseAtt[EAID_MaxMP] = 1000;
    caster->IncMP(900, nullptr);
    caster->baseAtt[slot] = 1;
    auto target = Unit();
    EXPECT_EQ(SkillOf(*caster)->GetDamage(target.get(), 100).Damage, 109) << "100.5 + 9, slot " << slot;
  }
}

}  // namespace
}  // namespace battletest
