/*
 * Sets up a monster from its config record, scales its attributes by map and level, and pays out
 * rewards when it dies. The constructor loads the record; Instance then picks the rank, animations
 * and skills and calls InitEnemyAtt, which depends on that rank. On death OnDie credits the killer
 * and launches the drops, while DieRelease takes the unit out of Battlelogic's enemy list.
 * Battlelogic's mapID selects the mode throughout: 200 and 300 have their own rules for
 * attributes, rewards and replacement.
 */
#include "battle/Enemy.h"

#include "battle/BattleField.h"
#include "battle/BattleGoldFlyManager.h"
#include "battle/Battlelogic.h"
#include "battle/BattleSkillManager.h"
#include "battle/EAttID.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/EBuffType.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/SkillManager.h"
#include "data/config/DataManager.h"
#include "data/save/BossData.h"
#include "data/save/GameData.h"
#include "battle/ModelTemplates.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"

#include <tuple>

Enemy::Enemy(int id, engine::Vector3 position) {
  startPosition = position;
  ID = id;
  unitType = EUnitType::Monster;
  monsterConfig = DataManager::Instance().GetMonsterConfig(id);
  if (!monsterConfig) {
    engine::Log::Error("enemy null id=" + std::to_string(id));
    // The object still exists with a null monsterConfig and type 1, so later code has to test the
    // pointer, as Instance does.
    return;
  }
  if (monsterConfig->Model_scale == 0) monsterConfig->__set_Model_scale(1);
  EnemySpeciltype = monsterConfig->Normal_special_type;
  // A record without a Type counts as 1 and keeps the shared sprite model.
  type = monsterConfig->__isset.Type ? monsterConfig->Type : 1;
  if (type > 1) modelstr = monsterConfig->Model;
}

namespace {
// The idle and attack animations of an elite: "m" + the second "_"-separated part of its model
// and "_idle" / "_attack" ("m_130_modelpkg" gives "m130_idle"); none when the model has no "_".
std::pair<std::string, std::string> EliteAnimations(const std::string& model) {
  const size_t first = model.find('_');
  if (first == std::string::npos) return {};
  const size_t second = model.find('_', first + 1);
  // Without a second underscore the part runs to the end of the name, so "m_130" also gives
  // "m130_idle".
  const std::string part = model.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return {"m" + part + "_idle", "m" + part + "_attack"};
}
}  // namespace

void Enemy::Instance() {
  if (ID == 1001) startPosition = {219, 110, 0};
  if (type == 2) {
    enemyType = EEnemyType_elit;
    bBoss = true;
    std::tie(Ani_idle, Ani_attack) = EliteAnimations(modelstr);
  } else if (type == 3) {
    enemyType = EEnemyType_boss;
    bBoss = true;
    Ani_idle = "idle";
    Ani_attack = "attack";
  }
  // These two ids replace the names chosen by type above, so the check has to come after it.
  if (ID == 1102) {
    Ani_idle = "b315_idle";
    Ani_attack = "b315_attack";
  } else if (ID == 1101) {
    Ani_idle = "b207_idle";
    Ani_attack = "b207_attack";
  }
  // Elites and bosses are skeletal models: their animation lengths come from the model template,
  // with screens or without.
  if (type == 2 || type == 3) SetSkeletalAnimations(ModelTemplates::SkeletalAnimations(modelstr));
  if (type == 3 && monsterConfig) {
    for (int id : monsterConfig->Skill_list) {
      if (id > 0) skillManager->AddSKill(id);
    }
  }
  skillManager->AddSKill(1000);
  // Comes after the type branches because the elite and boss multipliers read enemyType; Level and
  // PosIndex must also be set by now.
  InitEnemyAtt();
  ChangeAI(EAIState_idle);
}

