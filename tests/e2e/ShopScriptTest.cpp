/*
 * Plays shop and box scripts in the real game process, each on a data folder of its own, and takes
 * the process's exit status as the first verdict. PlayScript also fails a run that logs an
 * unexpected error line. Some tests then look for exact log lines, to pin down how a box was paid
 * for or when the event shop closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScriptPlay.h"

namespace {

constexpr const char* kAds = R"({"ads": {"appId": "a1b2c3d4e5f6a7", "appKey": "0123456789abcdef0123456789abcdef",
                                 "rewardPlacement": "b1c2d3e4f5a6b7", "scenario": "c1d2e3f4a5b6c7"}})";

TEST(ShopScript, ABoxFromTheBagIsSavedBeforeItsRevealAndLoadsBackWhole) {
  const ScriptRun run = PlayScript("box_open.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "OpenBoxUI: box 1002 paid by its key, 4 rewards granted and saved")) << run.output;
}

TEST(ShopScript, AKeyIsBoughtWithThreeHundredBonesAndRefusedWithOneLess) {
  const ScriptRun run = PlayScript("buy_key.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
}

TEST(ShopScript, ASimulatedVideoOpensTheVideoBoxAndStartsItsCoolDown) {
  const ScriptRun run = PlayScript("video_box.txt", kAds, "--ad-ready-frames 5 --ad-watch-frames 10");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "OpenBoxUI: box 1002 paid by a video, 4 rewards granted and saved")) << run.output;
}

TEST(ShopScript, TheEventShopAfterStageEightSellsAndHandsTheRunBack) {
  const ScriptRun run = PlayScript("event_shop.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "ShopUI: the event shop closes; the run goes on")) << run.output;
}

TEST(ShopScript, ARunWaitsAtTheEventShopAfterStageEightAndGoesOnWhenItCloses) {
  const ScriptRun run = PlayScript("event_shop_battle.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
  // The closing line splits the output in two: rfind looks for stage 9 at or before it and must
  // find nothing, find looks from there on and must succeed.
  const size_t closed = run.output.find("ShopUI: the event shop closes; the run goes on");
  ASSERT_NE(closed, std::string::npos) << run.output;
  EXPECT_EQ(run.output.rfind("stage=9/10", closed), std::string::npos) << "the run went on before the shop closed";
  EXPECT_NE(run.output.find("stage=9/10", closed), std::string::npos) << run.output;
}

}  // namespace
