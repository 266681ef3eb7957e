/*
 * Checks an integer that is stored as its value minus an offset. The object does not keep the
 * offset, so the caller passes the same one to the constructor or Set and later to Get.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "battle/base/MaskedInt.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(MaskedInt, EveryValueRoundTripsUnderEveryOffsetAndTheStoredWordIsTheValueLessTheOffset) {
  for (int32_t offset : {0, 1, -1, 7919, kMax, kMin}) {
    for (int32_t value : {0, 1, -1, 123456, kMax, kMin}) {
      SCOPED_TRACE(testing::Message() << "offset " << offset << " value " << value);
      const MaskedInt masked(value, offset);
      EXPECT_EQ(masked.Get(offset), value);
      // The expected word is computed in unsigned arithmetic, which wraps where signed subtraction
      // would overflow: value kMin with offset 1 stores kMax.
      EXPECT_EQ(masked.Stored(),
                static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(offset)));
      EXPECT_EQ(MaskedInt::FromStored(masked.Stored()), masked);
    }
  }
}

TEST(MaskedInt, AddShiftsTheValueUnderAnyOffsetAndWrapsAtTheEnds) {
  struct Case {
    int32_t start, delta, expected;
  } cases[] = {
      {0, 5, 5}, {10, -3, 7}, {kMax, 1, kMin}, {kMin, -1, kMax}, {kMin, kMax, -1}, {-1, kMin, kMax},
  };
  for (int32_t offset : {0, -1, kMax, kMin, 4271}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "offset " << offset << " start " << c.start << " delta " << c.delta);
      MaskedInt masked(c.start, offset);
      // Add needs no offset, because shifting the stored difference shifts the value by the same
      // amount.
      masked.Add(c.delta);
      EXPECT_EQ(masked.Get(offset), c.expected);
    }
  }
}

TEST(MaskedInt, ADefaultStoresZeroAndSetReplacesTheValue) {
  MaskedInt masked;
  EXPECT_EQ(masked.Stored(), 0);
  // The stored 0 reads as 0 + 42.
  EXPECT_EQ(masked.Get(42), 42);
  masked.Set(-8, 42);
  EXPECT_EQ(masked.Get(42), -8);
  // -8 - 42 = -50.
  EXPECT_EQ(masked.Stored(), -50);
  static_assert(MaskedInt(3, kMax).Get(kMax) == 3, "usable in constant expressions");
}

}  // namespace
