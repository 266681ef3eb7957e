/*
 * Checks that narrowing a long long to int saturates at the int limits instead of wrapping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/base/ClampToInt.h"

namespace {

// Held as long long so that kMax + 1 and kMin - 1 below are real values just outside int, not
// signed overflow.
constexpr long long kMax = std::numeric_limits<int>::max();
constexpr long long kMin = std::numeric_limits<int>::min();

TEST(ClampToInt, ValuesInsideTheIntRangeStayAndThoseOutsideReadItsEnds) {
  struct Case {
    long long value;
    int expected;
  } cases[] = {
      {0, 0},
      {-17, -17},
      {kMax, static_cast<int>(kMax)},
      {kMin, static_cast<int>(kMin)},
      {kMax + 1, static_cast<int>(kMax)},
      {kMin - 1, static_cast<int>(kMin)},
      {std::numeric_limits<long long>::max(), static_cast<int>(kMax)},
      {std::numeric_limits<long long>::min(), static_cast<int>(kMin)},
  };
  for (const Case& c : cases) EXPECT_EQ(ClampToInt(c.value), c.expected) << c.value;
}

}  // namespace
