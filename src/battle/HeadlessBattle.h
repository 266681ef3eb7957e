#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

// A whole battle run without screens: map, seed and speed (1, 2 or 4) on an engine whose
// configuration tables and player data are loaded. Every screen the run hands over to takes its
// default: the perk offer takes the first of its three drawn offers, the event shop
// is closed at once, the revive offer is refused. Each trace line goes to `line`. Returns false
// when the run did not end within its frame budget.
bool RunHeadlessBattle(engine::Engine& engine, int map, int seed, int speed,
                       const std::function<void(const std::string&)>& line);
