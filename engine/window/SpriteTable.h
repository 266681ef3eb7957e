#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::window {

// A rectangle of an atlas picture, in its pixels.
struct TileRect {
  std::string atlas;  // the atlas file's name in the tile folder ("player.png")
  int x = 0, y = 0, w = 0, h = 0;
};

// What one picture name is drawn as: a tile cut from an atlas, whole (scaled by a whole factor,
// kept square) or repeated over the picture's rectangle (backgrounds), with an optional second
// tile repeated along the top row (a wall over a floor).
struct SpritePick {
  TileRect tile;
  bool repeat = false;
  std::optional<TileRect> edge;
  std::string shows;  // what the tile shows, for the people who choose
};

// The sprite table: drawn tiles by picture name, and the names that are drawn from generated
// art on purpose (frames, panels, bars) with the reason.
struct SpriteTable {
  std::map<std::string, SpritePick, std::less<>> pictures;
  std::map<std::string, std::string, std::less<>> generated;

  // The pick of a name as the drawing asks for it ("atlas:sprite" or a bare name): the full name
  // first, then the part after the atlas; nullptr when the table has neither.
  const SpritePick* Find(std::string_view name) const;
};

// Reads the table's JSON:
//   {"pictures": {"NAME": {"atlas": "player.png", "rect": [x, y, w, h], "shows": "TEXT",
//                          "repeat": true, "edge": {"atlas": ..., "rect": [...]}}, ...},
//    "generated": {"NAME": "REASON", ...}}
// Every fault found goes to `faults` (a name in both lists, a rectangle with no area or negative
// corner, an atlas name with a folder part or without ".png", a pick that does not say what it
// shows); the table holds the sound entries. Damaged JSON is one fault and an empty table.
SpriteTable ParseSpriteTable(std::string_view json, std::vector<std::string>& faults);

}  // namespace engine::window
