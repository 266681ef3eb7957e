// The battle result played through `quessel --headless --script`: the run's grants, the video's
// second payment and continue to the main screen, then a second start on the same data folder
// that reads the saves back.
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "ErrorLines.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& text) { return "'" + text + "'"; }

// A data folder and a settings file of made-up ad account values, removed at the end.
class ResultSession {
 public:
  ResultSession() {
    std::random_device seed;
    scratch_ = fs::temp_directory_path() / ("quessel-e2e-result-" + std::to_string(seed()));
    fs::create_directories(scratch_);
    std::ofstream(scratch_ / "services.json")
        << R"({"ads": {"appId": "a1b2c3d4e5f6a7", "appKey": "0123456789abcdef0123456789abcdef",
                       "rewardPlacement": "b1c2d3e4f5a6b7", "scenario": "c1d2e3f4a5b6c7"}})";
  }
  ~ResultSession() {
    std::error_code ec;
    fs::remove_all(scratch_, ec);
  }

  // Plays scripts/<script> on the session's data folder; true when every line passed.
  bool Play(const std::string& script, std::string& output) {
    const fs::path log = scratch_ / "run.log";
    std::ostringstream command;
    command << "QUESSEL_ASSETS=" << Quote(std::string(QUESSEL_BUILD_ASSETS) + ":" + QUESSEL_SOURCE_ASSETS)
            << " QUESSEL_SETTINGS=" << Quote((scratch_ / "services.json").string()) << " " << Quote(QUESSEL_EXE)
            << " --headless --data " << Quote((scratch_ / "data").string()) << " --script "
            << Quote(std::string(QUESSEL_E2E_SCRIPTS) + "/" + script)
            << " --ad-ready-frames 5 --ad-watch-frames 10 > " << Quote(log.string()) << " 2>&1";
    const int status = std::system(command.str().c_str());
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::vector<std::string> unexpected = UnexpectedErrorLines(output, {});
    for (const std::string& line : unexpected) output += "\nunexpected error line: " + line;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && unexpected.empty();
  }

 private:
  fs::path scratch_;
};

TEST(BattleResultScript, AWonRunIsGrantedDoubledByTheVideoSavedAndReadBackAtTheNextStart) {
  ResultSession session;
  std::string output;
  ASSERT_TRUE(session.Play("battle_result.txt", output)) << output;
  EXPECT_NE(output.find("BattleResultUI: the video paid the run's 760 gold and 245 bones once more"), std::string::npos)
      << output;
  ASSERT_TRUE(session.Play("battle_result_reload.txt", output)) << output;
}

TEST(BattleResultScript, ARunPlayedThroughTheBattleScreenIsGrantedByItsResult) {
  ResultSession session;
  std::string output;
  ASSERT_TRUE(session.Play("battle_to_result.txt", output)) << output;
  EXPECT_NE(output.find("battle-trace result "), std::string::npos) << output;
}

// Stage map, map 1, the run through the battle screen to its result, continue, the main screen.
TEST(BattleResultScript, TheFirstRunGoesFromTheStageMapThroughItsResultBackToTheMainScreen) {
  ResultSession session;
  std::string output;
  ASSERT_TRUE(session.Play("stage_map_to_result.txt", output)) << output;
  EXPECT_NE(output.find("PanelManager CreatePanel name=BattleResultUI"), std::string::npos) << output;
}

TEST(BattleResultScript, ABossATrialAndASlimeResultReturnToTheActivityTab) {
  ResultSession session;
  std::string output;
  ASSERT_TRUE(session.Play("battle_result_activities.txt", output)) << output;
  EXPECT_NE(output.find("PanelManager CreatePanel name=BossListUI"), std::string::npos) << output;
  EXPECT_NE(output.find("PanelManager CreatePanel name=ShiLianUI"), std::string::npos) << output;
  EXPECT_NE(output.find("PanelManager CreatePanel name=ShilaimuListUI"), std::string::npos) << output;
}

}  // namespace
