#pragma once

#include <algorithm>
#include <limits>

// A wide intermediate (a sum or product of int values worked in long long) held to the int range:
// below it reads int's minimum, above it int's maximum.
constexpr int ClampToInt(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
