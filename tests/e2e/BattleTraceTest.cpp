// Whole headless battle runs: the trace of a seed is the checked-in one, byte for byte, and the
// same run twice gives the same bytes.
#include <gtest/gtest.h>

#include "BattleRuns.h"
#include "TraceDiff.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::BattleRun;

// One headless battle run on a fresh data folder: a new game's save, whose lone hero no launcher
// lets into a battle, so every run here names a party of its own (`--party`) or plays on a save
// that holds one.
BattleRun Battle(int map, int seed, int speed, const std::string& options = "") {
  const e2e::Scratch folder("battle");
  return e2e::HeadlessBattle(folder, map, seed, speed, options);
}

// The party of four heroes of rank 1 that the arena, boss and slime goldens fight with.
constexpr const char* kFour = "--party 1,2,5,8";

struct Case {
  int map, seed;
  std::string options;
  const char* golden;
};

void ExpectTheGolden(const Case& c) {
  const BattleRun run = Battle(c.map, c.seed, 1, c.options);
  EXPECT_EQ(run.exitCode, 0) << c.golden;
  const std::string golden = e2e::Golden(c.golden);
  ASSERT_FALSE(golden.empty()) << c.golden;
  EXPECT_TRUE(e2e::SameTrace(run.trace, golden, c.golden));
}

// Map 1 by two heroes (the fewest the stage map launches): ten stages, elites, perks, the boss.
// The arena by four heroes (the fewest it lets in) of rank 1: seed 3 clears twelve stages (kills,
// elites, a perk after every stage, the boss of stage 10, the second map's waves from stage 11)
// before the refused revive offer and the loss in stage 13; seed 2 clears twenty, with the bosses
// of stages 10 and 20, and loses in stage 21 against the third map's wave. Of rank 2, seed 8
// clears thirty-five: the boss of stage 30, the first map's waves again from stage 31 and the
// elites at places 3 and 5 from stage 33.
TEST(BattleTrace, MapOneAndTheArenaRunsOfTheirSeedsGiveTheCheckedInTraces) {
  for (const Case& c : {Case{1, 1, "--party 1,2", "battle_map1_party12_seed1.txt"},
                        Case{100, 3, kFour, "battle_map100_party1258_seed3.txt"},
                        Case{100, 2, kFour, "battle_map100_party1258_seed2.txt"},
                        Case{100, 8, "--party 1:2,2:2,5:2,8:2", "battle_map100_party1258_rank2_seed8.txt"}}) {
    ExpectTheGolden(c);
  }
}

// Heroes 1, 6, 7 and 9 fall in round 84 of seed 7 against the boss (the revive offer refused, the
// boss left at 11446 of its 50700 hit points); four heroes make the twenty kills that end the
// slime hunt of level 0 at once.
TEST(BattleTrace, TheBossAndSlimeRunsOfTheirSeedsGiveTheCheckedInTraces) {
  for (const Case& c : {Case{200, 7, "--boss 1101 --party 1,6,7,9", "battle_map200_boss1101_party1679_seed7.txt"},
                        Case{300, 1, std::string("--slime 0 ") + kFour, "battle_map300_slime0_party1258_seed1.txt"}}) {
    ExpectTheGolden(c);
  }
}

// The number after `key` in `line`, or -1.
long long NumberAfter(const std::string& line, const std::string& key) {
  const size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::stoll(line.substr(at + key.size()));
}

// A run through the screens to its result, which saves, then the next start's headless run on
// that save: both traces against their goldens. Returns the two traces.
std::pair<std::string, std::string> OnTheSaveOfAnEarlierRun(const char* firstScript, const char* firstGolden, const Case& next) {
  const e2e::Scratch folder("earlier-run");
  const e2e::ScriptRun earlier = e2e::PlayOn(folder, firstScript);
  EXPECT_TRUE(earlier.passed) << firstScript << "\n" << earlier.log;
  const std::string first = e2e::PrintedTrace(earlier.out);
  EXPECT_TRUE(e2e::SameTrace(first, e2e::Golden(firstGolden), std::string(firstGolden) + " (through " + firstScript + ")"));
  const BattleRun again = e2e::HeadlessBattle(folder, next.map, next.seed, 1, next.options);
  EXPECT_EQ(again.exitCode, 0) << next.golden;
  EXPECT_TRUE(e2e::SameTrace(again.trace, e2e::Golden(next.golden), next.golden));
  return {first, again.trace};
}

