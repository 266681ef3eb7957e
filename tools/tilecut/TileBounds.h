#pragma once

#include <cstdint>
#include <vector>

namespace tilecut {

// A tile's rectangle in its atlas, in pixels.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// Finds the tiles of an atlas from its mask (non-zero: a pixel with some alpha; rows from the
// top, `width` by `height`). Pixels that touch (the eight neighbours) are one piece; a small
// piece (under 48 pixels: a speck, a loose wing or shadow) joins the large piece whose box holds
// most of it; large pieces stay apart. Tiles packed side by side whose pixels touch come out as
// one piece. With `grid` > 0 the atlas is cut into grid by grid cells instead (atlases of solid
// floor and wall tiles), each trimmed to its pixels. Tiles come in reading order (rows of tiles,
// left to right); empty cells are left out.
std::vector<Box> FindTiles(const std::vector<uint8_t>& mask, int width, int height, int grid = 0);

}  // namespace tilecut
