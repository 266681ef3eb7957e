// Whole headless battle runs: the trace of a seed is the checked-in one, byte for byte, and the
// same run twice gives the same bytes.
#include <gtest/gtest.h>

#include "E2eFiles.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

using e2e::Quote;
using e2e::ReadFile;

struct BattleRun {
  int exitCode = -1;
  std::string trace;
};

BattleRun Battle(int map, int seed, int speed) {
  std::random_device rd;
  const fs::path scratch = fs::temp_directory_path() / ("quessel-battle-" + std::to_string(rd()));
  fs::create_directories(scratch);
  const fs::path out = scratch / "trace.txt";
  std::ostringstream command;
  command << "QUESSEL_ASSETS=" << Quote(std::string(QUESSEL_BUILD_ASSETS) + ":" + QUESSEL_SOURCE_ASSETS) << " "
          << Quote(QUESSEL_EXE) << " --headless --battle " << map << " --seed " << seed << " --speed " << speed
          << " --data " << Quote((scratch / "data").string()) << " > " << Quote(out.string()) << " 2> /dev/null";
  BattleRun run;
  const int status = std::system(command.str().c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.trace = ReadFile(out);
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return run;
}

TEST(BattleTrace, MapOneSeedOneAndTheArenaSeedSevenGiveTheCheckedInTraces) {
  struct Case {
    int map, seed;
    const char* golden;
  };
  for (const Case& c : {Case{1, 1, "battle_map1_seed1.txt"}, Case{100, 7, "battle_map100_seed7.txt"}}) {
    const BattleRun run = Battle(c.map, c.seed, 1);
    EXPECT_EQ(run.exitCode, 0) << c.golden;
    const std::string golden = ReadFile(fs::path(QUESSEL_E2E_GOLDEN) / c.golden);
    ASSERT_FALSE(golden.empty()) << c.golden;
    EXPECT_EQ(run.trace, golden) << c.golden;
  }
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

}  // namespace
