#pragma once

#include <array>
#include <cstdint>
#include <memory>

// The game's 32-bit MT19937 generator (standard parameters), with one quirk kept on purpose:
// seeding leaves the index at 0, so the first 624 draws after seeding are the tempered seeded
// words themselves (the first is the tempered seed) and the first regeneration comes with the
// 625th draw; from there on the sequence equals the reference MT19937 output for the same seed
// (draw 625 + n is reference output 1 + n). std::mt19937 cannot stand in for it.
class MersenneTwister {
 public:
  static constexpr uint32_t MAX_SEED_NUM = 624;

  // Seeded with the low 32 bits of the present UTC time in ticks (100 ns since 0001-01-01).
  MersenneTwister();
  explicit MersenneTwister(uint32_t seed);

  void init(uint32_t seed);
  // The next 32-bit output.
  uint32_t rand();
  // A value between the two bounds, both included, in either order; equal bounds give that bound
  // without a draw. The remainder is taken directly (small results are a hair more likely).
  uint32_t rand(uint32_t minValue, uint32_t maxValue);
  // rand() modulo maxValue; 0 for a maxValue of 0 (no caller).
  uint32_t rand(uint32_t maxValue);

  // The low 32 bits of the present UTC time in ticks.
  static uint32_t ClockSeed();

 private:
  void Regenerate();

  std::unique_ptr<std::array<uint32_t, MAX_SEED_NUM>> m_MT;
  uint32_t m_index = 0;
};
