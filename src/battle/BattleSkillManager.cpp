/*
 * Holds the perks of the current run and turns them into side attribute tables, stage and round
 * effects, and the pool of the next offers. AddBattleSkill changes only the list of perks; heroAtt
 * and enemyAtt follow when init runs again, which Battlelogic does at each stage start and after a
 * boss challenge offer. RoundEffect writes its gains straight into heroAtt, so they last until
 * that next init. SelectSkillPool reads the held levels to leave out perks at their cap, and
 * DrawSkillOffers picks from what remains.
 */
#include "battle/BattleSkillManager.h"

#include <algorithm>

#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/DamageResult.h"
#include "battle/base/BattleFuncion.h"
#include "battle/skills/BuffManager.h"
#include "battle/skills/SkillManager.h"
#include "data/config/DataManager.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"

namespace {
// A missing entry counts as 0, so a record with more types than values adds nothing for the
// surplus types.
int At(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }
// Guards the indexing of the attribute tables, since the type numbers come from config records.
bool ValidSlot(int k) { return k >= 0 && k < EAID_max; }
constexpr int kPoisonBuff = 113;
}  // namespace

BattleSkillItem::BattleSkillItem(int id, int num) : ID(id), Level(num) {
  battleSkillConfig = DataManager::Instance().GetBattleSkillConfig(id);
  // Without a record Type keeps its default, EBattleSkillType_heroatt, which is why init tests the
  // record as well as the type.
  if (battleSkillConfig) Type = static_cast<EBattleSkillType>(battleSkillConfig->Type);
}
int BattleSkillItem::AttValue0() const { return battleSkillConfig ? At(battleSkillConfig->Att_value, 0) : 0; }
int BattleSkillItem::AttValue1() const { return battleSkillConfig ? At(battleSkillConfig->Att_value, 1) : 0; }
int BattleSkillItem::AttType0() const { return battleSkillConfig ? At(battleSkillConfig->Att_type, 0) : 0; }

void BattleSkillManager::init() {
  // The tables are rebuilt from zero, so a repeated call does not count a perk twice; it also
  // drops what RoundEffect has added.
  heroAtt.fill(0);
  enemyAtt.fill(0);
  for (const auto& item : BattleSkillList) {
    if (!item->battleSkillConfig || (item->Type != EBattleSkillType_heroatt && item->Type != EBattleSkillType_enemyatt)) {
      continue;
    }
    auto& table = item->Type == EBattleSkillType_heroatt ? heroAtt : enemyAtt;
    const auto& types = item->battleSkillConfig->Att_type;
    for (size_t i = 0; i < types.size(); ++i) {
      if (types[i] > 0 && ValidSlot(types[i])) {
        // Values scale with the level: level 3 with a value of 5 adds 15. A type of 0 or less
        // marks an entry to skip.
        table[static_cast<size_t>(types[i])] += item->Level * At(item->battleSkillConfig->Att_value, i);
      }
    }
  }
}

void BattleSkillManager::BattleStartEffect() {
  auto& logic = Battlelogic::Instance();
  if (auto p = GetBattleSkillItem(EBST_hp100_addattack)) {
    // The division is in whole hundreds: at 250 hit points and a value of 4 the hero gains 2 * 4 =
    // 8 attack.
    for (auto& hero : logic.HeroList) hero->TempAddAttack += p->AttValue0() * (std::max(0, hero->HP()) / 100);
  }
  if (GetBattleSkillItem(EBST_battlestart_zhongdu)) {
    // Walks a copy, so the loop holds even if the list changes while buffs are added.
    for (auto& enemy : std::vector(logic.EnemyList)) enemy->buffManager->AddBuff(kPoisonBuff, nullptr, false);
  }
}

