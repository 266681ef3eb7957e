/*
 * Wraps one shared generator, so the order of calls decides which roll gets which number, and an
 * added or dropped draw shifts every later one.
 */
#include "battle/base/BattleFuncion.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"

std::unique_ptr<MersenneTwister>& BattleFuncion::Generator() {
  static std::unique_ptr<MersenneTwister> generator = std::make_unique<MersenneTwister>();
  return generator;
}

MersenneTwister& BattleFuncion::seedRandom() { return *Generator(); }

int BattleFuncion::GetRandom(int min, int max) {
  if (min == max) return max;
  if (max < 0) {
    engine::Log::Error("GetRandom max <0 " + std::to_string(max));
    max = 0;
  }
  if (min >= 0) {
    return static_cast<int>(seedRandom().rand(static_cast<uint32_t>(min), static_cast<uint32_t>(max)));
  }
  // max - min can exceed the int range: count it in 64 bits; the result lies in [min, max].
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // With -5 and 5 the span is 10, and a draw of 3 gives -2.
  return static_cast<int>(static_cast<int64_t>(min) + seedRandom().rand(0u, span));
}

int BattleFuncion::GetRandomPCT() { return static_cast<int>(seedRandom().rand(0u, 100u)); }

void BattleFuncion::SetRandomSeed(int Seed) {
  // The old generator is destroyed here, so a reference kept from seedRandom() dangles afterwards.
  Generator() = std::make_unique<MersenneTwister>(static_cast<uint32_t>(Seed));
}
