/*
 * Reads the JSON that assigns atlas rectangles to picture names, and looks names up in the result.
 * ParseSpriteTable reads the generated names first, then checks each picture against them, using
 * ReadRect for both the tile and its optional edge. A faulty entry is reported in words and left
 * out while its neighbours are still read, so one call can report faults in many entries.
 */
#include "engine/window/SpriteTable.h"

#include <nlohmann/json.hpp>

namespace engine::window {
namespace {

using nlohmann::json;

// Reads the atlas name and rectangle shared by tiles and edges. It stops at the first fault, and
// `out` may then be partly filled, so a caller must drop it on false.
bool ReadRect(const json& node, const std::string& where, TileRect& out, std::vector<std::string>& faults) {
  if (!node.is_object()) {
    faults.push_back(where + ": not an object");
    return false;
  }
  const auto atlas = node.find("atlas");
  if (atlas == node.end() || !atlas->is_string()) {
    faults.push_back(where + ": no \"atlas\" name");
    return false;
  }
  out.atlas = atlas->get<std::string>();
  // The length test comes first, so a bare ".png" is no name and the first character read below
  // exists.
  const bool png = out.atlas.size() > 4 && out.atlas.compare(out.atlas.size() - 4, 4, ".png") == 0;
  if (!png || out.atlas.find_first_of("/\\") != std::string::npos || out.atlas[0] == '.') {
    faults.push_back(where + ": the atlas \"" + out.atlas + "\" is not a picture file name of the tile folder");
    return false;
  }
  const auto rect = node.find("rect");
  if (rect == node.end() || !rect->is_array() || rect->size() != 4) {
    faults.push_back(where + ": \"rect\" is not [x, y, w, h]");
    return false;
  }
  int v[4];
  for (size_t i = 0; i < 4; ++i) {
    const json& n = (*rect)[i];
    // The type is tested before get, which would throw on a string. A fraction such as 1.5 is
    // refused, not rounded.
    if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > 65536) {
      faults.push_back(where + ": \"rect\" holds something other than whole pixels from 0 to 65536");
      return false;
    }
    v[i] = n.get<int>();
  }
  out.x = v[0], out.y = v[1], out.w = v[2], out.h = v[3];
  // Negative numbers were refused above, so this catches a width or height of 0.
  if (out.w <= 0 || out.h <= 0) {
    faults.push_back(where + ": the rectangle has no area");
    return false;
  }
  return true;
}

}  // namespace

// "ui:button" is tried whole, then as "button". The cut is at the first colon, so "a:b:c" falls
// back to "b:c". The pointer leads into the table and lasts as long as that entry does.
const SpritePick* SpriteTable::Find(std::string_view name) const {
  if (auto it = pictures.find(name); it != pictures.end()) return &it->second;
  if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
    if (auto it = pictures.find(name.substr(colon + 1)); it != pictures.end()) return &it->second;
  }
  return nullptr;
}

SpriteTable ParseSpriteTable(std::string_view text, std::vector<std::string>& faults) {
  SpriteTable table;
  // With exceptions turned off, damaged text gives a discarded value, which is tested next.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    faults.push_back("the sprite table is not a JSON object");
    return table;
  }
  if (const auto generated = root.find("generated"); generated != root.end()) {
    if (!generated->is_object()) {
      faults.push_back("\"generated\" is not an object of names and reasons");
    } else {
      for (const auto& [name, reason] : generated->items()) {
        if (!reason.is_string() || reason.get<std::string>().empty()) {
          // A name without a reason is not entered, so it does not clash with a picture of the
          // same name below.
          faults.push_back("generated \"" + name + "\": no reason given");
          continue;
        }
        table.generated.emplace(name, reason.get<std::string>());
      }
    }
  }
  const auto pictures = root.find("pictures");
  if (pictures == root.end() || !pictures->is_object()) {
    faults.push_back("\"pictures\" is not an object of picture names");
    // The generated names read so far are still returned.
    return table;
  }
  for (const auto& [name, node] : pictures->items()) {
    const std::string where = "picture \"" + name + "\"";
    SpritePick pick;
    // Each `continue` in this loop drops the whole pick, so an entry reports one fault at most.
    if (!ReadRect(node, where, pick.tile, faults)) continue;
    if (const auto shows = node.find("shows"); shows == node.end() || !shows->is_string() ||
                                               shows->get<std::string>().empty()) {
      faults.push_back(where + ": does not say what it shows");
      continue;
    } else {
      pick.shows = shows->get<std::string>();
    }
    if (const auto repeat = node.find("repeat"); repeat != node.end()) {
      if (!repeat->is_boolean()) {
        faults.push_back(where + ": \"repeat\" is not true or false");
        continue;
      }
      pick.repeat = repeat->get<bool>();
    }
    if (const auto edge = node.find("edge"); edge != node.end()) {
      TileRect rect;
      if (!pick.repeat) {
        faults.push_back(where + ": an \"edge\" goes only with a repeated tile");
        continue;
      }
      // A bad edge costs the whole picture, not just its edge.
      if (!ReadRect(*edge, where + " edge", rect, faults)) continue;
      pick.edge = rect;
    }
    // This check needs the generated list complete, which is why that list is read first.
    if (table.generated.count(name) != 0) {
      faults.push_back(where + ": also listed as generated");
      continue;
    }
    table.pictures.emplace(name, std::move(pick));
  }
  return table;
}

}  // namespace engine::window
