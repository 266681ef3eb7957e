/*
 * Holds a unit's status effects and decides which requests become one. AddBuff passes a request
 * through the refusals, then refreshes or appends. A Buff leaves the list through RemoveBuff at
 * its own end, so RemoveBuffLogic is the call that ends an effect with its reactions. Ticks and
 * end hits can change the list midway, so the passes that run them walk a copy and ask Holds
 * before each turn.
 */
#include "battle/skills/BuffManager.h"

#include <algorithm>
#include <string>

#include "battle/BUnitbase.h"
#include "battle/base/BattleFuncion.h"
#include "data/config/DataManager.h"
#include "engine/core/Log.h"

BuffManager::BuffManager(BUnitbase* unit) : carrier(unit) {}

std::shared_ptr<Buff> BuffManager::AddBuff(int buffID, BUnitbase* addunit, bool breadd) {
  if (buffID == 0 || carrier == nullptr || carrier->bjiubing) return nullptr;
  if (breadd && BHaveBuffByID(buffID)) return nullptr;
  std::shared_ptr<BuffConfig> config = DataManager::Instance().GetBuffData(buffID);
  if (!config) {
    engine::Log::Error("@@@  添加buff失败  数据空  id=" + std::to_string(buffID));
    return nullptr;
  }
  const int kind = config->Buff_type;
  // Only true bosses resist: elites carry bBoss too, but their kind is elite.
  if (carrier->bBoss && carrier->enemyType == EEnemyType_boss &&
      (kind == BuffType_bingdong || kind == BuffType_xuanyun) && BattleFuncion::GetRandomPCT() < 40) {
    return nullptr;
  }
  for (const std::shared_ptr<Buff>& buff : buffList) {
    if (buff->BuffType != BuffType_mianyi || !buff->buffConfig) continue;
    // Either value may name the refused kind, whoever sends the effect.
    if (buff->buffConfig->Value1 == kind || buff->buffConfig->Value2 == kind) return nullptr;
  }
  if (BHaveBuffType(BuffType_jinzhongzhao) &&
      (kind == BuffType_liuxue || kind == BuffType_bingdong || kind == BuffType_xuanyun ||
       kind == BuffType_zhongdu)) {
    return nullptr;
  }
  if (config->Priority != 0) {
    for (const std::shared_ptr<Buff>& buff : buffList) {
      if (buff->BuffID == buffID) {
        // The running effect keeps its adder, its attributes and its tick counter; only the expiry
        // count starts over, and addunit is ignored.
        buff->currentBuffTime = 0;
        return buff;
      }
    }
  }
  // Construction already applies the attributes and shows the asset, so every refusal must come
  // before this line.
  auto buff = std::make_shared<Buff>(carrier, buffID);
  // Held weakly, so the effect does not keep its adder alive; without an adder, periodic damage
  // uses the carrier's attack.
  if (addunit != nullptr) buff->addunit = addunit->weak_from_this();
  buffList.push_back(buff);
  if (config->Bshow > 0) carrier->BuffChangeEvent();
  return buff;
}

void BuffManager::UpdateRound() {
  // The copied pointers also keep an effect alive while its own RemoveBuffLogic drops it from the
  // list.
  const std::vector<std::shared_ptr<Buff>> pass = buffList;
  for (const std::shared_ptr<Buff>& buff : pass) {
    if (Holds(buff.get())) buff->UpdateRound();
  }
}

bool BuffManager::BHaveBuffType(int type) const {
  return std::any_of(buffList.begin(), buffList.end(),
                     [type](const std::shared_ptr<Buff>& buff) { return buff->BuffType == type; });
}

bool BuffManager::BHaveBuffByID(int id) const {
  return std::any_of(buffList.begin(), buffList.end(),
                     [id](const std::shared_ptr<Buff>& buff) { return buff->BuffID == id; });
}

std::vector<std::shared_ptr<Buff>> BuffManager::GetBuffbyType(int type) const {
  std::vector<std::shared_ptr<Buff>> out;
  for (const std::shared_ptr<Buff>& buff : buffList) {
    if (buff->BuffType == type) out.push_back(buff);
  }
  return out;
}

std::shared_ptr<Buff> BuffManager::FirstBuffOfType(int type) const {
  for (const std::shared_ptr<Buff>& buff : buffList) {
    if (buff->BuffType == type) return buff;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Buff>> BuffManager::GetCDBuffList() const {
  std::vector<std::shared_ptr<Buff>> out;
  for (const std::shared_ptr<Buff>& buff : buffList) {
    if (buff->buffConfig && buff->buffConfig->Bshow > 0) out.push_back(buff);
  }
  return out;
}

void BuffManager::RemoveBuff(const Buff* buff) {
  auto it = std::find_if(buffList.begin(), buffList.end(),
                         [buff](const std::shared_ptr<Buff>& held) { return held.get() == buff; });
  if (it == buffList.end()) return;
  // Read before the erase, which may destroy the effect if the list was its last holder.
  const bool shown = (*it)->buffConfig && (*it)->buffConfig->Bshow > 0;
  buffList.erase(it);
  if (shown && carrier != nullptr) carrier->BuffChangeEvent();
}

void BuffManager::RemoveBuffByType(int btype) {
  const std::vector<std::shared_ptr<Buff>> pass = GetBuffbyType(btype);
  for (const std::shared_ptr<Buff>& buff : pass) {
    if (Holds(buff.get())) buff->RemoveBuffLogic();
  }
}

void BuffManager::RemoveCDBuff() {
  const std::vector<std::shared_ptr<Buff>> pass = buffList;
  for (const std::shared_ptr<Buff>& buff : pass) {
    // Endless effects stay; an earlier end hit may already have removed a later effect, hence
    // Holds.
    if (buff->BuffTime != -1 && Holds(buff.get())) buff->RemoveBuffLogic();
  }
  if (carrier != nullptr) carrier->BuffChangeEvent();
}

bool BuffManager::Holds(const Buff* buff) const {
  return std::any_of(buffList.begin(), buffList.end(),
                     [buff](const std::shared_ptr<Buff>& held) { return held.get() == buff; });
}
