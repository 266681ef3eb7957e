// Whole headless battle runs: the trace of a seed is the checked-in one, byte for byte, and the
// same run twice gives the same bytes.
#include <gtest/gtest.h>

#include "BattleRuns.h"
#include "TraceDiff.h"

#include <string>
#include <vector>

namespace {

using e2e::BattleRun;

// One headless battle run on a fresh data folder: a new game's save.
BattleRun Battle(int map, int seed, int speed, const std::string& options = "") {
  const e2e::Scratch folder("battle");
  return e2e::HeadlessBattle(folder, map, seed, speed, options);
}

// The arena runs by four heroes of rank 1: seed 3 clears twelve stages (kills, elites, a perk after
// every stage, the boss of stage 10, the second map's waves from stage 11) before the refused
// revive offer and the loss in stage 13; seed 2 clears twenty, with the bosses of stages 10 and 20,
// and loses in stage 21 against the third map's wave. The new game's lone hero loses the arena's
// first stage.
TEST(BattleTrace, MapOneAndTheArenaRunsOfTheirSeedsGiveTheCheckedInTraces) {
  struct Case {
    int map, seed;
    const char* options;
    const char* golden;
  };
  for (const Case& c : {Case{1, 1, "", "battle_map1_seed1.txt"}, Case{100, 7, "", "battle_map100_seed7.txt"},
                        Case{100, 3, "--party 1,2,5,8", "battle_map100_party1258_seed3.txt"},
                        Case{100, 2, "--party 1,2,5,8", "battle_map100_party1258_seed2.txt"}}) {
    const BattleRun run = Battle(c.map, c.seed, 1, c.options);
    EXPECT_EQ(run.exitCode, 0) << c.golden;
    const std::string golden = e2e::Golden(c.golden);
    ASSERT_FALSE(golden.empty()) << c.golden;
    EXPECT_TRUE(e2e::SameTrace(run.trace, golden, c.golden));
  }
}

TEST(BattleTrace, TheBossAndSlimeRunsOfTheirSeedsGiveTheCheckedInTraces) {
  struct Case {
    int map, seed;
    const char* options;
    const char* golden;
  };
  // The new game's hero fells the boss of a new game in 243 rounds; heroes 1, 6, 7 and 9 fall in
  // round 84 of seed 7 (the revive offer refused, the boss left at 11446 of its 50700 hit points).
  // The new game's hero kills five slimes before round 21 ends the hunt; four heroes make the twenty
  // kills that end it at once.
  for (const Case& c : {Case{200, 1, "--boss 1101", "battle_map200_boss1101_seed1.txt"},
                        Case{200, 7, "--boss 1101 --party 1,6,7,9", "battle_map200_boss1101_party1679_seed7.txt"},
                        Case{300, 4, "--slime 0", "battle_map300_slime0_seed4.txt"},
                        Case{300, 1, "--slime 0 --party 1,2,5,8", "battle_map300_slime0_party1258_seed1.txt"}}) {
    const BattleRun run = Battle(c.map, c.seed, 1, c.options);
    EXPECT_EQ(run.exitCode, 0) << c.golden;
    const std::string golden = e2e::Golden(c.golden);
    ASSERT_FALSE(golden.empty()) << c.golden;
    EXPECT_TRUE(e2e::SameTrace(run.trace, golden, c.golden));
  }
}

// The number after `key` in `line`, or -1.
long long NumberAfter(const std::string& line, const std::string& key) {
  const size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::stoll(line.substr(at + key.size()));
}

// The boss challenge keeps the boss's hit points from one attempt to the next: the lost attempt of
// seed 7 by heroes 1, 6, 7 and 9, played through the screens, is credited by its result into the
// save; the next start's attempt on that save (seed 1, the save's party) fights the boss from the
// hit points left and fells it in round 23.
TEST(BattleTrace, ABossChallengeStartsFromTheHitPointsTheLostAttemptLeftInTheSave) {
  const e2e::Scratch folder("boss-attempts");
  const e2e::ScriptRun lost = e2e::PlayOn(folder, "battle_boss_lost_defaults.txt");
  ASSERT_TRUE(lost.passed) << lost.log;
  const std::string first = e2e::PrintedTrace(lost.out);
  EXPECT_TRUE(e2e::SameTrace(first, e2e::Golden("battle_map200_boss1101_party1679_seed7.txt"),
                             "battle_map200_boss1101_party1679_seed7.txt (through battle_boss_lost_defaults.txt)"));
  const BattleRun again = e2e::HeadlessBattle(folder, 200, 1, 1, "--boss 1101");
  EXPECT_EQ(again.exitCode, 0);
  const std::string golden = "battle_map200_boss1101_party1679_seed1_after_seed7.txt";
  EXPECT_TRUE(e2e::SameTrace(again.trace, e2e::Golden(golden), golden));
  // Whatever the goldens hold: the second attempt's boss starts with what the first one left,
  // below the full hit points it started the first one with.
  const std::vector<std::string> before = e2e::TraceLines(first), after = e2e::TraceLines(again.trace);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  const long long full = NumberAfter(before.front(), " enemies="), left = NumberAfter(before.back(), " boss=");
  EXPECT_GT(left, 0) << before.back();
  EXPECT_LT(left, full) << before.front() << "\n" << before.back();
  EXPECT_EQ(NumberAfter(after.front(), " enemies="), left) << after.front();
}

TEST(BattleTrace, TheSameRunTwiceGivesTheSameBytesAndEndsWithTheResult) {
  // The trial's opponents are generated with the new game that a run without a save starts.
  for (int map : {1, 400}) {
    const BattleRun first = Battle(map, 3, 4);
    const BattleRun second = Battle(map, 3, 4);
    EXPECT_EQ(first.exitCode, 0) << map;
    EXPECT_EQ(first.trace, second.trace) << map;
    EXPECT_NE(first.trace.find("\nresult "), std::string::npos) << first.trace;
  }
}

TEST(BattleTrace, TheBossChallengeFightsItsBossAndTheSlimeHuntItsLevel) {
  struct Case {
    int map;
    const char* options;
    const char* mode;  // what the result line adds
  };
  for (const Case& c : {Case{200, "", " boss="}, Case{200, "--boss 1000", " boss="}, Case{300, "--slime 2", " kills="}}) {
    const BattleRun run = Battle(c.map, 2, 4, c.options);
    EXPECT_EQ(run.exitCode, 0) << c.map << " " << c.options;
    // The first stage starts against a standing enemy side (before, the boss challenge "won"
    // against nobody).
    const size_t start = run.trace.find(" Start round=0 stage=1/");
    ASSERT_NE(start, std::string::npos) << run.trace;
    const std::string line = run.trace.substr(start, run.trace.find('\n', start) - start);
    EXPECT_EQ(line.find(" enemies=0"), std::string::npos) << line;
    const size_t result = run.trace.find("\nresult ");
    ASSERT_NE(result, std::string::npos) << run.trace;
    EXPECT_NE(run.trace.find(c.mode, result), std::string::npos) << run.trace.substr(result);
  }
  // A boss the save does not hold, or a mode option on another map, is refused.
  EXPECT_EQ(Battle(200, 1, 4, "--boss 7").exitCode, 2);
  EXPECT_EQ(Battle(1, 1, 4, "--slime 1").exitCode, 2);
  EXPECT_EQ(Battle(300, 1, 4, "--boss 1101").exitCode, 2);
}

}  // namespace
