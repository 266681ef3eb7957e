// The hit intake, healing and bars of launched units: the rolls that decide a hit at their
// boundaries, the attacker's reactions to a critical hit, life steal and thorns with their caps,
// and what the bars and floating texts show. The hero gets its attributes and status effects from
// its own passives, perks are picked; hits are the DamageResults the skills hand to DecHp.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleSkillManager.h"
#include "battle/Battlelogic.h"
#include "battle/DamageResult.h"
#include "battle/UnitView.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/EBuffType.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "tests/src/battle/LaunchedBattle.h"

namespace {

using battletest::FellByHit;
using battletest::PerkRecord;
using battletest::SeedRolling;

// The content's status effects the hero's passives grant: the transfer, the basic attack's
// infliction (30% of 107), any hit's infliction (20% of 113), the critical hit's own effect (114)
// and the critical basic attack's cooldown; and the effects they pass on.
constexpr int kTransfer = 224, kOnBasic = 210, kOnAny = 213, kOnCrit = 206, kCritCd = 218;
constexpr int kGivenOnBasic = 107, kGivenOnAny = 113, kGivenOnCrit = 114;

class Combatant : public battletest::LaunchedBattle {
 protected:
  void SetUp() override {
    LaunchedBattle::SetUp();
    for (int id : {kTransfer, kOnBasic, kOnAny, kOnCrit, kCritCd, kGivenOnBasic, kGivenOnCrit}) shippedBuffs_.push_back(id);
  }
  // A hit of the unit's skill: its basic attack (the last of its list) or its first skill.
  static DamageResult HitOf(const std::shared_ptr<BUnitbase>& attacker, int damage, bool basic,
                            EDamageType type = EDamageType::Normal) {
    DamageResult hit;
    hit.Type = type;
    hit.Damage = damage;
    hit.AttackUnit = attacker;
    hit.skill = basic ? attacker->skillManager->SkillList.back() : attacker->skillManager->SkillList.front();
    return hit;
  }
};

// ---- Rolls ----

// Each chance is one roll of 0 to 100: damage into healing and the inflictions below their value
// (p of 101; 30 and 20 in the content's records), the transfer at 9 or less, the heroes'
// hit-into-one perk at 5 or less.
TEST_F(Combatant, EachRollDecidesAtItsBoundary) {
  enum class Rule { DamageIntoHealing, Transfer, OnBasicAttack, OnAnySkill, HitIntoOne };
  struct Row {
    Rule rule;
    int chance, roll;
    bool acts;
  };
  const Row rows[] = {
      {Rule::DamageIntoHealing, 30, 29, true}, {Rule::DamageIntoHealing, 30, 30, false},
      {Rule::DamageIntoHealing, 0, 0, false},  {Rule::Transfer, 0, 9, true},
      {Rule::Transfer, 0, 10, false},          {Rule::OnBasicAttack, 30, 29, true},
      {Rule::OnBasicAttack, 30, 30, false},    {Rule::OnAnySkill, 20, 19, true},
      {Rule::OnAnySkill, 20, 20, false},       {Rule::HitIntoOne, 0, 5, true},
      {Rule::HitIntoOne, 0, 6, false},
  };
  Perks({PerkRecord(21, BattleField::EBST_dechp_change1)});
  for (const Row& r : rows) {
    SCOPED_TRACE("rule " + std::to_string(static_cast<int>(r.rule)) + " roll " + std::to_string(r.roll));
    skills_.resize(5);
    switch (r.rule) {
      case Rule::DamageIntoHealing: Passive(701, 100, EAID_shanghai_changeHP, r.chance); break;
      case Rule::Transfer: Passive(701, 3, kTransfer); break;
      case Rule::OnBasicAttack: Passive(701, 3, kOnBasic); break;
      case Rule::OnAnySkill: Passive(701, 3, kOnAny); break;
      case Rule::HitIntoOne: break;  // the perk, picked below
    }
    Hero(r.rule == Rule::HitIntoOne ? std::vector<int32_t>{} : std::vector<int32_t>{701});
    Launch(1);
    if (r.rule == Rule::HitIntoOne) BattleSkillManager::Instance().AddBattleSkill(21);
    auto hero = Hero1();
    auto monster = At(0);
    RecordingUnitView* shown = Record(*hero);
    BattleFuncion::SetRandomSeed(SeedRolling(r.roll));
    switch (r.rule) {
      case Rule::DamageIntoHealing:
        hero->DecHp(HitOf(monster, 50, true), true, "");
        EXPECT_EQ(hero->HP(), r.acts ? 200 : 150);
        break;
      case Rule::Transfer: {
        hero->DecHp(HitOf(monster, 50, true), true, "");
        // The hit lands whole on one hero of the party: a friend drawn (the carrier among them)
        // when the transfer acts, else the carrier.
        int total = 0, struck = 0;
        for (const auto& ally : Logic().HeroList) {
          total += ally->HP();
          struck += ally->HP() == 150 ? 1 : 0;
        }
        EXPECT_EQ(total, 4 * 200 - 50);
        EXPECT_EQ(struck, 1);
        if (!r.acts) {
          EXPECT_EQ(hero->HP(), 150);
        }
        EXPECT_EQ(shown->LinesStartingWith("text 转移").empty(), !r.acts);
        break;
      }
      case Rule::OnBasicAttack:
      case Rule::OnAnySkill: {
        const bool basic = r.rule == Rule::OnBasicAttack;
        At(0)->DecHp(HitOf(hero, 1, basic), true, "");
        EXPECT_EQ(At(0)->buffManager->BHaveBuffByID(basic ? kGivenOnBasic : kGivenOnAny), r.acts);
        if (r.acts) {
          EXPECT_EQ(At(0)->buffManager->List().front()->Adder(), hero);
        }
        break;
      }
      case Rule::HitIntoOne:
        hero->DecHp(HitOf(monster, 50, true), true, "");
        EXPECT_EQ(hero->HP(), r.acts ? 199 : 150);
        break;
    }
  }
  // The transfer's friend is drawn from the whole party: over seeds whose transfer acts, the hit
  // lands on more than one hero, the carrier's companions among them.
  skills_.resize(5);
  Passive(701, 3, kTransfer);
  Hero({701});
  std::set<size_t> struck;
  for (uint32_t seed = 1; seed < 2000 && struck.size() < 2; ++seed) {
    if (battletest::Rolls(seed, 1)[0] > 9) continue;
    Launch(1);
    BattleFuncion::SetRandomSeed(seed);
    Hero1()->DecHp(HitOf(At(0), 50, true), true, "");
    for (size_t i = 0; i < Logic().HeroList.size(); ++i) {
      if (Logic().HeroList[i]->HP() < 200) struck.insert(i);
    }
  }
  EXPECT_GE(struck.size(), 2u);
}

TEST_F(Combatant, TheBasicAttackInflictionNeedsABasicAttackAndAHitThatAllowsIt) {
  // Each hit meets a roll of 0, which passes the infliction's chance.
  struct Row {
    bool basic, breturn;
    EDamageType type;
    bool inflicted;
  };
  Passive(701, 3, kOnBasic);
  for (const Row& r : {Row{true, true, EDamageType::Normal, true}, Row{true, true, EDamageType::Crit, true},
                       Row{false, true, EDamageType::Normal, false}, Row{true, false, EDamageType::Normal, false}}) {
    SCOPED_TRACE(std::string(r.basic ? "basic" : "special") + (r.breturn ? "" : ", no attacker effects"));
    Hero({701});
    Launch(1);
    auto hero = Hero1();
    BattleFuncion::SetRandomSeed(SeedRolling(0));
    At(0)->DecHp(HitOf(hero, 1, r.basic, r.type), r.breturn, "");
    EXPECT_EQ(At(0)->buffManager->BHaveBuffByID(kGivenOnBasic), r.inflicted);
  }
}

// ---- Critical hits ----

// On its critical hit the attacker receives its critical infliction's effect and heals by the
// critical-heal perk (level x value, with the heal bonus); a critical basic attack also shortens
// its first skill.
TEST_F(Combatant, ACriticalHitsReactionsOnTheAttacker) {
  Perks({PerkRecord(19, BattleField::EBST_crit_addhp, 0, 50)});
  Passive(701, 3, kOnCrit);
  Passive(702, 3, kCritCd);
  Passive(703, 100, EAID_HealADD_pct, 1);  // the perk's heal takes the heal bonus: 100 gives 101
  struct Row {
    EDamageType type;
    bool basic;
    int heal, cooldown;
    bool given;
  };
  for (const Row& r : {Row{EDamageType::Crit, true, 101, battletest::kCooldown - 1, true},
                       Row{EDamageType::Crit, false, 101, battletest::kCooldown, true},
                       Row{EDamageType::Normal, true, 0, battletest::kCooldown, false}}) {
    SCOPED_TRACE(std::string(r.type == EDamageType::Crit ? "crit" : "normal") + (r.basic ? " basic" : " special"));
    Hero({701, 702, 703});
    Launch(1);
    for (int i = 0; i < 2; ++i) BattleSkillManager::Instance().AddBattleSkill(19);
    auto hero = Hero1();
    hero->DecHp(HitOf(At(0), 150, true), true, "");
    ASSERT_EQ(hero->HP(), 50);
    At(3)->DecHp(HitOf(hero, 10, r.basic, r.type), true, "");
    EXPECT_EQ(hero->HP(), 50 + r.heal);
    EXPECT_EQ(hero->skillManager->SkillList.front()->currentCD, r.cooldown);
    EXPECT_EQ(hero->buffManager->BHaveBuffByID(kGivenOnCrit), r.given);
  }
}

// ---- Life steal and thorns ----

// Life steal heals the attacker d x min(value, 100) / 100 without the heal bonus; thorns hit the
// attacker for the same share of d; d is the whole hit, also beyond the hit points left.
TEST_F(Combatant, LifeStealAndThornsTakeTheirShareOfTheHitUpToAll) {
  struct Row {
    int percent, hit;
    int share;
  };
  const Row rows[] = {{1, 100, 1}, {33, 100, 33}, {10, 25, 2}, {100, 90, 90}, {150, 100, 100}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.percent) + "% of " + std::to_string(r.hit));
    // Life steal: the damaged hero hits a monster of the twentieth stage (525 hit points).
    skills_.resize(5);
    Passive(701, 100, EAID_xixue, r.percent);
    Passive(702, 100, EAID_HealADD_pct, 50);
    Hero({701, 702});
    Launch(1);
    Logic().currentStage = 20;
    Logic().CreateEnemy();
    auto hero = Hero1();
    hero->DecHp(HitOf(At(3), 150, true), true, "");
    RecordingUnitView* shown = Record(*hero);
    At(3)->DecHp(HitOf(hero, r.hit, true), true, "");
    EXPECT_EQ(hero->HP(), 50 + r.share);
    EXPECT_EQ(shown->LinesStartingWith("text +"),
              std::vector<std::string>{"text +" + std::to_string(r.share) + " AddHp"});
    // Thorns: the monster that hits the hero takes the share.
    skills_.resize(5);
    Passive(701, 100, EAID_fantan, r.percent);
    Hero({701});
    Launch(1);
    Logic().currentStage = 20;
    Logic().CreateEnemy();
    auto monster = At(3);
    ASSERT_EQ(monster->HP(), 525);
    Hero1()->DecHp(HitOf(monster, r.hit, true), true, "");
    EXPECT_EQ(monster->HP(), 525 - r.share);
  }
}

