#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

// One scripted session of `quessel --headless --script` as a separate process.
struct ScriptRun {
  bool passed = false;
  std::string output;
};

// Plays scripts/<script> on a fresh data folder with the settings file `settings` (JSON) and the
// extra options `options`; the folder goes with the run.
inline ScriptRun PlayScript(const std::string& script, const std::string& settings, const std::string& options = "") {
  namespace fs = std::filesystem;
  const auto quote = [](const std::string& text) { return "'" + text + "'"; };
  std::random_device seed;
  const fs::path scratch = fs::temp_directory_path() / ("quessel-e2e-script-" + std::to_string(seed()));
  fs::create_directories(scratch);
  const fs::path settingsFile = scratch / "services.json";
  std::ofstream(settingsFile) << settings;
  const fs::path log = scratch / "run.log";
  std::ostringstream command;
  command << "QUESSEL_ASSETS=" << quote(std::string(QUESSEL_BUILD_ASSETS) + ":" + QUESSEL_SOURCE_ASSETS)
          << " QUESSEL_SETTINGS=" << quote(settingsFile.string()) << " " << quote(QUESSEL_EXE)
          << " --headless --data " << quote((scratch / "data").string()) << " --script "
          << quote(std::string(QUESSEL_E2E_SCRIPTS) + "/" + script) << " " << options << " > "
          << quote(log.string()) << " 2>&1";
  const int status = std::system(command.str().c_str());
  ScriptRun run;
  run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::ifstream in(log);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return run;
}
