#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The perk offer's rules, free of widgets: the re-roll row, the offer texts, the slot a button
// names and the offers after a draw.
namespace PerkOfferRules {

inline constexpr int kSlotCount = 3;

// The re-roll row: shown while re-rolls are left, never on a tenth stage outside the boss
// challenge (its offers come from the every-tenth-stage group).
bool ReRollShown(int showAdTimes, int showAdMaxTimes, int mapID, int currentStage);
// "<re-roll text>(used/allowed)".
std::string ReRollText(int showAdTimes, int showAdMaxTimes);
// The held-level line of an offer: "<learned text>:level", "" when not held.
std::string HeldText(int level);
// The toast after a pick: "<chosen text>: [00ff00]" + the perk's name.
std::string PickedText(const std::string& perkName);
// The slot number in a button's parent name ("0", "1", "2"); nothing for any other name.
std::optional<int> SlotOf(std::string_view parentName);
// The offers after a draw: a slot the draw filled takes its new id, a slot it could not fill
// keeps what it offered before (0 on a first opening).
std::array<int, kSlotCount> MergeOffers(const std::array<int, kSlotCount>& before,
                                               const std::array<int, kSlotCount>& drawn);
// The picture of an offer card: "a_" + n + "_iconpkg".
std::string PictureName(int n);

}  // namespace PerkOfferRules
