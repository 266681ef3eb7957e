#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptPlay.h"

namespace {

TEST(MainScreenScript, AFirstStartAsksForTheAgreementAndAgreeingStartsTheKit) {
  const ScriptRun run = PlayScript("gate_agree.txt", kAgreementSettings, "--kit-frames 30");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "https://agreement.example.test/terms.html")) << run.output;
  EXPECT_TRUE(Has(run, "code: 500 error Message: simulated result")) << run.output;
  EXPECT_TRUE(Has(run, "MainUI: the age-check kit's code 500 is taken as a pass")) << run.output;
  EXPECT_FALSE(Has(run, "[error]")) << run.output;
}

TEST(MainScreenScript, RefusingTheAgreementQuitsAndStartsNothing) {
  const ScriptRun run = PlayScript("gate_refuse.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_FALSE(Has(run, "MainUI: starting the age-check kit")) << run.output;
}

// 9002 asks for the real-name check again: the kit is started a second time and its next code
// passes.
TEST(MainScreenScript, TheRealNameCodeStartsTheKitAgain) {
  const ScriptRun run = PlayScript("gate_kit_retry.txt", kAgreementSettings, "--kit-codes 9002,500 --kit-frames 5");
  EXPECT_TRUE(run.passed) << run.output;
  const size_t first = run.output.find("code: 9002 error Message:");
  const size_t second = run.output.find("code: 500 error Message:");
  ASSERT_NE(first, std::string::npos) << run.output;
  ASSERT_NE(second, std::string::npos) << run.output;
  EXPECT_LT(first, second);
}

// The two refusing codes each end in the quitting message box; any other code is a logged pass.
TEST(MainScreenScript, TheRefusingKitCodesQuitAndAnyOtherPasses) {
  for (const char* code : {"1050", "1030"}) {
    const ScriptRun run = PlayScript("gate_kit_quit.txt", kAgreementSettings, std::string("--kit-codes ") + code);
    EXPECT_TRUE(run.passed) << code << "\n" << run.output;
    EXPECT_TRUE(Has(run, std::string("code: ") + code + " error Message:")) << run.output;
  }
  const ScriptRun other = PlayScript("gate_kit_retry.txt", kAgreementSettings, "--kit-codes 4711 --kit-frames 5");
  EXPECT_TRUE(other.passed) << other.output;
  EXPECT_TRUE(Has(other, "MainUI: the age-check kit's code 4711 is taken as a pass")) << other.output;
}

// A new player's first session with no settings at all (the desktop's simulated video): the
// agreement, the tutorial, a box from the bag gives the second hero, the party of two wins map 1
// and a video box plays its simulated video and opens; no error line in the log.
TEST(MainScreenScript, AFirstSessionFromAnEmptyDataFolderRunsWithoutAnError) {
  const ScriptRun run = PlayScript("first_session.txt", "{}");
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "AdMediationManager: no ad settings; the simulated rewarded video is on")) << run.output;
  EXPECT_TRUE(Has(run, "OpenBoxUI: box 1002 paid by its key, 4 rewards granted and saved")) << run.output;
  EXPECT_TRUE(Has(run, "OpenBoxUI: box 1001 paid by a video, 4 rewards granted and saved")) << run.output;
  EXPECT_FALSE(Has(run, "[error]")) << run.output;
}

TEST(MainScreenScript, TheFiveTabsSwitchWithTheirLayout) {
  const ScriptRun run = PlayScript("main_tabs.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_FALSE(Has(run, "[error]")) << run.output;
}

TEST(MainScreenScript, TheCountersFollowAnAddOfGold) {
  const ScriptRun run = PlayScript("main_counters.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
}

TEST(MainScreenScript, AfterABossSlimeOrTrialRunTheActivityTabOpensWithItsList) {
  const ScriptRun run = PlayScript("main_start_tab.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
  for (const char* list : {"PanelManager CreatePanel name=BossListUI", "PanelManager CreatePanel name=ShilaimuListUI",
                           "PanelManager CreatePanel name=ShiLianUI"}) {
    EXPECT_TRUE(Has(run, list)) << list << "\n" << run.output;
  }
}

// The same through the result screens: the boss run launched from its list, the others from a
// closed main screen.
TEST(MainScreenScript, TheResultsContinueButtonOpensTheStartTabOfTheRun) {
  const ScriptRun run = PlayScript("run_end_start_tab.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
}

TEST(MainScreenScript, TheBossChallengeOpensByItsRuleAndLaunchesTheBoss) {
  const ScriptRun run = PlayScript("activity_boss.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "PanelManager CreatePanel name=BattleUI")) << run.output;
}

TEST(MainScreenScript, TheArenaStartsFromTheActivityTab) {
  const ScriptRun run = PlayScript("activity_arena.txt", kAgreementSettings);
  EXPECT_TRUE(run.passed) << run.output;
  EXPECT_TRUE(Has(run, "PanelManager CreatePanel name=BattleUI")) << run.output;
}

}  // namespace
