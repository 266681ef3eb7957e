#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The activity hub's rules, free of widgets: which entries open and the boss picture's turn.
namespace ActivityRules {

inline constexpr int kArena = 1, kBoss = 2, kSlime = 3, kTrial = 4;
inline constexpr int kPictures = 4;

// The refusal's text of playing `entry` with the stage record and the party's size (a mode opens
// with more than three party heroes, PartyRules::ActivityPartyReady); nothing when the entry
// opens. An entry outside 1 to 4 opens nothing and refuses nothing.
std::optional<std::string> Refusal(int entry, int stageID, int partyHeroes);
// The next boss picture after `current` for a draw of 1 to 4: never the current one.
int NextPicture(int current, int draw);

}  // namespace ActivityRules
