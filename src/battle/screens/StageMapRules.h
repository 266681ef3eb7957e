#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/save/GameData.h"

struct SceneConfig;

// The stage map's rules, free of widgets: the map strip's pages, what a map's page shows, and when
// play and the gift are ready.
namespace StageMapRules {

inline constexpr int kMaps = GameData::MaxNormalStageNum;
inline constexpr float kSpacing = 200;
// The gift is ready to open with this many seconds or fewer left.
inline constexpr int kGiftReadySeconds = 10;

// The highest unlocked map as the player data must hold it: a value below 1 names no map
// record and becomes 1.
int RepairStageID(int stageID);
// The map a build shows first: the (repaired) highest unlocked map, at most the last map.
int FirstShownMap(int stageID);
// The picture of map i: "map_1" to "map_6"; maps 7 to 12 reuse the first six.
std::string MapSprite(int map);
// The strip's x for showing map `shown`, and map i's x in the strip.
inline float StripX(int shown) { return kSpacing - kSpacing * static_cast<float>(shown); }
inline float MapX(int map) { return kSpacing * static_cast<float>(map) - kSpacing; }
// The arrows: the map after paging by `step` (+1 right, -1 left); the ends stay.
int Page(int shown, int step);

// What the page shows for map `shown`.
struct MapView {
  bool playShown = false;
  bool rightShown = true;
  std::string title;     // "n." + the map's name
  std::string progress;  // the progress text
};
// `config` is the map's record (nullptr: the title is "n." and the progress empty).
MapView ViewFor(int shown, int stageID, int progressNum, const SceneConfig* config);

// Play needs at least two party heroes.
bool PartyReady(const std::array<int, 6>& team);
inline bool GiftReady(int secondsLeft) { return secondsLeft <= kGiftReadySeconds; }

}  // namespace StageMapRules
