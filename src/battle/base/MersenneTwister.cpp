/*
 * Seeding fills the 624 state words, rand() hands them out one by one through the tempering
 * shifts, and Regenerate renews the whole block once m_index reaches its end. The bounded
 * overloads reduce that same stream, so they advance the same index.
 */
#include "battle/base/MersenneTwister.h"

#include <chrono>

MersenneTwister::MersenneTwister() : MersenneTwister(ClockSeed()) {}

MersenneTwister::MersenneTwister(uint32_t seed)
    : m_MT(std::make_unique<std::array<uint32_t, MAX_SEED_NUM>>()) {
  init(seed);
}

uint32_t MersenneTwister::ClockSeed() {
  // Ticks from 0001-01-01 to 1970-01-01.
  constexpr int64_t kEpochTicks = 621355968000000000LL;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100 + kEpochTicks;
  return static_cast<uint32_t>(static_cast<uint64_t>(ticks) & 0xFFFFFFFFu);
}

void MersenneTwister::init(uint32_t seed) {
  auto& mt = *m_MT;
  m_index = 0;
  mt[0] = seed;
  for (uint32_t i = 1; i < MAX_SEED_NUM; ++i) {
    mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
  }
}

void MersenneTwister::Regenerate() {
  auto& mt = *m_MT;
  // The words are renewed in place and in ascending order, which matters: from k = 227 on, (k +
  // 397) % 624 points at words already renewed in this pass.
  for (uint32_t k = 0; k < MAX_SEED_NUM; ++k) {
    const uint32_t y = (mt[k] & 0x80000000u) | (mt[(k + 1) % MAX_SEED_NUM] & 0x7FFFFFFFu);
    mt[k] = mt[(k + 397) % MAX_SEED_NUM] ^ (y >> 1);
    if ((y & 1u) != 0) mt[k] ^= 0x9908B0DFu;
  }
  m_index = 0;
}

uint32_t MersenneTwister::rand() {
  if (m_index >= MAX_SEED_NUM) Regenerate();
  uint32_t y = (*m_MT)[m_index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

uint32_t MersenneTwister::rand(uint32_t minValue, uint32_t maxValue) {
  if (minValue == maxValue) return minValue;
  if (minValue < maxValue) {
    // For bounds 10 and 12 the span is 3, so a draw of 7 gives 10 + 7 % 3 = 11.
    const uint32_t span = maxValue - minValue + 1;  // 0 for the full range: take the draw as is
    return span == 0 ? rand() : minValue + rand() % span;
  }
  const uint32_t span = minValue - maxValue + 1;
  return span == 0 ? rand() : maxValue + rand() % span;
}

uint32_t MersenneTwister::rand(uint32_t maxValue) {
  if (maxValue == 0) return 0;
  return rand() % maxValue;
}
