#pragma once

#include <array>
#include <string>
#include <string_view>


class GameData;
class HeroData;

// The party screen's rules, on the player state alone: the three presets, picks and swaps into the
// six slots, the add marker and the guide, and the texts of the party skill and a hero item.
namespace PartyRules {

inline constexpr int kSlots = 6;
inline constexpr int kPresets = 3;
inline constexpr int kPartySkillTextId = 10026;
// The launchers' party sizes: the stage map plays with at least this many party heroes; the
// arena, the boss challenge, the slime hunt and the trial open with more than the second.
inline constexpr int kStageMapPartyNeeded = 2;
inline constexpr int kActivityPartyAbove = 3;

// Loads preset n into the party: its leader and six ids, each reset to 0 when not owned; a
// missing leader falls to the lowest filled slot. Nothing for an n outside 0 to 2.
void LoadPreset(GameData& data, int n);
// Copies the party and leader into the current preset; nothing while the index is not 0 to 2.
void SaveCurrentTeam(GameData& data);
// The preset a set-up opens: the stored index when it is 0 to 2, else preset 0.
int PresetToOpen(const GameData& data);
// A tab switch: false (nothing changes) for the current preset or an index outside 0 to 2;
// otherwise stores the party into the old preset, makes n current and loads it.
bool SwitchPreset(GameData& data, int n);
// A picked hero into an empty slot: false for a slot outside 0 to 5, a filled slot or an id
// below 1; the first hero of an empty party becomes the leader.
bool PutHero(GameData& data, int slot, int id);
// Swaps two party entries; false (nothing) for an index outside 0 to 5.
bool SwapSlots(GameData& data, int start, int end);
// The add marker: at most five party heroes and fewer than are owned.
bool ShowAddMarker(const GameData& data);
// The guide at set-up: at most one party hero and more than one owned.
bool ShowGuide(const GameData& data);
// The party heroes among the six ids: those above 0.
int PartyHeroes(const std::array<int, kSlots>& team);
// Whether the stage map, or an activity (arena, boss challenge, slime hunt, trial), starts a
// battle with this many party heroes.
bool StageMapPartyReady(int partyHeroes);
bool ActivityPartyReady(int partyHeroes);
// The party size the launcher of map `mapID` refuses, as a failure line; empty when it launches:
// maps below 100 are the stage map's, the others the activities'.
std::string LaunchPartyRefusal(int mapID, int partyHeroes);
// The party skill line of a leader id: "--" for none, else the skill's name, ":" and its text.
std::string TeamSkillText(int leaderId);
// A hero item's label: the name, a blank and the rank numeral.
std::string HeroItemName(const HeroData& hero);

}  // namespace PartyRules
