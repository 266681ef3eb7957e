#include <gtest/gtest.h>

#include <string>

#include "ScriptPlay.h"

namespace {

// Open the trial, re-roll and see the new opponents, fight layer 1, win and see layer 2.
TEST(TrialScript, ARerollShowsTheNewPartyAndAWonFloorOpensTheNextLayer) {
  const ScriptRun run = PlayScript("trial_tower.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_FALSE(Has(run, "shilian error GetCardData")) << run.output;
}

// Open the slime list, hunt the first level: the attempt count falls, and refills on a later clock.
TEST(TrialScript, AHuntTakesAnAttemptThatRefillsOnALaterClock) {
  const ScriptRun run = PlayScript("slime_hunt.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
}

}  // namespace