void BattleSkillManager::RoundEffect() {
  auto& logic = Battlelogic::Instance();
  // RoundStartStep raises RoundNum before calling here, so the first round of a stage is 1.
  const int R = logic.RoundNum;
  const auto heroes = logic.HeroList;
  if (auto p = GetBattleSkillItem(EBST_round_addAtt); p && ValidSlot(p->AttType0())) {
    // Adds up round after round: level 2 with a value of 3 gives 6, then 12, then 18.
    heroAtt[static_cast<size_t>(p->AttType0())] += p->Level * p->AttValue0();
  }
  if (auto p = GetBattleSkillItem(EBST_round3_addAtt); p && ValidSlot(p->AttType0())) {
    // The bonus goes in at round 1 and the same amount comes out at round 4, so it covers rounds 1
    // to 3.
    if (R == 1) heroAtt[static_cast<size_t>(p->AttType0())] += p->Level * p->AttValue0();
    if (R == 4) heroAtt[static_cast<size_t>(p->AttType0())] -= p->Level * p->AttValue0();
  }
  if (auto p = GetBattleSkillItem(EBST_battlestart_damage); p && R == 1) {
    for (auto& enemy : std::vector(logic.EnemyList)) {
      DamageResult hit;
      // Each enemy gets a roll of its own, multiplied by the level.
      hit.Damage = BattleFuncion::GetRandom(p->AttValue0(), p->AttValue1()) * p->Level;
      enemy->DecHp(hit, true, "");
    }
  }
  if (auto p = GetBattleSkillItem(EBST_roundstart_addhp_round2)) {
    // The heal grows with the round: round 4, level 2 and a value of 5 give 40.
    for (auto& hero : heroes) hero->IncHp(R * p->Level * p->AttValue0(), nullptr, true, "");
  }
  if (auto p = GetBattleSkillItem(EBST_roundaddhp_enemynum)) {
    int n = 0;
    // Only enemies with hit points left count; the fallen may still be in the list.
    for (auto& enemy : logic.EnemyList) n += enemy->HP() > 0 ? 1 : 0;
    if (n > 0) {
      for (auto& hero : heroes) hero->IncHp(n * p->Level * p->AttValue0(), nullptr, true, "");
    }
  }
  if (R == 8) {
    if (auto p = GetBattleSkillItem(EBST_addhp_round8)) {
      for (auto& hero : heroes) hero->IncHp(p->Level * p->AttValue0(), nullptr, true, "");
    }
    if (GetBattleSkillItem(EBST_cleancd_round8)) {
      for (auto& hero : heroes) hero->skillManager->ClearActiveSkillCD();
    }
    if (auto p = GetBattleSkillItem(EBST_addattack_round8)) {
      for (auto& hero : heroes) {
        // Lasts for the rest of the stage, as StartStep sets TempAddAttack back to 0.
        hero->TempAddAttack += p->Level * p->AttValue0();
        hero->AddHeadText(Language::AttName(EAID_Attack) + "+" + std::to_string(p->Level * p->AttValue0()));
      }
    }
  }
}

void BattleSkillManager::AddBattleSkill(int id) {
  auto record = DataManager::Instance().GetBattleSkillConfig(id);
  if (!record) {
    engine::Log::Error("BattleSkillManager: no perk record " + std::to_string(id));
    return;
  }
  // This type heals at once and is not stored, so taking it does not raise its held level. At 200
  // maximum hit points a value of 30 heals 60.
  if (record->Type == EBST_addcurrentHP) {
    for (auto& hero : std::vector(Battlelogic::Instance().HeroList)) {
      if (hero->BDie()) continue;
      hero->IncHp(static_cast<int>(static_cast<float>(hero->MaxHp()) * 0.01f * static_cast<float>(At(record->Att_value, 0))),
                  nullptr, true, "");
    }
    return;
  }
  for (auto& item : BattleSkillList) {
    if (item->ID == id) {
      // A perk taken again gains a level instead of a second entry, so each id stands in the list
      // once.
      ++item->Level;
      return;
    }
  }
  BattleSkillList.push_back(std::make_shared<BattleSkillItem>(id, 1));
}

