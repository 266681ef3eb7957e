#include <gtest/gtest.h>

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
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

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
    EXPECT_EQ(WEXITSTATUS(status), 2) << arguments;
  }
}

TEST(StartupRoad, AnUnusableDataFolderStopsTheStartWithExitOne) {
  Scratch scratch;
  const fs::path file = scratch.path() / "a-file";
  std::ofstream(file) << "not a folder";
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
  const std::string command = "timeout 60 " + Quote(QUESSEL_EXE) + " --headless --script " +
                              Quote(scratch.path().string()) + " --data " +
                              Quote((scratch.path() / "data").string()) + " > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}
