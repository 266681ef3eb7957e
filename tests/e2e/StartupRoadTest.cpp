/*
 * Starts the game as a child process through the shell and judges it from outside, by its exit
 * code and its captured output. The helpers build a command line over a scratch folder, wait for
 * the process to end, then read its log back. The tests hold the start to its order of log lines,
 * and expect a non-zero exit for a damaged table, 2 for a refused argument, script or battle, and
 * 1 for an unusable data folder. Because the commands run in a shell, paths are quoted and
 * argument lists are left for it to split.
 */
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct RunResult {
  // Stays -1 when the process did not exit normally, which cannot be mistaken for a real exit
  // code, as those run from 0 to 255.
  int exitCode = -1;
  std::string output;
};

// A scratch folder removed with the test.
class Scratch {
 public:
  Scratch() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("quessel-e2e-" + std::to_string(seed()));
    fs::create_directories(path_);
  }
  ~Scratch() {
    // The overload with an error code does not throw when something cannot be removed; an
    // exception leaving a destructor would end the test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Single quotes stop the shell from splitting or expanding the text, which must hold no single
// quote of its own.
std::string Quote(const std::string& text) { return "'" + text + "'"; }

// Runs the game headless for `seconds` of simulated time with a fresh data folder; `assets`
// (when given) is searched before the project's asset roots.
RunResult Quessel(const Scratch& scratch, double seconds, const fs::path& assets = {}) {
  const fs::path data = scratch.path() / "data";
  const fs::path log = scratch.path() / "run.log";
  std::string roots = std::string(QUESSEL_BUILD_ASSETS) + ":" + QUESSEL_SOURCE_ASSETS;
  if (!assets.empty()) roots = assets.string() + ":" + roots;
  std::ostringstream command;
  command << "QUESSEL_ASSETS=" << Quote(roots) << " " << Quote(QUESSEL_EXE) << " --headless --seconds "
          << seconds << " --data " << Quote(data.string()) << " > " << Quote(log.string()) << " 2>&1";
  RunResult run;
  const int status = std::system(command.str().c_str());
  // std::system gives a wait status, not an exit code: on Linux an exit with 2 comes back as 512,
  // and WEXITSTATUS turns it into 2 again.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

size_t Position(const std::string& output, const std::string& line) { return output.find(line); }

}  // namespace

TEST(StartupRoad, BootsToTheMainScreenAndClosesTheLoadingScreen) {
  Scratch scratch;
  const RunResult run = Quessel(scratch, 4.0);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> order = {
      "PanelManager CreatePanel name=LoadingUI",
      "LogicMainScene: loading the scene MainScene",
      "LogicMainScene: configuration tables loaded",
      "LogicMainScene: no save, starting a new game",
      "PanelManager CreateTipPanel name=PopWordUI",
      "PanelManager CreatePanel name=MainUI",
      "PanelManager ClosePanel name=LoadingUI",
      "LogicMainScene: loading screen closed",
  };
  size_t last = 0;
  for (const std::string& line : order) {
    const size_t at = Position(run.output, line);
    // A missing line must stop the test here: npos is the largest size_t, so it would pass the
    // order check below.
    ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    EXPECT_GE(at, last) << line << " is out of order\n" << run.output;
    last = at;
  }
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[exception]"), std::string::npos) << run.output;
}

TEST(StartupRoad, ADamagedTableStopsTheRunWithItsName) {
  Scratch scratch;
  const fs::path assets = scratch.path() / "assets";
  fs::create_directories(assets / "ResTxt");
  // Only this table is replaced; the other assets are still looked up in the project's roots,
  // which Quessel lists after this folder.
  std::ofstream(assets / "ResTxt" / "ItemConfig_txtpkg.bytes", std::ios::binary) << "\x19\xff\xff damaged";
  const RunResult run = Quessel(scratch, 4.0, assets);
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ItemConfig"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("PanelManager CreatePanel name=MainUI"), std::string::npos) << run.output;
}

TEST(StartupRoad, AFrameOrSecondCountNoNumberCanHoldIsABadArgument) {
  Scratch scratch;
  for (const char* arguments : {"--frames inf", "--frames 1e300", "--seconds inf", "--seconds nan"}) {
    // Bounded: an endless --seconds would otherwise run for good.
    const std::string command = "timeout 60 " + Quote(QUESSEL_EXE) + " --headless " + arguments + " --data " +
                                Quote((scratch.path() / "data").string()) + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << arguments;
    // timeout itself exits with 124 when the limit runs out, so an argument that was accepted and
    // ran on fails here as well.
    EXPECT_EQ(WEXITSTATUS(status), 2) << arguments;
  }
}

TEST(StartupRoad, AnUnusableDataFolderStopsTheStartWithExitOne) {
  Scratch scratch;
  const fs::path file = scratch.path() / "a-file";
  std::ofstream(file) << "not a folder";
  // Neither path can become a folder: the first is a regular file, the second would need that file
  // as its parent.
  for (const fs::path& data : {file, file / "below"}) {
    const fs::path log = scratch.path() / "run.log";
    const std::string command = "timeout 60 " + Quote(QUESSEL_EXE) + " --headless --frames 30 --data " +
                                Quote(data.string()) + " > " + Quote(log.string()) + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << data;
    EXPECT_EQ(WEXITSTATUS(status), 1) << data;
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(output.find("quessel: the data folder cannot be used: " + data.string()), std::string::npos)
        << output;
  }
  EXPECT_EQ(std::ifstream(file).rdbuf()->sgetc(), 'n');  // the file is left as it was
}

TEST(StartupRoad, AScriptThatIsNotAFileIsRefused) {
  Scratch scratch;
  // The scratch folder exists but is a directory, so a check for mere existence would let it
  // through.
  const std::string command = "timeout 60 " + Quote(QUESSEL_EXE) + " --headless --script " +
                              Quote(scratch.path().string()) + " --data " +
                              Quote((scratch.path() / "data").string()) + " > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

namespace {

// Runs the game with `arguments` (bounded in time) and a fresh data folder; stdout and stderr
// together.
RunResult QuesselWith(const Scratch& scratch, const std::string& arguments) {
  const fs::path log = scratch.path() / "args.log";
  const std::string roots = std::string(QUESSEL_BUILD_ASSETS) + ":" + QUESSEL_SOURCE_ASSETS;
  // The arguments go in unquoted, so the shell splits them and turns '' into an empty argument.
  // They follow the fresh --data, so a case can put a --data of its own after it. Reading
  // /dev/null gives end of file at once, so nothing waits for typed input.
  const std::string command = "QUESSEL_ASSETS=" + Quote(roots) + " timeout 120 " + Quote(QUESSEL_EXE) + " --data " +
                              Quote((scratch.path() / "data").string()) + " " + arguments + " > " +
                              Quote(log.string()) + " 2>&1 < /dev/null";
  RunResult run;
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace

TEST(StartupRoad, LooseArgumentsAreRefusedWithALineNamingTheOption) {
  Scratch scratch;
  struct Case {
    const char* arguments;
    const char* named;  // the option the refusal names
  };
  // The numbers are strict: 1e3 has a whole value but is not written in plain digits, 12abc starts
  // well but has a loose end, and 0x10 is refused for frames and seconds alike.
  const Case cases[] = {
      {"--headless --frames --seconds 2", "--frames needs a value"},  // the next option is no value
      {"--headless --frames", "--frames needs a value"},
      {"--headless --frames 0x10", "--frames needs a whole number"},
      {"--headless --frames 1e3", "--frames needs a whole number"},
      {"--headless --frames -5", "--frames needs a whole number"},
      {"--headless --seconds 0x10", "--seconds needs a number"},
      {"--headless --frames 3 --data ''", "--data needs a path"},
      {"--headless --frames 3 --script --headless", "--script needs a value"},
      {"--headless --frames 3 --party 1:1", "--party goes with --battle"},
      {"--headless --battle 1 --party 1:9", "--party needs ID:RANK"},
      {"--headless --battle 0x1", "--battle needs a map id"},
      {"--headless --seed 12abc", "--seed needs a whole number"},
      {"--headless --speed 3", "--speed needs 1, 2 or 4"},
      {"--headless --battle 200 --boss", "--boss needs a value"},
      {"--headless --battle 300 --slime 0x1", "--slime needs a slime level"},
      {"--headless --frames 3 --store-init --frames 2", "--store-init needs a value"},
  };
  for (const Case& c : cases) {
    const RunResult run = QuesselWith(scratch, c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(std::string("quessel: ") + c.named), std::string::npos) << c.arguments << "\n"
                                                                                       << run.output;
  }
  // Checked once after the loop, since the cases share one scratch folder: a data folder made by
  // any of them would still be there.
  EXPECT_FALSE(fs::exists(scratch.path() / "data")) << "a refused command line starts nothing";
}

TEST(StartupRoad, ABattleOfAMapOrHeroWithoutARecordIsRefused) {
  Scratch scratch;
  struct Case {
    const char* arguments;
    const char* refusal;
  };
  // These arguments are well formed, so it is the missing record that is refused. In the second
  // case the message must name hero 98, the second of the party, so the lookup has to go beyond
  // the first entry.
  const Case cases[] = {
      {"--headless --battle 999", "no map record for map 999"},
      {"--headless --battle 1 --party 1:2,98:1", "no hero record for hero 98"},
  };
  for (const Case& c : cases) {
    const RunResult run = QuesselWith(scratch, c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.refusal), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_EQ(run.output.find("result win"), std::string::npos) << "no battle was fought: " << run.output;
  }
}
