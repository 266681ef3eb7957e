#pragma once

#include <memory>

#include "battle/MersenneTwister.h"

// The game's random source (its effect cache and area tests belong to the battle). Every roll of
// the game, battle, screens, draws and the trial party, comes from the one generator here, so
// every draw consumes the same stream. It includes nothing of the battle. Main thread only.
class BattleFuncion {
 public:
  // A whole number from min to max, both included. min == max gives max without a draw; a
  // negative max is logged ("GetRandom max <0 " + max) and taken as 0; with min above max the
  // result lies between max and min; a negative min draws from 0 to max - min and adds min. Any
  // call with distinct bounds (after that) consumes exactly one draw.
  static int GetRandom(int min, int max);
  // 0 to 100, both included: 101 outcomes, one draw. A chance of p percent tested as roll < p
  // succeeds p times in 101.
  static int GetRandomPCT();
  // Replaces the generator with one seeded with Seed (its bits taken as unsigned). No flow of
  // the game calls it; tests do.
  static void SetRandomSeed(int Seed);

  // The process-wide generator, seeded from the clock at its first use.
  static MersenneTwister& seedRandom();

 private:
  static std::unique_ptr<MersenneTwister>& Generator();
};
