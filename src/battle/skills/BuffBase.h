#pragma once

#include <memory>

#include "battle/skills/EBuffType.h"
#include "data/config/GameConfig_types.h"

// The timing of one status effect: a record of BuffConfig put on a unit for a number of battle
// rounds. BuffTime is the record's Time + 1 above 0, -1 (endless) below 0, 0 for 0;
// BuffTickTime is Tick_time, -1 (none) at 0 or less. A missing record leaves buffConfig empty,
// the kind Null and the effect endless without ticks (BuffManager never makes one).
class BuffBase {
 public:
  explicit BuffBase(int id);
  virtual ~BuffBase() = default;
  BuffBase(const BuffBase&) = delete;
  BuffBase& operator=(const BuffBase&) = delete;

  // One round update: the tick first (currentBuffTickTime falls; at 0 or less it restarts and
  // TickBuffLogic runs), then the expiry (currentBuffTime rises; at BuffTime or more
  // RemoveBuffLogic runs). Endless effects never count.
  virtual void UpdateRound();
  virtual void TickBuffLogic() {}
  virtual void addBuffLogic() {}
  virtual void RemoveBuffLogic() {}

  // currentBuffTime = 0 (no caller in the game; a refresh does the same directly).
  void ReInit() { currentBuffTime = 0; }

  int BuffID = 0;
  std::shared_ptr<BuffConfig> buffConfig;
  EBuffType BuffType = BuffType_Null;
  int BuffTime = 0;
  // Round updates counted since the effect was added or refreshed; the last-stand rule of the
  // hit intake writes it too.
  int currentBuffTime = 0;
  int BuffTickTime = -1;
  // Rounds left until the next tick; 0 at the start, so the first round update ticks.
  int currentBuffTickTime = 0;
};
