#pragma once

#include <array>

#include "engine/core/Math.h"

// Balance tables that no code reads, kept by their names: two lists of 13 values and a colour
// (XiLian...), a list of 6 (FenjieGetItemNum), the item id IronID and a list of 5 (PointAddAtt).
// No values are kept for the integer lists, so they hold zeros.
class Config {
 public:
  static constexpr std::array<int, 13> XiLianMaxValues{};
  static constexpr std::array<int, 13> XiLianMinValues{};
  static constexpr engine::Color XiLianRandomColor{1, 0, 1, 1};
  static constexpr std::array<int, 6> FenjieGetItemNum{};
  static constexpr int IronID = 1000;
  static constexpr std::array<int, 5> PointAddAtt{};
};
