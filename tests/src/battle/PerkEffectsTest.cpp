// The perks of the shipped table on the controller's unit lists: the side tables built at a stage
// start, the stage-start and round-start effects by round, and the perk taken at once.

#include <gtest/gtest.h>

#include <set>

#include "ShippedTables.h"
#include "battle/BUnitbase.h"
#include "battle/BattleSkillManager.h"
#include "battle/DamageResult.h"
#include "battle/Battlelogic.h"
#include "battle/EAttID.h"
#include "battle/UnitView.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "engine/testing/TestBed.h"

namespace {

class PerkEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    BattleFuncion::SetRandomSeed(1);
    battletables::LoadShipped("BattleSkillConfig", ETXT_NAME::BattleSkillConfig);
    battletables::LoadShipped("BuffConfig", ETXT_NAME::BuffConfig);
    battletables::LoadShipped("LanguageConfig", ETXT_NAME::LanguageConfig);
    SkillConfigTable skills;
    SkillConfig record;
    record.Id = 500;
    record.__set_Cd(5);
    record.__set_Cast_type(1);
    record.__set_Cast_target_type(4);
    record.__set_Skill_type({});
    skills.Data = {record};
    DataManager::Instance().ParseTable(ETXT_NAME::SkillConfig, Communication::ThriftSerialize::Serialize(&skills));
  }
  void TearDown() override { ResetSingletonsForTesting(); }

  // A unit on the controller's lists of maxHp, brought down to hp by a hit (0: felled by it).
  static std::shared_ptr<BUnitbase> Add(EUnitType type, int maxHp, int hp) {
    auto unit = std::make_shared<BUnitbase>();
    unit->unitType = type;
    unit->baseAtt[EAID_MaxHP] = maxHp;
    unit->baseAtt[EAID_Attack] = 100;
    unit->SetHP(maxHp);  // at full health, as every unit starts
    DamageResult hit;
    hit.Damage = maxHp - hp;
    unit->DecHp(hit, true, "");
    EXPECT_EQ(unit->HP(), hp);
    EXPECT_EQ(unit->BDie(), hp == 0);
    (type == EUnitType::Hero ? Battlelogic::Instance().HeroList : Battlelogic::Instance().EnemyList).push_back(unit);
    return unit;
  }
  // Takes the shipped perk `id` `level` times, after checking its type.
  static void Take(int id, int type, int level) {
    auto record = DataManager::Instance().GetBattleSkillConfig(id);
    ASSERT_TRUE(record) << "perk " << id;
    ASSERT_EQ(record->Type, type) << "perk " << id;
    for (int i = 0; i < level; ++i) BattleSkillManager::Instance().AddBattleSkill(id);
  }

  engine::testing::TestBed bed;
};

