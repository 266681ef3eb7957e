#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/tilecut/TileBounds.h"

namespace tilecut {
namespace {

// A mask from rows of text: '#' is a pixel with alpha.
struct Mask {
  explicit Mask(const std::vector<std::string>& rows) : width(static_cast<int>(rows[0].size())), height(static_cast<int>(rows.size())) {
    for (const std::string& row : rows) {
      for (char c : row) bits.push_back(c == '#' ? 1 : 0);
    }
  }
  int width, height;
  std::vector<uint8_t> bits;
};

TEST(TileBounds, PiecesApartAreTilesInReadingOrderAndASpeckJoinsTheTileAroundIt) {
  std::vector<std::string> rows(20, std::string(24, '.'));
  // An 8 x 8 tile at (1, 1) with a hole and a loose speck in it, one at (12, 2), one below at (2, 12).
  for (int y = 1; y < 9; ++y) {
    for (int x = 1; x < 9; ++x) {
      const bool hole = x >= 4 && x <= 6 && y >= 4 && y <= 6;
      rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = hole ? '.' : '#';
    }
  }
  rows[5][5] = '#';  // the speck: a piece of its own, inside the first tile's box
  for (int y = 2; y < 9; ++y) {
    for (int x = 12; x < 20; ++x) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
  }
  for (int y = 12; y < 19; ++y) {
    for (int x = 2; x < 10; ++x) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
  }
  const Mask mask(rows);
  const std::vector<Box> tiles = FindTiles(mask.bits, mask.width, mask.height);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0], (Box{1, 1, 8, 8}));
  EXPECT_EQ(tiles[1], (Box{12, 2, 8, 7}));  // starts lower than the first but in its row
  EXPECT_EQ(tiles[2], (Box{2, 12, 8, 7}));
}

TEST(TileBounds, GridCellsAreTrimmedAndEmptyOnesLeftOut) {
  std::vector<std::string> rows(8, std::string(8, '.'));
  rows[1][1] = rows[2][2] = '#';  // cell (0, 0): pixels from (1, 1) to (2, 2)
  rows[5][6] = '#';               // cell (1, 1)
  const Mask mask(rows);
  const std::vector<Box> cells = FindTiles(mask.bits, mask.width, mask.height, 4);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0], (Box{1, 1, 2, 2}));
  EXPECT_EQ(cells[1], (Box{6, 5, 1, 1}));
  EXPECT_TRUE(FindTiles(mask.bits, 0, 8).empty());
  EXPECT_TRUE(FindTiles({}, 8, 8).empty()) << "a mask shorter than its size is refused";
}

}  // namespace
}  // namespace tilecut
