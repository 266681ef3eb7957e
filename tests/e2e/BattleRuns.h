#pragma once

#include <sys/wait.h>
#include "QuesselPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "E2eFiles.h"
#include "ErrorLines.h"

// Battle runs of `quessel --headless` as separate processes on a folder of their own: a headless
// run of one battle (`--battle`) and a scripted session through the screens (`--script`). Runs on
// the same folder share its data folder, so a later run starts from what an earlier one saved.
namespace e2e {

// A scratch folder, removed with the object; the runs' data folder is its "data".
class Scratch {
 public:
  explicit Scratch(const std::string& name) {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("quessel-" + name + "-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Data() const { return root_ / "data"; }

 private:
  std::filesystem::path root_;
};

inline std::string AssetRoots() { return Quote(std::string(QUESSEL_BUILD_ASSETS) + ":" + QUESSEL_SOURCE_ASSETS); }

struct BattleRun {
  int exitCode = -1;
  std::string trace;
};

// `quessel --headless --battle MAP --seed SEED --speed SPEED OPTIONS` on the folder's data.
inline BattleRun HeadlessBattle(const Scratch& folder, int map, int seed, int speed, const std::string& options = "") {
  const std::filesystem::path out = folder.Root() / "trace.txt";
  std::ostringstream command;
  command << "QUESSEL_ASSETS=" << AssetRoots() << " " << Quote(QUESSEL_EXE) << " --headless --battle " << map << " --seed "
          << seed << " --speed " << speed << " " << options << " --data " << Quote(folder.Data().string()) << " > "
          << Quote(out.string()) << " 2> /dev/null";
  BattleRun run;
  const int status = std::system(command.str().c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.trace = ReadFile(out);
  return run;
}

struct ScriptRun {
  bool passed = false;
  std::string out;  // the script's output (dumps, battle traces)
  std::string log;  // the game's log
};

// Plays scripts/<script> on the folder's data, with a settings file when one is given. The run
// fails when its script fails or the game logs an error or exception line that contains none of
// the texts `expectedErrors`.
inline ScriptRun PlayOn(const Scratch& folder, const std::string& script, const std::string& settings = "",
                        const std::string& options = "", const std::vector<std::string>& expectedErrors = {}) {
  const std::filesystem::path& root = folder.Root();
  std::ostringstream command;
  command << "QUESSEL_ASSETS=" << AssetRoots();
  if (!settings.empty()) {
    std::ofstream(root / "services.json") << settings;
    command << " QUESSEL_SETTINGS=" << Quote((root / "services.json").string());
  }
  command << " " << Quote(QUESSEL_EXE) << " --headless --data " << Quote(folder.Data().string()) << " --script "
          << Quote(std::string(QUESSEL_E2E_SCRIPTS) + "/" + script) << " " << options << " > "
          << Quote((root / "out.txt").string()) << " 2> " << Quote((root / "log.txt").string());
  const int status = std::system(command.str().c_str());
  ScriptRun run;
  run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.out = ReadFile(root / "out.txt");
  run.log = ReadFile(root / "log.txt");
  for (const std::string& line : UnexpectedErrorLines(run.log, expectedErrors)) {
    run.passed = false;
    run.log += "\nunexpected error line: " + line;
  }
  return run;
}

// The lines of a script's output that carry the battle's trace, without their prefix.
inline std::string PrintedTrace(const std::string& out) {
  static const std::string prefix = "battle-trace ";
  std::istringstream in(out);
  std::string line, trace;
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) trace += line.substr(prefix.size()) + "\n";
  }
  return trace;
}

// The checked-in golden trace of that name.
inline std::string Golden(const std::string& name) { return ReadFile(std::filesystem::path(QUESSEL_E2E_GOLDEN) / name); }

}  // namespace e2e
