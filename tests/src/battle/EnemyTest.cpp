// Monsters in a launched battle: what a kill gives its killer (heal, perks, status-effect kinds),
// what it drops, the records of the other modes left over from an earlier run, and the set-up
// that depends on the monster's record. Every battle is launched through the controller; heroes
// get their attributes and status effects from their own passive skills, perks are picked as the
// perk screen picks them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleSkillManager.h"
#include "battle/Battlelogic.h"
#include "battle/DamageResult.h"
#include "battle/Enemy.h"
#include "battle/UnitView.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/Buff.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/SkillManager.h"
#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "data/save/BossData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/testing/TestBed.h"
#include "tests/src/battle/LaunchedBattle.h"

namespace {

using battletest::kActive;
using battletest::kCdClear;
using battletest::kCdMinusOne;
using battletest::kCooldown;
using battletest::kGoldDrop;
using battletest::kPoison;
using battletest::kPoisonAll;
using battletest::FellByHit;
using battletest::PerkRecord;
using battletest::SeedRolling;

class Kills : public battletest::LaunchedBattle {};

// ---- The killer's heal ----

// int(MaxHp x value x 0.01) on a kill, without the heal bonus, held at MaxHp; nothing for a
// value of 0 or less.
TEST_F(Kills, TheKillHealIsAPercentOfMaximumHitPointsWithoutTheHealBonus) {
  struct Row {
    int pct, hpBefore, hpAfter;
  };
  const Row rows[] = {
      {10, 100, 120}, {1, 100, 102}, {33, 100, 166}, {10, 190, 200},  // held at 200
      {0, 100, 100},  {-10, 100, 100},                                 // a negative value is no heal
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("kill heal " + std::to_string(r.pct) + "% from " + std::to_string(r.hpBefore));
    skills_.resize(5);
    Passive(701, 100, EAID_kill_addselfHP, r.pct);
    Passive(702, 100, EAID_HealADD_pct, 50);  // heals that allow the bonus would give half more
    Hero({701, 702});
    Launch(1);
    auto hero = Hero1();
    ASSERT_EQ(hero->MaxHp(), 200);
    ASSERT_EQ(hero->GetAtt(EAID_kill_addselfHP), r.pct);
    DamageResult bite;
    bite.Damage = 200 - r.hpBefore;
    bite.AttackUnit = At(0);
    if (bite.Damage > 0) hero->DecHp(bite, true, "");
    ASSERT_EQ(hero->HP(), r.hpBefore);
    FellByHit(*At(3), hero);
    EXPECT_EQ(hero->HP(), r.hpAfter);
  }
}

// ---- Kill perks ----

// Every held perk of the kill-attribute type adds level x value to its attribute, with the
// attribute's name, "+" and the amount above the killer; an entry outside the attribute table,
// or the empty entry 0, gives and shows nothing.
TEST_F(Kills, KillAttributePerksAddLevelTimesValueToTheirAttribute) {
  struct Row {
    int attribute, value, level;
    int gain;           // on GetAtt(attribute), where the attribute is in the table
    const char* text;   // "" for none
  };
  const Row rows[] = {
      {EAID_Attack, 2, 1, 2, "att3+2"},
      {EAID_Attack, 2, 3, 6, "att3+6"},
      {EAID_MaxHP, 7, 2, 14, "att1+14"},  // the lowest id in the table
      {EAID_restoreMP_addpct, 4, 1, 4, "att30+4"},
      {34, 5, 1, 5, "+5"},                // the last slot, no name
      {0, 5, 1, 0, ""},                   // the empty entry
      {EAID_max, 5, 1, 0, ""},            // outside the table
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("attribute " + std::to_string(r.attribute) + " level " + std::to_string(r.level));
    Perks({PerkRecord(6, EBST_kill_addatt, r.attribute, r.value)});
    Hero({});
    Launch(1);
    for (int i = 0; i < r.level; ++i) BattleSkillManager::Instance().AddBattleSkill(6);
    auto hero = Hero1();
    const int before = r.attribute < EAID_max ? hero->GetAtt(r.attribute) : 0;
    const auto addedBefore = hero->addAtt;
    RecordingUnitView* shown = Record(*hero);
    FellByHit(*At(3), hero);
    if (r.attribute < EAID_max) {
      EXPECT_EQ(hero->GetAtt(r.attribute) - before, r.gain);
    }
    if (r.gain == 0) {
      EXPECT_EQ(hero->addAtt, addedBefore);
    }
    const auto texts = shown->LinesStartingWith("text ");
    if (*r.text) {
      EXPECT_EQ(texts, std::vector<std::string>{std::string("text ") + r.text + " AddHp"});
    } else {
      EXPECT_TRUE(texts.empty()) << texts.front();
    }
  }
}

TEST_F(Kills, EveryKillAttributePerkActsButOnlyTheFirstRandomAttributePerk) {
  Perks({PerkRecord(6, EBST_kill_addatt, EAID_Attack, 2), PerkRecord(16, EBST_kill_addatt, EAID_Crit, 3),
         PerkRecord(23, EBST_killenemy_addrandomatt), PerkRecord(33, EBST_killenemy_addrandomatt)});
  Hero({});
  Launch(1);
  for (int id : {6, 16, 23, 33}) BattleSkillManager::Instance().AddBattleSkill(id);
  auto hero = Hero1();
  const int attack = hero->GetAtt(EAID_Attack), crit = hero->GetAtt(EAID_Crit);
  const int others = hero->GetAtt(EAID_MaxHP) + hero->GetAtt(EAID_Miss);
  FellByHit(*At(3), hero);
  // Both attribute perks, and one point of the random perks.
  EXPECT_EQ(hero->GetAtt(EAID_Attack) - attack + hero->GetAtt(EAID_Crit) - crit +
                hero->GetAtt(EAID_MaxHP) + hero->GetAtt(EAID_Miss) - others,
            2 + 3 + 1);
  EXPECT_GE(hero->GetAtt(EAID_Attack) - attack, 2);
  EXPECT_GE(hero->GetAtt(EAID_Crit) - crit, 3);
}

// One roll of 0 to 100: below 25 maximum hit points, below 50 attack, below 75 dodge, else
// the critical chance gains 1, with its name and "+1".
TEST_F(Kills, TheRandomKillAttributeFollowsItsRollAtEachBoundary) {
  struct Row {
    int roll, attribute;
  };
  const Row rows[] = {{0, EAID_MaxHP},  {24, EAID_MaxHP}, {25, EAID_Attack}, {49, EAID_Attack},
                      {50, EAID_Miss},  {74, EAID_Miss},  {75, EAID_Crit},   {100, EAID_Crit}};
  Perks({PerkRecord(23, EBST_killenemy_addrandomatt)});
  Hero({});
  for (const Row& r : rows) {
    SCOPED_TRACE("roll " + std::to_string(r.roll));
    Launch(1);
    BattleSkillManager::Instance().AddBattleSkill(23);
    auto hero = Hero1();
    const auto before = hero->addAtt;
    RecordingUnitView* shown = Record(*hero);
    BattleFuncion::SetRandomSeed(SeedRolling(r.roll));
    FellByHit(*At(3), hero);
    auto expected = before;
    expected[static_cast<size_t>(r.attribute)] += 1;
    EXPECT_EQ(hero->addAtt, expected);
    EXPECT_EQ(shown->LinesStartingWith("text "),
              std::vector<std::string>{"text att" + std::to_string(r.attribute) + "+1 AddHp"});
  }
}

// ---- Status-effect kinds that act on a kill ----

TEST_F(Kills, KillKindsClearOrShortenTheFirstSkillsCooldown) {
  struct Row {
    std::vector<int32_t> passives;
    int cooldownAfter;
  };
  Passive(711, 3, kCdClear);
  Passive(712, 3, kCdMinusOne);
  const Row rows[] = {{{}, kCooldown}, {{711}, 0}, {{712}, kCooldown - 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE("passives " + std::to_string(r.passives.size()) + " cooldown " + std::to_string(r.cooldownAfter));
    Hero(r.passives);
    Launch(1);
    auto hero = Hero1();
    ASSERT_GE(hero->skillManager->SkillList.size(), 2u);
    auto& first = *hero->skillManager->SkillList.front();
    ASSERT_EQ(first.currentCD, kCooldown);
    FellByHit(*At(3), hero);
    EXPECT_EQ(first.currentCD, r.cooldownAfter);
    EXPECT_EQ(hero->skillManager->SkillList.back()->currentCD, 0) << "the basic attack is left alone";
  }
}

TEST_F(Kills, APoisonKillPoisonsEveryLivingMonsterInTheKillersName) {
  Passive(713, 3, kPoisonAll);
  Hero({713});
  Launch(1);
  auto hero = Hero1();
  auto fallen = At(5);  // fallen to a status effect's damage: no killer
  DamageResult tick;
  tick.Type = EDamageType::Buff;
  tick.Damage = 1000000;
  fallen->DecHp(tick, false, "");
  ASSERT_TRUE(fallen->BDie());
  for (auto& e : Logic().EnemyList) EXPECT_FALSE(e->buffManager->BHaveBuffByID(kPoison));
  auto victim = At(3);
  FellByHit(*victim, hero);
  for (auto& e : Logic().EnemyList) {
    SCOPED_TRACE("place " + std::to_string(e->PosIndex));
    const bool living = e != victim && e != fallen;
    const auto poison = e->buffManager->GetBuffbyType(17);
    ASSERT_EQ(poison.size(), living ? 1u : 0u);
    if (living) {
      EXPECT_EQ(poison.front()->Adder(), hero);
    }
  }
  EXPECT_FALSE(hero->buffManager->BHaveBuffByID(kPoison));
}

// Its coins fly as the kill's own drops do, with no shown count (a third of the amount, at least 3).
TEST_F(Kills, AGoldKillDropsTheMonstersLevelPlusFiveMore) {
  struct Row {
    int stage;
    size_t coins;
  };
  Passive(714, 3, kGoldDrop);
  for (const Row& r : {Row{1, 3}, Row{14, 6}}) {
    int gold[2] = {0, 0};
    size_t flying[2] = {0, 0};
    int level = 0;
    for (int withKind = 0; withKind < 2; ++withKind) {
      Hero(withKind ? std::vector<int32_t>{714} : std::vector<int32_t>{});
      Launch(1);
      Logic().currentStage = r.stage;
      Logic().CreateEnemy();
      Frames(1);
      auto monster = At(3);
      level = monster->Level;
      BattleFuncion::SetRandomSeed(7);
      FellByHit(*monster, Hero1());
      flying[withKind] = Logic().pickups.Flying();
      gold[withKind] = GoldAfterArrival();
    }
    EXPECT_EQ(gold[1] - gold[0], level + 5) << "stage " << r.stage;
    EXPECT_EQ(flying[1] - flying[0], r.coins) << "stage " << r.stage;
  }
}

// ---- Where a kill gives nothing ----

TEST_F(Kills, NoKillRewardsWithoutAKillerOrInTheBossChallenge) {
  Perks({PerkRecord(6, EBST_kill_addatt, EAID_Attack, 2), PerkRecord(23, EBST_killenemy_addrandomatt)});
  skills_.resize(5);
  Passive(701, 100, EAID_kill_addselfHP, 50);
  Passive(711, 3, kCdClear);
  Hero({701, 711});
  // A kill by a status effect's damage still drops, and grants nothing.
  Launch(1);
  for (int id : {6, 23}) BattleSkillManager::Instance().AddBattleSkill(id);
  auto hero = Hero1();
  DamageResult bite;
  bite.Damage = 150;
  bite.AttackUnit = At(0);
  hero->DecHp(bite, true, "");
  const auto before = hero->addAtt;
  DamageResult tick;
  tick.Type = EDamageType::Buff;
  tick.Damage = 1000000;
  At(3)->DecHp(tick, false, "");
  ASSERT_TRUE(At(3)->BDie());
  EXPECT_EQ(hero->addAtt, before);
  EXPECT_EQ(hero->HP(), 50);
  EXPECT_EQ(hero->skillManager->SkillList.front()->currentCD, kCooldown);
  EXPECT_GT(GoldAfterArrival(), 0);
  EXPECT_GT(Logic().GetGutouNum(), 0);

  // The challenge's boss gives nothing, not even drops.
  ChallengeBoss();
  Launch(200);
  for (int id : {6, 23}) BattleSkillManager::Instance().AddBattleSkill(id);
  hero = Hero1();
  bite.AttackUnit = Logic().EnemyList.at(0);
  hero->DecHp(bite, true, "");
  const auto unchanged = hero->addAtt;
  FellByHit(*Logic().EnemyList.at(0), hero);
  EXPECT_EQ(hero->addAtt, unchanged);
  EXPECT_EQ(hero->HP(), 50);
  EXPECT_EQ(hero->skillManager->SkillList.front()->currentCD, kCooldown);
  EXPECT_EQ(GoldAfterArrival(), 0);
  EXPECT_EQ(Logic().GetGutouNum(), 0);
}

// ---- Records of other modes left from an earlier run ----

// The boss list and the slime list leave their record on the controller after their run; the
// next adventure map must not read them.
TEST_F(Kills, ALaterAdventureRunIgnoresTheLastChallengeAndSlimeRecords) {
  Hero({});
  auto boss = ChallengeBoss(kChallengeBoss, 0, 77);  // an earlier attempt left it 77 hit points
  auto slimes = SlimeHunt(1);
  struct Row {
    bool challengeLeft, slimesLeft;
  };
  for (const Row& r : {Row{true, false}, Row{false, true}, Row{true, true}}) {
    SCOPED_TRACE(std::string(r.challengeLeft ? "challenge " : "") + (r.slimesLeft ? "slimes" : ""));
    Logic().KongjianBossData = r.challengeLeft ? boss : nullptr;
    Logic().ShilaimuData = r.slimesLeft ? slimes : nullptr;
    Logic().ShilaimuMonsterID = 600;
    Launch(1);
    // Map 1, stage 1: the back row has 50 hit points and attack 4.
    auto monster = At(3);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->MaxHp(), 50);
    EXPECT_EQ(monster->HP(), 50);
    EXPECT_EQ(monster->Attack(), 4);
    EXPECT_EQ(monster->MaxMP(), 10000);
    // Its gold is the map's (7 to 10 at level 1), not the slime hunt's, and no slime is counted.
    FellByHit(*monster, Hero1());
    const int gold = GoldAfterArrival();
    EXPECT_GE(gold, 7);
    EXPECT_LE(gold, 10);
    EXPECT_EQ(Logic().killShilaimuNum, 0);
  }
}

TEST_F(Kills, ASlimeHuntAfterAChallengeStillMakesSlimes) {
  Hero({});
  ChallengeBoss(kChallengeBoss, 0, 77);  // an earlier attempt left it 77 hit points
  SlimeHunt(3);  // level 40, monster 604
  Launch(300);
  ASSERT_EQ(Logic().EnemyList.size(), 6u);
  // 50 x (40 / 2) + 50 + 15 x 40 and 40 / 2 + 40 / 3.
  EXPECT_EQ(At(0)->MaxHp(), 1650);
  EXPECT_EQ(At(0)->HP(), 1650);
  EXPECT_EQ(At(0)->Attack(), 33);
  FellByHit(*At(0), Hero1());
  EXPECT_EQ(Logic().killShilaimuNum, 1);
}

// ---- The elite's chest ----

TEST_F(Kills, OnlyAnElitesDeathPutsTheChestOnTheField) {
  Hero({});
  struct Row {
    int stage, place;
    bool chest;
  };
  for (const Row& r : {Row{3, 4, true}, Row{3, 3, false}, Row{30, 1, false}}) {
    SCOPED_TRACE("stage " + std::to_string(r.stage) + " place " + std::to_string(r.place));
    Launch(1);
    Logic().currentStage = r.stage;
    Logic().CreateEnemy();
    ASSERT_FALSE(Logic().boxShown);
    FellByHit(*At(r.place), Hero1());
    EXPECT_EQ(Logic().boxShown, r.chest);
  }
}

// ---- Set-up from the record ----

TEST_F(Kills, MonsterOneThousandAndOneStandsAtItsOwnPlace) {
  Hero({});
  Launch(2);  // a one-stage map whose boss is monster 1001
  ASSERT_EQ(Logic().EnemyList.size(), 1u);
  const engine::Vector3 at = Logic().EnemyList[0]->Position();
  EXPECT_EQ(at.x, 219);
  EXPECT_EQ(at.y, 110);
  EXPECT_EQ(at.z, 0);
  Launch(1);
  Logic().currentStage = 30;  // the map's boss 900 stands at the lone boss's place
  Logic().CreateEnemy();
  const engine::Vector3 lone = Logic().EnemyList.at(0)->Position();
  EXPECT_NE(lone.x, 219);
}

TEST_F(Kills, BossesTakeTheirListedSkillsBeforeTheBasicAttackElitesOnlyTheBasicAttack) {
  Hero({});
  struct Row {
    int stage, place;
    std::vector<int> skills;
  };
  for (const Row& r : {Row{30, 1, {1, 403, 1000}}, Row{3, 4, {1000}}, Row{3, 3, {1000}}}) {
    Launch(1);
    Logic().currentStage = r.stage;
    Logic().CreateEnemy();
    std::vector<int> ids;
    for (const auto& skill : At(r.place)->skillManager->SkillList) ids.push_back(skill->SkillID);
    EXPECT_EQ(ids, r.skills) << "stage " << r.stage << " place " << r.place;
  }
}

// By the record's type: the model asset, the rank, the boss flag, the animation names and
// whether the model's skeletal animations answer their lengths.
TEST_F(Kills, TheRecordsTypeChoosesModelRankAndAnimations) {
  Hero({});
  struct Row {
    int map, stage, place, id;
    const char* model;
    EEnemyType rank;
    bool boss;
    const char* idle;
    const char* attack;
    bool skeletal;
  };
  const Row rows[] = {
      {1, 1, 3, 2, "m_1_modelpkg", EEnemyType_normal, false, "", "", false},
      {8, 1, 0, 4, "m_1_modelpkg", EEnemyType_normal, false, "", "", false},  // no type: 1
      {7, 1, 0, 3, "m_3_modelpkg", EEnemyType_normal, false, "", "", false},  // type 4
      {1, 3, 4, 500, "m_130_modelpkg", EEnemyType_elit, true, "m130_idle", "m130_attack", true},
      {7, 3, 3, 510, "m__x_modelpkg", EEnemyType_elit, true, "m_idle", "m_attack", false},
      {8, 3, 5, 511, "plain", EEnemyType_elit, true, "", "", false},
      {1, 30, 1, 900, "boss_135_modelpkg", EEnemyType_boss, true, "idle", "attack", true},
      {5, 1, 1, 1101, "m_7_modelpkg", EEnemyType_boss, true, "b207_idle", "b207_attack", false},
      {6, 1, 1, 1102, "m_7_modelpkg", EEnemyType_boss, true, "b315_idle", "b315_attack", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("monster " + std::to_string(r.id));
    Launch(r.map);
    if (r.stage > 1) {
      Logic().currentStage = r.stage;
      Logic().CreateEnemy();
    }
    auto* monster = dynamic_cast<Enemy*>(At(r.place).get());
    ASSERT_NE(monster, nullptr);
    ASSERT_EQ(monster->ID, r.id);
    EXPECT_EQ(monster->modelstr, r.model);
    EXPECT_EQ(monster->enemyType, r.rank);
    EXPECT_EQ(monster->bBoss, r.boss);
    EXPECT_EQ(monster->Ani_idle, r.idle);
    EXPECT_EQ(monster->Ani_attack, r.attack);
    EXPECT_EQ(monster->HasSkeletalModel(), r.skeletal);
    if (r.skeletal) {
      EXPECT_GT(monster->GetAnimTime(r.attack), 0.0f);
    }
  }
}

// A model scale of 0 is read as 1 and written back into the shared record; the basic attack's
// special kind comes from the record.
TEST_F(Kills, AZeroModelScaleIsRepairedInTheRecordItself) {
  Hero({});
  Launch(7);
  EXPECT_EQ(DataManager::Instance().GetMonsterConfig(1)->Model_scale, 0) << "not in this wave";
  EXPECT_EQ(DataManager::Instance().GetMonsterConfig(2)->Model_scale, 1);
  EXPECT_EQ(DataManager::Instance().GetMonsterConfig(3)->Model_scale, 40);
  EXPECT_EQ(At(0)->EnemySpeciltype, 2);
  EXPECT_EQ(At(3)->EnemySpeciltype, 0);
}

// ---- Drops and release ----

// The drops fly as the pickups split them with no shown count: a third of the amount in pieces
// below 33 (10 from 33 on), never fewer than 3 coins or 1 bone; they count when they arrive.
TEST_F(Kills, KillDropsFlyInPiecesByTheirAmount) {
  Hero({});
  auto count = [](int amount) { return amount < 33 ? amount / 3 : 10; };
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Launch(1);
    Logic().currentStage = 20;  // level 20: gold 12 to 23, bones 7 to 13
    Logic().CreateEnemy();
    BattleFuncion::SetRandomSeed(seed);
    FellByHit(*At(3), Hero1());
    const size_t flying = Logic().pickups.Flying();
    const int gold = GoldAfterArrival();
    const int bones = Logic().GetGutouNum();
    EXPECT_EQ(flying, static_cast<size_t>(std::max(3, count(gold)) + std::max(1, count(bones))))
        << gold << " gold, " << bones << " bones";
  }
}

// One second of battle time after its death a monster is released and leaves the wave; in the
// slime hunt its place is filled again.
TEST_F(Kills, AFallenMonsterLeavesTheWaveOneSecondLater) {
  Hero({});
  for (int map : {1, 300}) {
    SCOPED_TRACE("map " + std::to_string(map));
    SlimeHunt();
    Launch(map);
    Frames(20);  // the first stage has started: the units are updated
    auto fallen = At(3);
    RecordingUnitView* shown = Record(*fallen);
    FellByHit(*fallen, Hero1());
    Frames(32);  // exactly one second: the countdown is at 0, not yet below
    EXPECT_EQ(At(3), fallen);
    EXPECT_FALSE(fallen->brelease);
    Frames(1);
    EXPECT_TRUE(fallen->brelease);
    EXPECT_EQ(shown->LinesStartingWith("release").size(), 1u);
    for (auto& e : Logic().EnemyList) EXPECT_NE(e, fallen);
    EXPECT_EQ(Logic().EnemyList.size(), map == 300 ? 6u : 5u);
    if (map == 300) {
      ASSERT_NE(At(3), nullptr);
      EXPECT_FALSE(At(3)->BDie());
      EXPECT_EQ(Logic().ShilaimuNum, 7);
    }
  }
}

}  // namespace
