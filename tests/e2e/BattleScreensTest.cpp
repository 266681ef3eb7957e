// The battle screens played through `quessel --headless --script`: the speed switch, the revive
// offer, the pause screen, and a whole run through the screens against the headless trace.
#include <gtest/gtest.h>

#include "BattleRuns.h"
#include "TraceDiff.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::ScriptRun;

// Plays scripts/<script> on a fresh data folder, with a settings file when one is given.
ScriptRun Play(const std::string& script, const std::string& settings = "", const std::string& options = "") {
  const e2e::Scratch folder("e2e-battle");
  return e2e::PlayOn(folder, script, settings, options);
}

// The script's run through the screens prints the checked-in trace `golden` of the headless run;
// the run logs no error line but those holding one of `expectedErrors`.
void ExpectTheGoldenThroughTheScreens(const std::string& script, const std::string& golden,
                                      const std::vector<std::string>& expectedErrors = {}) {
  const e2e::Scratch folder("e2e-battle");
  const ScriptRun run = e2e::PlayOn(folder, script, "", "", expectedErrors);
  EXPECT_TRUE(run.passed) << script << "\n" << run.log;
  const std::string want = e2e::Golden(golden);
  ASSERT_FALSE(want.empty()) << golden;
  EXPECT_TRUE(e2e::SameTrace(e2e::PrintedTrace(run.out), want, golden + " (through " + script + ")"));
}

TEST(BattleScreens, ARunThroughTheScreensGivesTheHeadlessTraceOfItsSeed) {
  ExpectTheGoldenThroughTheScreens("battle_defaults.txt", "battle_map1_party12_seed1.txt");
}

TEST(BattleScreens, AKillShakesTheFieldAndItsCoinsCountOnlyWhenTheyReachTheCounter) {
  const ScriptRun run = Play("battle_field.txt");
  EXPECT_TRUE(run.passed) << run.log;
  EXPECT_NE(run.out.find("sprite=\"jinbi\""), std::string::npos) << run.out;
}

TEST(BattleScreens, AnArenaRunAndASlimeHuntThroughTheScreensGiveTheHeadlessTracesOfTheirSeeds) {
  for (const auto& [script, golden] : {std::pair{"battle_arena_defaults.txt", "battle_map100_party1258_seed3.txt"},
                                       std::pair{"battle_slime_party_defaults.txt", "battle_map300_slime0_party1258_seed1.txt"}}) {
    ExpectTheGoldenThroughTheScreens(script, golden);
  }
}

// The longest screen runs, a ctest entry each so that they run beside the others: the arena into
// the third map (21 stages, rank 1) and past the third boss (36 stages, rank 2). In the longer one
// the boss of stage 10 falls during its own skill, so no end of that skill comes and the enemy
// phase's watchdog logs its error line and goes on.
struct LongRun {
  const char* name;
  const char* script;
  const char* golden;
  std::vector<std::string> expectedErrors;
};

// The test's name shows the run by its name.
void PrintTo(const LongRun& run, std::ostream* out) { *out << run.name; }

class LongArenaRun : public ::testing::TestWithParam<LongRun> {};

TEST_P(LongArenaRun, ThroughTheScreensGivesTheHeadlessTraceOfItsSeed) {
  ExpectTheGoldenThroughTheScreens(GetParam().script, GetParam().golden, GetParam().expectedErrors);
}

INSTANTIATE_TEST_SUITE_P(
    BattleScreens, LongArenaRun,
    ::testing::Values(LongRun{"IntoTheThirdMap", "battle_arena_map3_defaults.txt", "battle_map100_party1258_seed2.txt", {}},
                      LongRun{"PastTheThirdBoss", "battle_arena_rank2_defaults.txt", "battle_map100_party1258_rank2_seed8.txt",
                              {"强制结束技能"}}),
    [](const ::testing::TestParamInfo<LongRun>& info) { return std::string(info.param.name); });

