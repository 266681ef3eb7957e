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

// Plays scripts/<script> through `quessel --headless --script` on the data folder `data`; true
// when every line passed (the output goes to the failure message otherwise).
bool PlayOn(const fs::path& data, const std::string& script, std::string& output) {
  const fs::path log = data.parent_path() / (script + ".log");
  std::ostringstream command;
  command << "QUESSEL_ASSETS=" << Quote(std::string(QUESSEL_BUILD_ASSETS) + ":" + QUESSEL_SOURCE_ASSETS) << " "
          << Quote(QUESSEL_EXE) << " --headless --data " << Quote(data.string()) << " --script "
          << Quote(std::string(QUESSEL_E2E_SCRIPTS) + "/" + script) << " > " << Quote(log.string()) << " 2>&1";
  const int status = std::system(command.str().c_str());
  std::ifstream in(log);
  output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const std::vector<std::string> unexpected = UnexpectedErrorLines(output, {});
  for (const std::string& line : unexpected) output += "\nunexpected error line: " + line;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && unexpected.empty();
}

// A second hero joins the party through the picker, leads it, is dragged into the first slot;
// the presets switch and come back; the game saves, and a second run of the game on the same
// data folder loads that party back and shows it.
TEST(TeamScript, ThePartyBuiltOnTheScreenIsSavedAndLoadsBack) {
  std::random_device seed;
  const fs::path scratch = fs::temp_directory_path() / ("quessel-e2e-team-" + std::to_string(seed()));
  const fs::path data = scratch / "data";
  fs::create_directories(data);
  std::string output;
  EXPECT_TRUE(PlayOn(data, "team_party.txt", output)) << output;
  EXPECT_TRUE(PlayOn(data, "team_party_reload.txt", output)) << output;
  std::error_code ec;
  fs::remove_all(scratch, ec);
}

}  // namespace
