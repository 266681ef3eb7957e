/*
 * Turns an achievement's configuration, its counter and the number of tiers claimed into the
 * texts, stars, bar and flags of one row. The claimed count doubles as the index of the next tier,
 * and an index outside the list reads as 0, which RowFor takes as nothing left to reach.
 */
#include "screens/main/AchievementRules.h"

#include <algorithm>

#include "data/text/Language.h"

namespace AchievementRules {

namespace {

int At(const std::vector<int32_t>& values, int index) {
  if (index < 0 || index >= static_cast<int>(values.size())) return 0;
  return values[static_cast<size_t>(index)];
}

}  // namespace

int Need(const ChengjiuConfig& config, int claimed) { return At(config.Neednum, claimed); }

int Reward(const ChengjiuConfig& config, int claimed) { return At(config.Diamondnum, claimed); }

Row RowFor(const ChengjiuConfig& config, int counter, int claimed) {
  Row row;
  const int need = Need(config, claimed);
  const std::string target = std::to_string(need);
  row.desc = config.Desc;
  // The search resumes behind the inserted number, so replaced text is not scanned again.
  for (size_t at = row.desc.find("%s"); at != std::string::npos; at = row.desc.find("%s", at + target.size())) {
    row.desc.replace(at, 2, target);
  }
  for (int k = 0; k < kTiers; ++k) row.stars[static_cast<size_t>(k)] = k < claimed ? kStarOn : kStarOff;
  row.progress = std::to_string(counter) + "/" + target;
  row.complete = need <= 0;
  // A complete row has no target to divide by: its (hidden) bar reads full.
  row.bar = row.complete ? 1.0f : std::clamp(static_cast<float>(counter) / static_cast<float>(need), 0.0f, 1.0f);
  row.reward = Language::jiangli + "：x" + std::to_string(Reward(config, claimed));
  row.claimable = !row.complete && counter >= need;
  return row;
}

}  // namespace AchievementRules