void Enemy::InitEnemyAtt() {
  baseAtt.fill(0);
  const int L = Level;
  auto& logic = Battlelogic::Instance();
  const int m = logic.mapID;
  if (m == 200 && logic.KongjianBossData) {
    const auto& boss = *logic.KongjianBossData;
    baseAtt[EAID_MaxHP] = boss.GetBossMaxHP();
    baseAtt[EAID_MaxMP] = 1000000;
    // Integer division drops the half: a boss of level 11 gets 41 / 2 = 20.
    baseAtt[EAID_Attack] = (boss.GetLevel() + 30) / 2;
    baseAtt[EAID_Crit] = 5;
    // Starts from the hit points stored in the boss data, not from the maximum, so earlier damage
    // to the boss carries over.
    SetHP(boss.getBossCurrentHP());
    SetMP(MaxMP());
    return;
  }
  if (m == 300) {
    // L / 2 is rounded down before it is multiplied. Level 5 gives 50 * 2 + 50 = 150, and an ID
    // from 604 up adds 75 for 225; its attack is 2 + 1 = 3.
    baseAtt[EAID_MaxHP] = 50 * (L / 2) + 50 + (ID >= 604 ? 15 * L : 0);
    baseAtt[EAID_MaxMP] = 1000000;
    baseAtt[EAID_Attack] = L / 2 + (ID >= 604 ? L / 3 : 0);
    baseAtt[EAID_Crit] = 5;
    SetHP(MaxHp());
    SetMP(MaxMP());
    return;
  }
  // Hit points per level grow by 3 with each map. Map 4 at level 10 gives d = 34 and H = 365, with
  // A = 22 + 0 + 1 + 0 = 23.
  const int d = m == 100 ? 30 : 3 * m + 22;
  int A = 2 * L + 2;
  if (m != 1) A += L / 20 + L / 10 + 2 * (L / 30);
  int H = d * L + 25;
  // Positions 0 to 2 get a fifth more, before the rank multipliers, so the bonus is multiplied
  // along with the rest.
  if (PosIndex >= 0 && PosIndex <= 2) H = static_cast<int>(static_cast<float>(H) * 1.2f);
  // On map 4 at level 10, outside positions 0 to 2, an elite has 365 + 1095 + 800 = 2260 hit
  // points and 2 * 23 + 5 = 51 attack; a boss has 9 * 365 + 1200 = 4485 and 41 + 5 = 46.
  if (enemyType == EEnemyType_elit) {
    if (m == 100) {
      H = H + static_cast<int>(3.0f * static_cast<float>(H)) + 180 * L;
    } else if (m >= 4) {
      H = H + static_cast<int>(3.0f * static_cast<float>(H)) + 80 * L;
    } else {
      H = static_cast<int>(2.5f * static_cast<float>(H));
    }
    A = static_cast<int>(2.0f * static_cast<float>(A)) + 5;
  } else if (enemyType == EEnemyType_boss) {
    H = 9 * H;
    if (m == 100) H += 260 * L;
    if (m >= 4 && m <= 7) H += 120 * L;
    A = static_cast<int>(1.8f * static_cast<float>(A)) + 5;
  }
  // Adding 0.5 before the cast rounds to the nearest whole number, where the casts above cut the
  // fraction off.
  if (GameData::Instance().TeamLeaderID == 9) H = static_cast<int>(0.9f * static_cast<float>(H) + 0.5f);
  baseAtt[EAID_MaxHP] = H;
  baseAtt[EAID_MaxMP] = 10000;
  baseAtt[EAID_Attack] = A;
  baseAtt[EAID_Crit] = 5;
  SetHP(MaxHp());
  SetMP(MaxMP());
}

void Enemy::Updatekb(int round) {
  auto& logic = Battlelogic::Instance();
  // The bar fills over ten rounds and starts again: round 1 shows 18, round 2 shows 36, round 10
  // shows 180 and round 11 shows 18.
  View().ShowRageBar(round < 2 ? 18 : ((round - 1) % 10) * 18 + 18);
  if (round > 1 && round % 10 == 1 && logic.KongjianBossData) {
    // Added in rounds 11, 21, 31 and so on, and the bonuses pile up. A boss of level 20 gains 8 +
    // 13 = 21 each time.
    TempAddAttack += static_cast<int>(static_cast<float>(logic.KongjianBossData->GetLevel()) * 0.4f + 13.0f);
    AddHeadTextRed(Language::GetLanguage(Language::kuangbao));
    AddHeadTextRed(Language::GetLanguage(Language::gongjizengjia));
  }
}