// ---- Bars ----

// After a hit a monster's bar shows its share and its hit points, its mana only where its bar has
// a mana part; a hero's bar shows both.
TEST_F(Combatant, BarsShowWhatAHitLeft) {
  Hero({});
  for (bool manaBar : {true, false}) {
    Launch(1);
    auto monster = At(0);  // 60 hit points in the front row
    auto view = std::make_unique<RecordingUnitView>(manaBar);
    RecordingUnitView* shown = view.get();
    monster->SetView(std::move(view));
    monster->DecHp(HitOf(Hero1(), 15, true), true, "");
    std::vector<std::string> bars = {"hp 0.75 45"};
    if (manaBar) bars.push_back("mp 1 10000");
    EXPECT_EQ(shown->LinesStartingWith("hp "), std::vector<std::string>{bars.front()});
    EXPECT_EQ(shown->LinesStartingWith("mp ").size(), manaBar ? 1u : 0u);
    if (manaBar) {
      EXPECT_EQ(shown->LinesStartingWith("mp "), std::vector<std::string>{bars.back()});
    }
  }
  auto hero = Hero1();
  auto view = std::make_unique<RecordingUnitView>(false);
  RecordingUnitView* shown = view.get();
  hero->SetView(std::move(view));
  hero->DecHp(HitOf(At(0), 50, true), true, "");
  EXPECT_EQ(shown->LinesStartingWith("hp "), std::vector<std::string>{"hp 0.75 150"});
  EXPECT_EQ(shown->LinesStartingWith("mp "), std::vector<std::string>{"mp 1 10"});
}

