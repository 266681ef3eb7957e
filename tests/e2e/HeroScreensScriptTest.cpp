#include <gtest/gtest.h>

#include <string>

#include "ScriptPlay.h"

namespace {

// A new game's first hero trained twice and ranked up with the stones it needs through the hero
// screens; the save read back holds the new rank, the training and the gold left.
TEST(HeroScreensScript, AHeroIsTrainedRankedUpAndTheSaveReadsBackWithTheNewRank) {
  const ScriptRun run = PlayScript("hero_rank_up.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_NE(run.output.find("HeroUpUI: hero 1 rank 2"), std::string::npos) << run.output;
}

}  // namespace
