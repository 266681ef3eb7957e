/*
 * Locates the pictures in an atlas by looking only at which pixels are set. With a grid, each
 * whole cell is trimmed to its pixels; without one, a flood fill gathers touching pixels into
 * pieces, small pieces are merged into large ones, and the boxes are put into reading order.
 * Merging has to finish before the sort, because it relies on the boxes standing in the same order
 * as the large pieces.
 */
#include "tools/tilecut/TileBounds.h"

#include <algorithm>

namespace tilecut {
namespace {

class Cutter {
 public:
  Cutter(const std::vector<uint8_t>& mask, int width) : mask_(mask), width_(width) {}

  // The coordinates must lie inside the mask; FindTiles sees to that with its loop limits and its
  // neighbour test.
  bool Set(int x, int y) const {
    return mask_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] != 0;
  }
  bool RowClear(const Box& b, int y) const {
    for (int x = b.x; x < b.x + b.w; ++x) {
      if (Set(x, y)) return false;
    }
    return true;
  }
  bool ColumnClear(const Box& b, int x) const {
    for (int y = b.y; y < b.y + b.h; ++y) {
      if (Set(x, y)) return false;
    }
    return true;
  }

  // The box shrunk to its pixels; w 0 when it has none.
  Box Trim(Box b) const {
    while (b.h > 0 && RowClear(b, b.y)) ++b.y, --b.h;
    while (b.h > 0 && RowClear(b, b.y + b.h - 1)) --b.h;
    while (b.w > 0 && ColumnClear(b, b.x)) ++b.x, --b.w;
    while (b.w > 0 && ColumnClear(b, b.x + b.w - 1)) --b.w;
    // Callers can then recognise an empty box by w alone.
    if (b.h == 0) b.w = 0;
    return b;
  }

 private:
  const std::vector<uint8_t>& mask_;
  int width_;
};

}  // namespace

std::vector<Box> FindTiles(const std::vector<uint8_t>& mask, int width, int height, int grid) {
  std::vector<Box> tiles;
  // A mask that is too short gives no tiles, since Set would read past its end.
  if (width <= 0 || height <= 0 || mask.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return tiles;
  }
  const Cutter cutter(mask, width);
  if (grid > 0) {
    // Only whole cells count: at width 100 and grid 32 they start at 0, 32 and 64, and columns 96
    // to 99 are not looked at.
    for (int y = 0; y + grid <= height; y += grid) {
      for (int x = 0; x + grid <= width; x += grid) {
        const Box cell = cutter.Trim(Box{x, y, grid, grid});
        if (cell.w > 0) tiles.push_back(cell);
      }
    }
    return tiles;
  }
  // Pieces: pixels that touch (eight neighbours).
  struct Piece {
    Box box;
    int pixels = 0;
  };
  std::vector<Piece> pieces;
  std::vector<uint8_t> seen(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  std::vector<int> stack;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int at = y * width + x;
      if (seen[static_cast<size_t>(at)] != 0 || !cutter.Set(x, y)) continue;
      Piece piece;
      int x0 = x, y0 = y, x1 = x, y1 = y;
      seen[static_cast<size_t>(at)] = 1;
      stack.assign(1, at);
      while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        const int px = p % width, py = p / width;
        ++piece.pixels;
        x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = px + dx, ny = py + dy;
            // Without this test, x = width would index the first pixel of the next row and join
            // pieces across the atlas edges.
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const int n = ny * width + nx;
            if (seen[static_cast<size_t>(n)] == 0 && cutter.Set(nx, ny)) {
              // Marked when pushed, not when popped, so a pixel with several set neighbours enters
              // the stack and the pixel count once.
              seen[static_cast<size_t>(n)] = 1;
              stack.push_back(n);
            }
          }
        }
      }
      // Both edges are inclusive, hence the + 1: columns 3 to 5 make a width of 3.
      piece.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
      pieces.push_back(piece);
    }
  }
  // A small piece (a speck, a loose wing or shadow) joins the large piece whose box holds most
  // of it; large pieces never join each other (tiles packed side by side stay apart).
  constexpr int kSmall = 48;
  std::vector<size_t> large;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].pixels >= kSmall) large.push_back(i);
  }
  std::vector<Box> grown;
  for (size_t i : large) grown.push_back(pieces[i].box);
  for (const Piece& p : pieces) {
    if (p.pixels >= kSmall) continue;
    size_t best = large.size();
    long bestShared = 0;
    for (size_t k = 0; k < large.size(); ++k) {
      // Measured against the large piece's own box, not the grown one, so the order in which small
      // pieces are handled does not matter.
      const Box& b = pieces[large[k]].box;
      const long w = std::min(b.x + b.w, p.box.x + p.box.w) - std::max(b.x, p.box.x);
      const long h = std::min(b.y + b.h, p.box.y + p.box.h) - std::max(b.y, p.box.y);
      // Both lengths are tested because two negative ones would multiply to a positive area. On a
      // tie the earlier piece stays.
      if (w > 0 && h > 0 && w * h > bestShared) bestShared = w * h, best = k;
    }
    // At least half of the small box must be shared. A 6 by 4 box has area 24: sharing 12 joins
    // it, sharing 8 does not, and a piece that joins nothing is left out of the result.
    if (best < large.size() && 2 * bestShared >= static_cast<long>(p.box.w) * p.box.h) {
      Box& g = grown[best];
      // The far edges are taken before x and y move, since w and h count from them. Box {10, 10,
      // 20, 20} joined by {26, 9, 6, 6} has far edges 32 and 30 and becomes {10, 9, 22, 21}.
      const int gx1 = std::max(g.x + g.w, p.box.x + p.box.w), gy1 = std::max(g.y + g.h, p.box.y + p.box.h);
      g.x = std::min(g.x, p.box.x), g.y = std::min(g.y, p.box.y);
      g.w = gx1 - g.x, g.h = gy1 - g.y;
    }
  }
  // Reading order: rows of tiles (a tile starting below the row's first tile's middle starts a
  // new row), then left to right.
  std::sort(grown.begin(), grown.end(), [](const Box& a, const Box& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  std::vector<bool> used(grown.size(), false);
  for (size_t i = 0; i < grown.size(); ++i) {
    if (used[i]) continue;
    const int rowMiddle = grown[i].y + grown[i].h / 2;
    std::vector<Box> row;
    // The boxes are sorted by y, so the loop can stop at the first one below the middle. A first
    // box at y 0 with height 32 has its middle at 16: a box at y 10 joins the row, one at y 20
    // opens the next.
    for (size_t j = i; j < grown.size() && grown[j].y <= rowMiddle; ++j) {
      if (!used[j]) row.push_back(grown[j]), used[j] = true;
    }
    std::sort(row.begin(), row.end(), [](const Box& a, const Box& b) { return a.x < b.x; });
    tiles.insert(tiles.end(), row.begin(), row.end());
  }
  return tiles;
}

}  // namespace tilecut