// The round-start effects, one row a perk, level and round: the hero side table, the heals of
// the living heroes (a dead hero stays dead), the attack of the stage, the first skill's
// cooldown and the hits on the enemies. Party: a living hero at 500 of 1000 HP and a dead one;
// enemies: two living (one at 1 HP) and a dead one.
TEST_F(PerkEffectsTest, RoundEffectsActOnTheirRounds) {
  struct Row {
    int perk;
    int type;
    int level;
    int round;
    int slot = 0;          // heroAtt slot that changes
    int slotDelta = 0;
    int heal = 0;          // HP gained by the living hero
    int tempAttack = 0;    // TempAddAttack gained by each hero
    bool cdCleared = false;
    int hitMin = 0, hitMax = 0;  // HP each enemy loses (the dead one shows its number only)
  };
  const Row rows[] = {
      {9, EBST_round_addAtt, 2, 1, EAID_AddAttack_num, 2},
      {9, EBST_round_addAtt, 1, 5, EAID_AddAttack_num, 1},
      {10, EBST_round3_addAtt, 1, 1, EAID_Crit, 10},
      {10, EBST_round3_addAtt, 2, 1, EAID_Crit, 20},
      {10, EBST_round3_addAtt, 1, 2, EAID_Crit, 0},
      {10, EBST_round3_addAtt, 1, 3, EAID_Crit, 0},
      {10, EBST_round3_addAtt, 1, 4, EAID_Crit, -10},
      {10, EBST_round3_addAtt, 1, 5, EAID_Crit, 0},
      {12, EBST_roundstart_addhp_round2, 1, 3, 0, 0, 6},
      {12, EBST_roundstart_addhp_round2, 2, 1, 0, 0, 4},
      {23, EBST_roundaddhp_enemynum, 1, 2, 0, 0, 6},   // 2 enemies above 0 HP x 3
      {23, EBST_roundaddhp_enemynum, 2, 1, 0, 0, 12},
      {30, EBST_addhp_round8, 1, 8, 0, 0, 200},
      {30, EBST_addhp_round8, 1, 7, 0, 0, 0},
      {30, EBST_addhp_round8, 1, 9, 0, 0, 0},
      {31, EBST_cleancd_round8, 1, 8, 0, 0, 0, 0, true},
      {31, EBST_cleancd_round8, 1, 7},
      {32, EBST_addattack_round8, 2, 8, 0, 0, 0, 20},
      {32, EBST_addattack_round8, 1, 9},
      {20, EBST_battlestart_damage, 1, 1, 0, 0, 0, 0, false, 10, 30},
      {20, EBST_battlestart_damage, 2, 1, 0, 0, 0, 0, false, 20, 60},
      {20, EBST_battlestart_damage, 1, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("perk " + std::to_string(row.perk) + " level " + std::to_string(row.level) + " round " +
                 std::to_string(row.round));
    // A new run.
    Battlelogic::Instance().HeroList.clear();
    Battlelogic::Instance().EnemyList.clear();
    BattleSkillManager::Instance().Clear();
    auto hero = Add(EUnitType::Hero, 1000, 500);
    auto dead = Add(EUnitType::Hero, 1000, 0);
    auto view = std::make_unique<RecordingUnitView>();
    RecordingUnitView* heroView = view.get();
    hero->SetView(std::move(view));
    auto enemy = Add(EUnitType::Monster, 10000, 10000);
    auto weak = Add(EUnitType::Monster, 10000, 1);
    auto gone = Add(EUnitType::Monster, 10000, 0);
    for (auto& h : {hero, dead}) h->skillManager->AddSKill(500);
    Take(row.perk, row.type, row.level);
    auto& perks = BattleSkillManager::Instance();
    perks.init();
    const auto before = perks.heroAtt;
    Battlelogic::Instance().RoundNum = row.round;
    perks.RoundEffect();
    for (int slot = 0; slot < EAID_max; ++slot) {
      EXPECT_EQ(perks.heroAtt[static_cast<size_t>(slot)] - before[static_cast<size_t>(slot)], slot == row.slot ? row.slotDelta : 0)
          << "slot " << slot;
    }
    EXPECT_EQ(hero->HP() - 500, row.heal);
    EXPECT_EQ(dead->HP(), 0);
    EXPECT_EQ(hero->TempAddAttack, row.tempAttack);
    EXPECT_EQ(dead->TempAddAttack, row.tempAttack);
    for (auto& h : {hero, dead}) EXPECT_EQ(h->skillManager->SkillList[0]->currentCD, row.cdCleared ? 0 : 5);
    const int loss = 10000 - enemy->HP();
    EXPECT_GE(loss, row.hitMin);
    EXPECT_LE(loss, row.hitMax);
    if (row.level == 2) {
      EXPECT_EQ(loss % 2, 0) << "the roll times the level";
    }
    EXPECT_EQ(weak->HP(), row.hitMax > 0 ? 0 : 1);
    EXPECT_EQ(gone->HP(), 0);
    if (row.tempAttack > 0) {
      EXPECT_EQ(heroView->LinesStartingWith("text 攻击"), std::vector<std::string>{"text 攻击+" + std::to_string(row.tempAttack) + " AddHp"});
    }
  }
}

// The rolled hits of the first round reach both ends of their range, one roll per enemy.
TEST_F(PerkEffectsTest, TheFirstRoundHitsRollEachEnemyOverTheWholeRange) {
  Take(20, EBST_battlestart_damage, 1);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    Battlelogic::Instance().EnemyList.clear();
    auto a = Add(EUnitType::Monster, 1000, 1000);
    auto b = Add(EUnitType::Monster, 1000, 1000);
    BattleFuncion::SetRandomSeed(100 + i);
    const int first = BattleFuncion::GetRandom(10, 30);
    const int second = BattleFuncion::GetRandom(10, 30);
    BattleFuncion::SetRandomSeed(100 + i);
    Battlelogic::Instance().RoundNum = 1;
    BattleSkillManager::Instance().RoundEffect();
    EXPECT_EQ(1000 - a->HP(), first);
    EXPECT_EQ(1000 - b->HP(), second);
    seen.insert(first);
    seen.insert(second);
  }
  EXPECT_TRUE(seen.count(10) && seen.count(30));
}

