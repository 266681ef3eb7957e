#pragma once

#include <sys/wait.h>
#include "QuesselPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ErrorLines.h"

// One scripted session of `quessel --headless --script` as a separate process.
struct ScriptRun {
  bool passed = false;
  std::string output;
};

// The settings of a start with the user agreement's address set (its dialog then shows a link).
inline constexpr const char* kAgreementSettings = R"({"agreement": {"url": "https://agreement.example.test/terms.html"}})";

// The run's output holds `text`.
inline bool Has(const ScriptRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

// Plays scripts/<script> on a fresh data folder with the settings file `settings` (JSON) and the
// extra options `options`; the folder goes with the run. The run fails when it logs an error or
// exception line that contains none of the texts `expectedErrors` (the lines are added to the
// output).
inline ScriptRun PlayScript(const std::string& script, const std::string& settings, const std::string& options = "",
                            const std::vector<std::string>& expectedErrors = {}) {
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
  const std::vector<std::string> unexpected = UnexpectedErrorLines(run.output, expectedErrors);
  if (!unexpected.empty()) {
    run.passed = false;
    run.output += "\n--- unexpected error lines:\n";
    for (const std::string& line : unexpected) run.output += line + "\n";
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return run;
}
