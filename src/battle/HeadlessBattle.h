#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

// A whole battle run without screens: map, seed and speed (1, 2 or 4) on an engine whose
// configuration tables and player data are loaded. Every screen the run hands over to takes its
// default: the perk offer takes the first of its three drawn offers, the event shop
// is closed at once, the revive offer is refused. Each trace line goes to `line`; `afterFrame`,
// when given, is called after each frame. Returns false when the run did not end within its
// frame budget.
bool RunHeadlessBattle(engine::Engine& engine, int map, int seed, int speed,
                       const std::function<void(const std::string&)>& line,
                       const std::function<void()>& afterFrame = {});

// The mode's record for a headless run of the boss challenge (map 200) or the slime hunt (300), as
// their lists set it before a launch: the boss of the save's boss list with id `boss` (0: the
// list's first), the slime level `slimeLevel` (0 to 4) hunting the monster `slimeMonster`. Other
// maps take no record. False, with the reason in `error`, when the save has no such record.
bool UseHeadlessMode(int map, int boss, int slimeLevel, int slimeMonster, std::string& error);

// A party for a headless run in place of the save's (balance sweeps): hero id and rank per
// party slot in order, the first one leading.
struct HeadlessHero {
  int id = 0;
  int rank = 1;
};
// Reads "ID:RANK,ID:RANK,..." (one to six heroes, ids 1 to 99 without repeats, ranks 1 to 5;
// ":RANK" may be left out for rank 1). False on anything else.
bool ParseHeadlessParty(std::string_view text, std::vector<HeadlessHero>& out);
// Why a headless run of `map` with `party` (empty: the save's) cannot be played, "" when it can:
// a map without a record, a hero without a record.
// Asked once the tables are loaded.
std::string HeadlessBattleRefusal(int map, const std::vector<HeadlessHero>& party);
// Puts that party into the player's state for the run (nothing is saved): each hero is owned at
// its rank, the heroes fill the party slots from 0 in order, the first one leads, no cards.
void UseHeadlessParty(const std::vector<HeadlessHero>& party);
