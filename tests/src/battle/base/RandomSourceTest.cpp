/*
 * Pins the random number sequence of the generator and the range rules of the battle helpers that
 * draw from it. Exact values are compared, so an extra or missing draw shifts everything after it
 * and fails a test. The BattleFuncion tests reseed before they draw, because its static calls
 * share one sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "battle/base/BattleFuncion.h"
#include "battle/base/MersenneTwister.h"
#include "engine/core/Log.h"

namespace {

std::vector<uint32_t> Draws(MersenneTwister& generator, int count) {
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(generator.rand());
  return out;
}

// Draws 1-3 are the tempered seeded words; from draw 625 on the reference generator's output.
struct SeedRow {
  uint32_t seed;
  std::vector<uint32_t> first3;
  std::vector<uint32_t> from625;
};

}  // namespace

TEST(MersenneTwister, FirstDrawsAreTheTemperedSeedWordsThenTheReferenceSequence) {
  for (const SeedRow& row : std::vector<SeedRow>{
           {0, {0, 4194449, 1288460453}, {2357136044, 2546248239, 3071714933}},
           {5489, {46662977, 1228475205, 930876788}, {3499211612, 581869302, 3890346734}}}) {
    SCOPED_TRACE(row.seed);
    MersenneTwister generator(row.seed);
    // The state holds 624 words, so 627 draws use up the seeded block and take three from the
    // first regenerated one.
    std::vector<uint32_t> draws = Draws(generator, 627);
    EXPECT_EQ(std::vector<uint32_t>(draws.begin(), draws.begin() + 3), row.first3);
    EXPECT_EQ(std::vector<uint32_t>(draws.begin() + 624, draws.end()), row.from625);
    // And on from there exactly as the reference MT19937.
    std::mt19937 reference(row.seed);
    // Draws 625 to 627 matched the reference's first three outputs, so skipping those lines both
    // generators up at draw 628.
    reference.discard(3);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(generator.rand(), reference()) << "draw " << 628 + i;
  }
}

TEST(MersenneTwister, BoundedDrawsIncludeBothBoundsInEitherOrder) {
  MersenneTwister generator(42);
  MersenneTwister twin(42);
  EXPECT_EQ(generator.rand(7, 7), 7u);  // draws nothing
  // The twin has drawn nothing yet, so equal results show that the call with equal bounds used up
  // no number.
  EXPECT_EQ(generator.rand(), twin.rand());
  std::set<uint32_t> up, down;
  for (int i = 0; i < 400; ++i) {
    up.insert(generator.rand(3, 6));
    down.insert(generator.rand(6, 3));
  }
  EXPECT_EQ(up, (std::set<uint32_t>{3, 4, 5, 6}));
  EXPECT_EQ(down, (std::set<uint32_t>{3, 4, 5, 6}));
  // The full range does not divide by zero.
  generator.rand(0, std::numeric_limits<uint32_t>::max());
  EXPECT_EQ(generator.rand(0u), 0u);
}

TEST(BattleFuncion, GetRandomBoundRules) {
  engine::LogCapture log;
  engine::Log::SetStderrEnabled(false);
  struct Row {
    // low and high are the range expected back. A negative max is logged and counts as 0, so
    // -3..-1 yields -3..0 and 2..-1 yields 0..2, while swapped bounds such as 3, 1 are reordered
    // silently.
    int min, max, low, high;
    bool logs;
  };
  for (const Row& row : std::vector<Row>{{5, 5, 5, 5, false},
                                        {3, 1, 1, 3, false},
                                        {-5, 3, -5, 3, false},
                                        {-3, -1, -3, 0, true},
                                        {2, -1, 0, 2, true},
                                        {0, 100, 0, 100, false},
                                        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                         std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false}}) {
    SCOPED_TRACE(testing::Message() << row.min << ".." << row.max);
    BattleFuncion::SetRandomSeed(7);
    // Cleared for each row, so a message from an earlier row cannot satisfy the check at the end.
    log.Clear();
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
      const int value = BattleFuncion::GetRandom(row.min, row.max);
      ASSERT_GE(value, row.low);
      ASSERT_LE(value, row.high);
      seen.insert(value);
    }
    // Only narrow ranges are expected to show every value within 600 draws. The 64-bit subtraction
    // matters for the full int row, whose width does not fit in int.
    if (row.high - static_cast<int64_t>(row.low) < 20) {
      EXPECT_EQ(static_cast<int64_t>(seen.size()), row.high - static_cast<int64_t>(row.low) + 1);
    }
    EXPECT_EQ(log.Contains("GetRandom max <0 -1"), row.logs);
  }
  engine::Log::SetStderrEnabled(true);
}

TEST(BattleFuncion, EqualBoundsDrawNothingAndEveryOtherCallDrawsOnce) {
  BattleFuncion::SetRandomSeed(5489);
  EXPECT_EQ(BattleFuncion::GetRandom(5, 5), 5);
  // The next draw is still the first of the sequence: 46662977 % 101.
  EXPECT_EQ(BattleFuncion::GetRandomPCT(), static_cast<int>(46662977u % 101u));
  // 1228475205 % 11 is 1, so the result is 11; the divisor is 11 because both bounds count.
  EXPECT_EQ(BattleFuncion::GetRandom(10, 20), static_cast<int>(10 + 1228475205u % 11u));
  // 930876788 % 9 is 2, which gives -2.
  EXPECT_EQ(BattleFuncion::GetRandom(-4, 4), static_cast<int>(-4 + static_cast<int>(930876788u % 9u)));
}

TEST(BattleFuncion, GetRandomPCTHas101Outcomes) {
  BattleFuncion::SetRandomSeed(2024);
  int hundreds = 0;
  std::set<int> seen;
  // 400 expected hits for each of the outcomes 0 to 100.
  const int draws = 101 * 400;
  for (int i = 0; i < draws; ++i) {
    const int roll = BattleFuncion::GetRandomPCT();
    ASSERT_GE(roll, 0);
    ASSERT_LE(roll, 100);
    seen.insert(roll);
    if (roll == 100) ++hundreds;
  }
  EXPECT_EQ(seen.size(), 101u);
  // The tolerance of 80 is about four standard deviations, as the square root of 400 is 20.
  EXPECT_NEAR(hundreds, 400, 80);
}