// A mana gain refreshes the bar: at the next stage's start, with a perk taken after the first
// stage that raised the maximum mana by 90, the hero's 10 mana rise by 40% of 100.
TEST_F(Combatant, TheBarShowsTheManaTheNextStageGives) {
  BattleSkillConfig mana = PerkRecord(1, EBattleSkillType_heroatt, EAID_MaxMP, 90);
  mana.__set_Show_type(1);
  Perks({mana});
  Hero({});
  Launch(1);
  auto hero = Hero1();
  for (const auto& monster : std::vector(Logic().EnemyList)) FellByHit(*monster, hero);
  RecordingUnitView* shown = Record(*hero);
  for (int i = 0; i < 400 && !(Logic().currentStage == 2 && Logic().battleState == EBattleState_Start); ++i) {
    Frames(1);
  }
  ASSERT_EQ(Logic().currentStage, 2);
  ASSERT_EQ(Logic().battleState, EBattleState_Start);
  EXPECT_EQ(hero->MaxMP(), 100);
  EXPECT_EQ(hero->MP(), 50);
  const auto bars = shown->LinesStartingWith("mp ");
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back(), "mp 0.5 50");
  EXPECT_EQ(shown->LinesStartingWith("text +40 MP").size(), 1u);
}

// A status effect naming an attribute outside the table changes nothing; a hero whose record
// has no mana shows an empty mana bar.
TEST_F(Combatant, AttributesOutsideTheTableAndAnEmptyManaPool) {
  buffs_.push_back({.id = 770, .kind = BuffType_Attribute, .attIds = {EAID_max, EAID_Attack}, .atts = {7, 3}});
  Passive(701, 3, 770);
  Hero({701});
  Launch(1);
  auto hero = Hero1();
  ASSERT_TRUE(hero->buffManager->BHaveBuffByID(770));
  EXPECT_EQ(hero->Attack(), 43) << "only the attack entry counts";
  EXPECT_EQ(hero->TempAddAttack, 0);
  EXPECT_EQ(hero->GetAtt(EAID_max), 0);

  HeroConfigTable heroes;
  heroes.Data = {battletest::Hero(1, {battletest::kActive})};
  heroes.Data[0].__set_Att_value({200, 0, 40});
  battletest::Put(ETXT_NAME::HeroConfig, heroes);
  GameData::Instance().HeroDataList = {std::make_shared<HeroData>(1)};
  Launch(1);
  hero = Hero1();
  ASSERT_EQ(hero->MaxMP(), 0);
  RecordingUnitView* shown = Record(*hero);
  hero->DecHp(HitOf(At(0), 50, true), true, "");
  EXPECT_EQ(shown->LinesStartingWith("mp "), std::vector<std::string>{"mp 0 0"});
}

}  // namespace