void Enemy::OnDecHp(BUnitbase*) {
  // A normal monster's sprite flashes; every model is knocked back a little.
  View().PlayHitReaction(type <= 1, "enemy TweenPosition null");
}

void Enemy::ChangeMat() { View().ChangeMat(); }

void Enemy::OnDie() {
  BUnitbase::OnDie();
  auto& logic = Battlelogic::Instance();
  if (logic.mapID == 200) return;
  if (logic.mapID == 300) {
    ++logic.killShilaimuNum;
    // The equality test fires on the twentieth kill alone, so further kills don't trigger the
    // change again; the rewards below are still paid.
    if (logic.killShilaimuNum == 20) logic.ChangeState(EBattleState_shilaimu_success);
  }
  // The killer is held weakly. If it no longer exists, its heal and perks are skipped, but the
  // drops further down still fall.
  if (auto killer = AttackDieUnit.lock()) {
    const int pct = killer->GetAtt(EAID_kill_addselfHP);
    if (pct > 0) {
      killer->IncHp(static_cast<int>(static_cast<float>(killer->MaxHp()) * static_cast<float>(pct) * 0.01f), killer.get(),
                    false, "");
    }
    auto& perks = BattleSkillManager::Instance();
    for (const auto& p : perks.GetBattleSkillItemList(EBST_kill_addatt)) {
      // The id names a slot of the attribute arrays, so 0 and anything from EAID_max up is
      // skipped.
      if (p->AttType0() <= 0 || p->AttType0() >= EAID_max) continue;
      const int amount = p->AttValue0() * p->Level;
      killer->ChangAttByID(p->AttType0(), amount);
      killer->AddHeadText(Language::AttName(p->AttType0()) + "+" + std::to_string(amount));
    }
    if (perks.GetBattleSkillItem(EBST_killenemy_addrandomatt)) {
      const int r = BattleFuncion::GetRandomPCT();
      const int id = r < 25 ? EAID_MaxHP : r < 50 ? EAID_Attack : r < 75 ? EAID_Miss : EAID_Crit;
      killer->ChangAttByID(id, 1);
      killer->AddHeadText(Language::AttName(id) + "+1");
    }
    if (killer->buffManager->FirstBuffOfType(BuffType_killenemy_cdclear)) killer->skillManager->ClearActiveSkillCD();
    if (killer->buffManager->FirstBuffOfType(BuffType_killenemy_cd_1)) killer->skillManager->ActiveSkillCDjian1();
    if (killer->buffManager->FirstBuffOfType(BuffType_killenemy_zhognduall)) {
      // Walks a copy, so a change to EnemyList while buffs are added can't invalidate the loop.
      for (const auto& enemy : std::vector(Battlelogic::Instance().EnemyList)) {
        if (!enemy->BDie()) enemy->buffManager->AddBuff(113, killer.get(), false);
      }
    }
    if (killer->buffManager->FirstBuffOfType(BuffType_killenemy_addGold)) BattleGoldFlyManager::AddGold(Position(), Level + 5, 0);
  }
  const int L = Level;
  const int b = logic.mapID == 300 && logic.ShilaimuData ? 2 * logic.ShilaimuData->GetLevel() + 110 : 10;
  // The drops fly from the dead monster's place and count when they reach their counters.
  BattleGoldFlyManager::AddGold(Position(), BattleFuncion::GetRandom((b + L / 2) / 2 + 2, (2 * L) / 3 + b), 0);
  const int c = L / 2 + 3;
  BattleGoldFlyManager::AddGutou(Position(), BattleFuncion::GetRandom(c / 2 + 1, c), 0);
  if (enemyType == EEnemyType_elit) Battlelogic::Instance().CreateBox();
}

void Enemy::DieRelease() {
  ReleaseUnit();
  // Held by the caller for the rest of its update.
  auto self = shared_from_this();
  auto& logic = Battlelogic::Instance();
  // Removal may drop the list's reference to this unit, which self outlives. On map 300 the
  // replacement is created only after the dead one has left the list.
  logic.RemoveEnemy(this);
  if (logic.mapID == 300) logic.CreateShiLaimuEnemy();
}
