#include <gtest/gtest.h>

#include <string>

#include "ScriptPlay.h"

namespace {

// A new game's card levelled up, two cards decomposed in bulk and the hidden seven-tap reward
// taken once through the card screens; the save read back holds the new cards and diamonds.
TEST(CardScreensScript, ACardIsLevelledTwoAreDecomposedTheTapRewardComesOnceAndTheSaveReadsBack) {
  const ScriptRun run = PlayScript("card_screens.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_NE(run.output.find("CardInfoUI: card"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("FenjieUI: decomposed for 15"), std::string::npos) << run.output;
  const std::string reward = "CardUI: the hidden reward";
  const size_t first = run.output.find(reward);
  ASSERT_NE(first, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(reward, first + 1), std::string::npos) << run.output;
}

}  // namespace