std::shared_ptr<BattleSkillItem> BattleSkillManager::GetBattleSkillItem(EBattleSkillType type) const {
  for (const auto& item : BattleSkillList) {
    // Perks with different ids can share a type; this gives the one taken first,
    // GetBattleSkillItemList gives them all.
    if (item->Type == type) return item;
  }
  return nullptr;
}

std::vector<std::shared_ptr<BattleSkillItem>> BattleSkillManager::GetBattleSkillItemList(EBattleSkillType type) const {
  std::vector<std::shared_ptr<BattleSkillItem>> out;
  for (const auto& item : BattleSkillList) {
    if (item->Type == type) out.push_back(item);
  }
  return out;
}

int BattleSkillManager::GetBattleSkillNum(int id) const {
  for (const auto& item : BattleSkillList) {
    if (item->ID == id) return item->Level;
  }
  return 0;
}

std::vector<std::shared_ptr<BattleSkillConfig>> SelectSkillPool(int mapID, int currentStage,
                                                                const std::array<int, 3>& offered) {
  std::vector<std::shared_ptr<BattleSkillConfig>> pool;
  auto table = DataManager::Instance().GetBattleSkillConfigTable();
  if (!table) return pool;
  auto& perks = BattleSkillManager::Instance();
  // A Maxnum below 1 means no cap; with a Maxnum of 3 a perk drops out once it is held at level 3.
  auto levelOk = [&](const BattleSkillConfig& r) { return r.Maxnum < 1 || perks.GetBattleSkillNum(r.Id) < r.Maxnum; };
  auto records = [&] {
    std::vector<std::shared_ptr<BattleSkillConfig>> all;
    for (const auto& r : table->Data) all.push_back(std::make_shared<BattleSkillConfig>(r));
    return all;
  }();
  if (mapID == 200) {
    for (auto& r : records) {
      if (r->Limitstage == 200 && levelOk(*r)) pool.push_back(r);
    }
  } else {
    // Every tenth stage offers group 10; at the others one roll picks group 1 or 3 for the whole
    // pool.
    const int group = currentStage % 10 == 0 ? 10 : BattleFuncion::GetRandomPCT() < 50 ? 1 : 3;
    for (auto& r : records) {
      if (r->Show_type == group && (r->Openstage < 1 || r->Openstage < mapID) &&
          (r->Limitstage < 1 || r->Limitstage == mapID) && levelOk(*r)) {
        pool.push_back(r);
      }
    }
    // Three records or fewer would leave no choice, so group 1 records open up to and including
    // this map top the pool up.
    if (pool.size() <= 3) {
      for (auto& r : records) {
        if (r->Show_type == 1 && (r->Openstage < 1 || r->Openstage <= mapID) && levelOk(*r)) pool.push_back(r);
      }
    }
  }
  std::array<int, 3> shown = offered;
  // With five records or fewer, taking out the three just shown would leave two at most, too few
  // for three offers, so they stay in.
  if (mapID == 200 && pool.size() <= 5) shown = {0, 0, 0};
  for (int id : shown) {
    if (id <= 0) continue;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
      if ((*it)->Id == id) {
        pool.erase(it);
        break;
      }
    }
  }
  return pool;
}

// The pool comes by value, so drawing from it leaves the caller's list as it was.
std::array<int, 3> DrawSkillOffers(std::vector<std::shared_ptr<BattleSkillConfig>> pool) {
  std::array<int, 3> sid{0, 0, 0};
  for (size_t i = 0; i < 3; ++i) {
    if (pool.empty()) {
      engine::Log::Error("SelectSkillUI: no perk left to offer in slot " + std::to_string(i));
      break;  // the later slots stay 0 and refuse their taps
    }
    const int at = BattleFuncion::GetRandom(0, static_cast<int>(pool.size()) - 1);
    sid[i] = pool[static_cast<size_t>(at)]->Id;
    const int id = sid[i];
    // The drawn record leaves the pool before the next draw, so the following slot picks among the
    // others.
    pool.erase(std::find_if(pool.begin(), pool.end(), [id](const auto& r) { return r->Id == id; }));
  }
  return sid;
}