// The boss challenge keeps the boss's hit points from one attempt to the next: the lost attempt of
// seed 7 by heroes 1, 6, 7 and 9, played through the screens, is credited by its result into the
// save; the next start's attempt on that save (seed 1, the save's party) fights the boss from the
// hit points left and fells it in round 23.
TEST(BattleTrace, ABossChallengeStartsFromTheHitPointsTheLostAttemptLeftInTheSave) {
  const auto [first, second] =
      OnTheSaveOfAnEarlierRun("battle_boss_lost_defaults.txt", "battle_map200_boss1101_party1679_seed7.txt",
                              Case{200, 1, "--boss 1101", "battle_map200_boss1101_party1679_seed1_after_seed7.txt"});
  // Whatever the goldens hold: the second attempt's boss starts with what the first one left,
  // below the full hit points it started the first one with.
  const std::vector<std::string> before = e2e::TraceLines(first), after = e2e::TraceLines(second);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  const long long full = NumberAfter(before.front(), " enemies="), left = NumberAfter(before.back(), " boss=");
  EXPECT_GT(left, 0) << before.back();
  EXPECT_LT(left, full) << before.front() << "\n" << before.back();
  EXPECT_EQ(NumberAfter(after.front(), " enemies="), left) << after.front();
}

// The hunt of level 0 through the screens makes its twenty kills, and its result opens level 1;
// the next start hunts level 1 (seed 1, the save's party): fifteen kills, the refills of random
// slimes, and round 21 ends the hunt.
TEST(BattleTrace, ASlimeLevelOpenedByAFullHuntIsHuntedOnTheSaveThatOpenedIt) {
  const auto [first, second] =
      OnTheSaveOfAnEarlierRun("battle_slime_party_defaults.txt", "battle_map300_slime0_party1258_seed1.txt",
                              Case{300, 1, "--slime 1", "battle_map300_slime1_party1258_seed1_after_slime0.txt"});
  // Whatever the golden holds: round 21 ended the hunt, not a twentieth kill.
  const std::vector<std::string> lines = e2e::TraceLines(second);
  ASSERT_FALSE(lines.empty());
  EXPECT_LT(NumberAfter(lines.back(), " kills="), 20) << lines.back();
  EXPECT_NE(first.find(" kills=20"), std::string::npos) << first;
}

TEST(BattleTrace, TheSameRunTwiceGivesTheSameBytesAndEndsWithTheResult) {
  // The trial's opponents are generated with the new game that a run without a save starts.
  for (int map : {1, 400}) {
    const BattleRun first = Battle(map, 3, 4, kFour);
    const BattleRun second = Battle(map, 3, 4, kFour);
    EXPECT_EQ(first.exitCode, 0) << map;
    EXPECT_EQ(first.trace, second.trace) << map;
    EXPECT_NE(first.trace.find("\nresult "), std::string::npos) << first.trace;
  }
}

TEST(BattleTrace, TheBossChallengeFightsItsBossAndTheSlimeHuntItsLevel) {
  struct Mode {
    int map;
    const char* options;
    const char* mode;  // what the result line adds
  };
  // The option chooses the record whether the boss list or the hunt list would show it open: the
  // battle reads no lock.
  for (const Mode& c : {Mode{200, "", " boss="}, Mode{200, "--boss 1000", " boss="}, Mode{300, "--slime 2", " kills="}}) {
    const BattleRun run = Battle(c.map, 2, 4, std::string(c.options) + " " + kFour);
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
