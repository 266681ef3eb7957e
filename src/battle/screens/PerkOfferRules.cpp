/*
 * Holds the perk offer's decisions and texts as plain functions without state, so that each result
 * depends on the arguments and, for the texts, on the language table.
 */
#include "battle/screens/PerkOfferRules.h"

#include <charconv>

#include "data/text/Language.h"

namespace PerkOfferRules {

bool ReRollShown(int showAdTimes, int showAdMaxTimes, int mapID, int currentStage) {
  // Stage 20 hides the row on every map but 200; there only the count of re-rolls decides.
  if (mapID != 200 && currentStage % 10 == 0) return false;
  return showAdTimes < showAdMaxTimes;
}

std::string ReRollText(int showAdTimes, int showAdMaxTimes) {
  return Language::GetLanguage(Language::chongzhijineng) + "(" + std::to_string(showAdTimes) + "/" +
         std::to_string(showAdMaxTimes) + ")";
}

std::string HeldText(int level) {
  if (level <= 0) return "";
  return Language::GetLanguage(Language::yixue) + ":" + std::to_string(level);
}

std::string PickedText(const std::string& perkName) {
  return Language::GetLanguage(Language::xuanzejineng) + ": [00ff00]" + perkName;
}

std::optional<int> SlotOf(std::string_view parentName) {
  int slot = -1;
  const auto [end, error] = std::from_chars(parentName.data(), parentName.data() + parentName.size(), slot);
  // The whole name must be a number in range: "1" gives slot 1, while "", "1a" and "3" give
  // nothing.
  if (error != std::errc() || end != parentName.data() + parentName.size() || slot < 0 || slot >= kSlotCount) {
    return std::nullopt;
  }
  return slot;
}

std::array<int, PerkOfferRules::kSlotCount> MergeOffers(const std::array<int, kSlotCount>& before,
                                                                      const std::array<int, kSlotCount>& drawn) {
  std::array<int, kSlotCount> out{};
  // With {4, 5, 6} before and {9, 0, 8} drawn, the offers become {9, 5, 8}.
  for (size_t i = 0; i < out.size(); ++i) out[i] = drawn[i] > 0 ? drawn[i] : before[i];
  return out;
}

std::string PictureName(int n) { return "a_" + std::to_string(n) + "_iconpkg"; }

}  // namespace PerkOfferRules
