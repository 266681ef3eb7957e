#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/AttemptsView.h"

class BossData;

// The boss challenge list's rules, free of widgets: what a boss row shows and the attempts' refill.
namespace BossListRules {

// A cool-down of this many seconds or less shows the bar and the fight button already.
inline constexpr int kCoolDownShown = 6;

// What one boss row shows.
struct Row {
  long long level = 0;     // L = Level + 5 x killNum
  std::string levelText;   // "Lv." + L
  std::string diamonds;    // "x" + the diamond reward of its index
  std::string cards;       // "x" + the second reward of its index
  std::string picture;     // "b" + (Index + 1)
  bool locked = false;
  bool coolingDown = false;  // the countdown shows instead of the bar and the fight button
  int coolDown = 0;          // seconds left of the pause after the last kill
  float bar = 0;             // hit points left over the level's maximum, 0 to 1
};
Row RowFor(const BossData& boss, bool unlocked, const std::array<int, 6>& diamonds,
                  const std::array<int, 6>& cards);
// HP over L x (L + 60) x (L + 61) + 1000 worked without overflow, held to 0..1 (0 for a
// maximum of 0 or less).
// The attempts display after the refill (GameData::RefillTimes on the stock and its stamp).
using Attempts = AttemptsView::Attempts;
inline Attempts RefillAttempts(int& times, int& addTime) { return AttemptsView::Refill(times, addTime); }

}  // namespace BossListRules
