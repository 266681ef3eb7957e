/*
 * Turns a record's times into counters and moves them on once per round, ticking before expiring.
 */
#include "battle/skills/BuffBase.h"

#include "data/config/DataManager.h"

BuffBase::BuffBase(int id) : BuffID(id), buffConfig(DataManager::Instance().GetBuffData(id)) {
  if (!buffConfig) {
    BuffTime = -1;
    return;
  }
  BuffType = static_cast<EBuffType>(buffConfig->Buff_type);
  const int time = buffConfig->Time;
  // Time 3 gives 4, so the fourth update ends the effect; Time 0 ends at the first.
  BuffTime = time > 0 ? time + 1 : (time < 0 ? -1 : 0);
  BuffTickTime = buffConfig->Tick_time > 0 ? buffConfig->Tick_time : -1;
}

void BuffBase::UpdateRound() {
  if (BuffTickTime != -1) {
    // Tick_time 2 ticks on updates 1, 3 and 5.
    --currentBuffTickTime;
    if (currentBuffTickTime <= 0) {
      currentBuffTickTime = BuffTickTime;
      TickBuffLogic();
    }
  }
  if (BuffTime != -1) {
    ++currentBuffTime;
    if (currentBuffTime >= BuffTime) RemoveBuffLogic();
  }
}
