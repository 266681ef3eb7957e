#include <gtest/gtest.h>

#include <string>

#include "ScriptPlay.h"

namespace {

// The ad buff scenario with made-up ad account settings and the simulator's timings given on the
// command line; no account value reaches the output.
TEST(ServicesScript, TheAdBuffPanelWatchesASimulatedVideoAndStartsTheClock) {
  const ScriptRun run = PlayScript("ad_buff.txt", R"({"ads": {"appId": "a1b2c3d4e5f6a7", "appKey": "0123456789abcdef0123456789abcdef",
                                  "rewardPlacement": "b1c2d3e4f5a6b7", "scenario": "c1d2e3f4a5b6c7"},
                                 "analytics": {"appId": "q9w8e7r6t5y4u3i2", "channel": "test"}})",
                             "--ad-ready-frames 5 --ad-watch-frames 10 --ad-reward-thread 1");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_NE(run.output.find("Developer onReward------->"), std::string::npos) << run.output;
  for (const char* secret : {"a1b2c3d4e5f6a7", "0123456789abcdef0123456789abcdef", "b1c2d3e4f5a6b7", "q9w8e7r6t5y4u3i2"}) {
    EXPECT_EQ(run.output.find(secret), std::string::npos) << secret;
  }
}

TEST(ServicesScript, TheFeedbackScreenFallsBackToTheMailLink) {
  const ScriptRun run = PlayScript("feedback_mail.txt", R"({"mail": {"mailbox": "feedback@example.test"}})", "",
                                   {"EmailUI: the mail was not sent: the feedback mail is not set up"});
  EXPECT_TRUE(run.passed) << run.output;  // the script checks the opened link
  // The log names the link without the player's text.
  EXPECT_NE(run.output.find("Open link: mailto:feedback@example.test (its query is not logged)"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("a%20b%2Bc"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("FeedbackMail: settings mail.account, mail.authCode, mail.server missing"),
            std::string::npos)
      << run.output;
}

}  // namespace
