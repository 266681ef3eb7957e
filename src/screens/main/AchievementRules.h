#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/config/GameConfig_types.h"

// The achievements' rules, free of widgets: each tier's target and reward, and what a row shows.
namespace AchievementRules {

inline constexpr int kTiers = 3;
inline constexpr const char* kStarOn = "c42";
inline constexpr const char* kStarOff = "c41";

// The target of the tier after `claimed` tiers (Neednum[claimed]); 0 (nothing left) outside
// the list.
int Need(const ChengjiuConfig& config, int claimed);
// The diamonds of that tier (Diamondnum[claimed]); 0 outside the list.
int Reward(const ChengjiuConfig& config, int claimed);
// What one row shows for its counter and the tiers claimed.
struct Row {
  std::string desc;                    // Desc with every "%s" read as the target
  std::array<std::string, 3> stars{};  // "c42" for a claimed tier, else "c41"
  std::string progress;                // counter "/" target
  float bar = 0;                       // counter over target, 0..1; 1 once complete
  std::string reward;                  // "奖励：x" + diamonds
  bool claimable = false;              // the claim marker
  bool complete = false;               // no tier left: the done label alone
};
Row RowFor(const ChengjiuConfig& config, int counter, int claimed);

}  // namespace AchievementRules