// The stage-start effects: attack by current HP in hundreds (the level does not count, a dead
// hero gains nothing), and effect 113 on every unit of the enemy list, dead ones too, without an
// adder.
TEST_F(PerkEffectsTest, StageStartEffectsGiveAttackByHpAndPoisonEveryEnemy) {
  auto hero = Add(EUnitType::Hero, 1000, 550);
  auto low = Add(EUnitType::Hero, 1000, 99);
  auto dead = Add(EUnitType::Hero, 1000, 0);
  auto enemy = Add(EUnitType::Monster, 1000, 1000);
  auto gone = Add(EUnitType::Monster, 1000, 0);
  BattleSkillManager::Instance().BattleStartEffect();
  EXPECT_EQ(hero->TempAddAttack, 0) << "no perk, nothing";
  EXPECT_TRUE(enemy->buffManager->List().empty());
  Take(11, EBST_hp100_addattack, 2);
  Take(26, EBST_battlestart_zhongdu, 1);
  BattleSkillManager::Instance().BattleStartEffect();
  EXPECT_EQ(hero->TempAddAttack, 2 * 5);
  EXPECT_EQ(low->TempAddAttack, 0);
  EXPECT_EQ(dead->TempAddAttack, 0);
  for (auto& e : {enemy, gone}) {
    ASSERT_EQ(e->buffManager->List().size(), 1u);
    EXPECT_EQ(e->buffManager->List()[0]->BuffID, 113);
    EXPECT_EQ(e->buffManager->List()[0]->Adder(), nullptr);
  }
  EXPECT_TRUE(hero->buffManager->List().empty());
}

// Taking a perk: a new one at level 1, again one level more; type 24 heals every living hero
// trunc(MaxHp x 1% x 30) with the heal bonus at once and is never held.
TEST_F(PerkEffectsTest, TakingAPerkAddsALevelOrHealsAtOnce) {
  auto hero = Add(EUnitType::Hero, 1000, 100);
  auto bonus = Add(EUnitType::Hero, 1000, 100);
  bonus->baseAtt[EAID_HealADD_pct] = 50;
  auto dead = Add(EUnitType::Hero, 1000, 0);
  auto& perks = BattleSkillManager::Instance();
  Take(15, EBST_addcurrentHP, 1);
  EXPECT_TRUE(perks.BattleSkillList.empty());
  EXPECT_EQ(perks.GetBattleSkillNum(15), 0);
  EXPECT_EQ(hero->HP(), 100 + 300);
  EXPECT_EQ(bonus->HP(), 100 + 450) << "300, then +50%";
  EXPECT_EQ(dead->HP(), 0);
  Take(9, EBST_round_addAtt, 1);
  Take(16, EBattleSkillType_heroatt, 1);
  Take(9, EBST_round_addAtt, 2);
  ASSERT_EQ(perks.BattleSkillList.size(), 2u);
  EXPECT_EQ(perks.BattleSkillList[0]->ID, 9) << "in order of the first pick";
  EXPECT_EQ(perks.GetBattleSkillNum(9), 3);
  EXPECT_EQ(perks.GetBattleSkillNum(16), 1);
  EXPECT_EQ(perks.GetBattleSkillNum(17), 0);
}

// The side tables: every held perk of type 1 into heroAtt and of type 2 into enemyAtt, level
// times each entry; other types add nothing; each build starts from zero.
TEST_F(PerkEffectsTest, SideTablesAddEveryEntryOfTheAttributePerksOnly) {
  auto& perks = BattleSkillManager::Instance();
  Take(16, EBattleSkillType_heroatt, 2);   // attack +4
  Take(33, EBattleSkillType_heroatt, 1);   // slots 8 and 12: +8, +10
  Take(28, EBattleSkillType_heroatt, 1);   // slot 10 +3
  Take(17, EBattleSkillType_enemyatt, 3);  // slot 15 +5
  Take(9, EBST_round_addAtt, 1);           // slot 16, by round only
  Take(10, EBST_round3_addAtt, 1);         // slot 5, by round only
  perks.heroAtt.fill(7);
  perks.enemyAtt.fill(7);
  perks.init();
  std::array<int, EAID_max> hero{};
  hero[EAID_Attack] = 2 * 4;
  hero[EAID_DamageDec_pct] = 3;
  hero[EAID_DamageAdd_pct] = 8;
  hero[EAID_bossAddDamagepct] = 10;
  std::array<int, EAID_max> enemy{};
  enemy[EAID_AddAttack_pct] = 3 * 5;
  EXPECT_EQ(perks.heroAtt, hero);
  EXPECT_EQ(perks.enemyAtt, enemy);
  // The lookups by type: the first held, or all held.
  ASSERT_TRUE(perks.GetBattleSkillItem(EBattleSkillType_heroatt));
  EXPECT_EQ(perks.GetBattleSkillItem(EBattleSkillType_heroatt)->ID, 16);
  EXPECT_EQ(perks.GetBattleSkillItemList(EBattleSkillType_heroatt).size(), 3u);
  EXPECT_EQ(perks.GetBattleSkillItemList(EBattleSkillType_enemyatt).size(), 1u);
  EXPECT_TRUE(perks.GetBattleSkillItemList(EBST_crit_addhp).empty());
  EXPECT_EQ(perks.GetBattleSkillItem(EBST_crit_addhp), nullptr);
}

}  // namespace