// A run through the screens on the data folder an earlier run's result saved: the boss challenge
// after a lost attempt starts from the hit points the save kept, the slime hunt of the level a
// full hunt opened; each as the headless run on that save.
TEST(BattleScreens, RunsOnTheSaveOfAnEarlierRunGiveTheHeadlessTracesOfThatSave) {
  struct Case {
    const char* earlier;
    const char* script;
    const char* golden;
  };
  for (const Case& c : {Case{"battle_boss_lost_defaults.txt", "battle_boss_again_defaults.txt",
                             "battle_map200_boss1101_party1679_seed1_after_seed7.txt"},
                        Case{"battle_slime_party_defaults.txt", "battle_slime_next_defaults.txt",
                             "battle_map300_slime1_party1258_seed1_after_slime0.txt"}}) {
    const e2e::Scratch folder("e2e-battle-again");
    const ScriptRun earlier = e2e::PlayOn(folder, c.earlier);
    ASSERT_TRUE(earlier.passed) << c.earlier << "\n" << earlier.log;
    const ScriptRun again = e2e::PlayOn(folder, c.script);
    EXPECT_TRUE(again.passed) << c.script << "\n" << again.log;
    EXPECT_TRUE(e2e::SameTrace(e2e::PrintedTrace(again.out), e2e::Golden(c.golden),
                               std::string(c.golden) + " (through " + c.script + ")"));
  }
}

TEST(BattleScreens, TheUnitsStandInTheirContainersTakeHitsAtTheirHeadsAndFallIntoTombstones) {
  const ScriptRun run = Play("battle_units.txt");
  EXPECT_TRUE(run.passed) << run.log;
  // The leader's container (hero 1 in slot 0): the model copy inside "m", its staff's shoot point,
  // the head point.
  for (const char* line : {"hero0 [active]", "\n  m [active] pos=(0,0,0)\n    model [active] pos=(0,12,0)",
                           "fazhangpos [active]", "\n  point_tou [active] pos=(0,52,0)", "leader [active]"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
  // The monster's: the same layout, its head point at the model's.
  EXPECT_NE(run.out.find("enemy_0 [active] pos=(150,120,0)"), std::string::npos) << run.out;
  const size_t monster = run.out.find("enemy_0 [active]");
  EXPECT_NE(run.out.find("\n      point_tou [active] pos=(0,40,0)\n", monster), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n  point_tou [active] pos=(0,40,0)\n", monster), std::string::npos) << run.out;
}

TEST(BattleScreens, TheBossOfTheChallengeHasItsBigBarAndTheRageBar) {
  const ScriptRun run = Play("battle_units_boss.txt");
  EXPECT_TRUE(run.passed) << run.log;
  for (const char* line : {"enemy_1 [active] pos=(200,50,0)", "hp [active] pos=(-40,0,0)",
                           "Label [active] pos=(90,0,0)", "Foreground(Clone) [active] pos=(0,-15,0)",
                           "eshadow [active]"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
}

TEST(BattleScreens, TheSpeedSwitchGoesOneTwoFourOneOnItsTimeScales) {
  const ScriptRun run = Play("battle_speed.txt");
  EXPECT_TRUE(run.passed) << run.log;
}

// Made-up ad accounts for the simulated ad service (as the ad buff scenario has them).
constexpr const char* kAdSettings = R"({"ads": {"appId": "a1b2c3d4e5f6a7", "appKey": "0123456789abcdef0123456789abcdef",
                                   "rewardPlacement": "b1c2d3e4f5a6b7", "scenario": "c1d2e3f4a5b6c7"},
                                  "analytics": {"appId": "q9w8e7r6t5y4u3i2", "channel": "test"}})";

TEST(BattleScreens, TheReviveOfferRefusesTwentyNineDiamondsTakesThirtyAndComesOncePerRun) {
  const ScriptRun run = Play("battle_revive.txt");
  EXPECT_TRUE(run.passed) << run.log;
}

TEST(BattleScreens, ASimulatedVideoRevivesTheParty) {
  const ScriptRun run = Play("battle_revive_video.txt", kAdSettings, "--ad-ready-frames 5 --ad-watch-frames 10");
  EXPECT_TRUE(run.passed) << run.log;
}

TEST(BattleScreens, AVideoRewardAfterGivingUpRevivesNobody) {
  const ScriptRun run = Play("battle_revive_late_video.txt", "", "--ad-simulate 0");  // no ad service
  EXPECT_TRUE(run.passed) << run.log;
  EXPECT_NE(run.log.find("FuhuoUI: a video reward for a closed revive offer is ignored"), std::string::npos) << run.log;
}

TEST(BattleScreens, TheReviveCountdownRunsOutIntoTheResult) {
  const ScriptRun run = Play("battle_revive_countdown.txt");
  EXPECT_TRUE(run.passed) << run.log;
}

TEST(BattleScreens, ThePauseScreenFreezesTheBattleResumesItAndCanEndIt) {
  const ScriptRun run = Play("battle_pause.txt");
  EXPECT_TRUE(run.passed) << run.log;
}

}  // namespace
