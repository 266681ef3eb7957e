#include <gtest/gtest.h>

#include <string>

#include "ScriptPlay.h"

namespace {

// The stage map on a new game, the launch of map 1 with its save, and the perk offer's pick.
TEST(StageMapScript, TheStageMapLaunchesMapOneAndThePerkOfferTakesAPick) {
  const ScriptRun run = PlayScript("stage_map_launch.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
  const size_t launch = run.output.find("BattleLaunch: PlayUI starts map 1");
  const size_t save = run.output.find("[info] save", launch);
  const size_t closed = run.output.find("PanelManager ClosePanel name=MainUI", save);
  const size_t battle = run.output.find("PanelManager CreatePanel name=BattleUI", closed);
  EXPECT_NE(launch, std::string::npos) << run.output;
  EXPECT_NE(save, std::string::npos) << run.output;
  EXPECT_NE(closed, std::string::npos) << run.output;  // the main screen closes before the battle opens
  EXPECT_NE(battle, std::string::npos) << run.output;
}

}  // namespace
