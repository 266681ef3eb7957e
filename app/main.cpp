// quessel: the game's executable. Headless for now: it boots the boot scene and runs fixed steps.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "HeadlessRunner.h"
#include "ScriptRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/SimulatorOptions.h"
#ifdef QUESSEL_HAS_GAME
#include "core/GameBoot.h"
#include "core/MainGame.h"
#endif

namespace {

void PrintHelp() {
  std::puts(
      "usage: quessel --headless [--frames N | --seconds S] [--data DIR]\n"
      "\n"
      "  --headless     run without a window, at a fixed step of one frame at the target rate\n"
      "  --frames N     stop after N frames\n"
      "  --seconds S    stop after S seconds of (simulated) real time\n"
      "  --data DIR     the persistent data folder (default: $QUESSEL_DATA, else\n"
      "                 the XDG data folder, ~/.local/share/quessel)\n"
      "  --script FILE  play the commands of FILE (tap, drag, wait, expect-..., dump);\n"
      "                 a failed expectation prints its line and exits with 1\n"
      "  --help         show this text\n"
      "\n"
      "The phone SDKs' simulators (these win over the \"simulator\" section of the settings):");
  std::fputs(sdk::SimulatorOptions::HelpText().c_str(), stdout);
  std::puts("\nExits with 1 when an error escaped a frame or a start-up step failed, 2 on bad arguments.");
}

bool ParseNumber(std::string_view text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(std::string(text), &used);
    // Finite, and small enough for a frame count: an infinite time never ends a run, and a
    // conversion of a larger number to a whole count is undefined.
    return used == text.size() && std::isfinite(out) && out >= 0 && out < 9.0e18;
  } catch (...) {
    return false;
  }
}

// quitOnStartupFailure: a start-up step that fails ends the run (the exit code says so); a
// scripted run goes on and lets its script judge.
void RegisterScenes(engine::Engine& engine, bool quitOnStartupFailure) {
#ifdef QUESSEL_HAS_GAME
  GameBoot::RegisterComponents();
  GameBoot::RegisterScenes(engine);
  MainGame::SetQuitOnStartupFailure(quitOnStartupFailure);
#else
  (void)quitOnStartupFailure;
  engine.RegisterScene("Boot", [] {
    engine::GameObject* app = engine::GameObject::Create("AppMain");
    engine::GameObject::DontDestroyOnLoad(app);
  });
#endif
}

bool StartupFailed() {
#ifdef QUESSEL_HAS_GAME
  return MainGame::Instance().StartupFailed();
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  HeadlessRunner runner;
  std::string dataFolder;
  std::string scriptFile;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view text;
    double number = 0;
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--frames" && value(text) && ParseNumber(text, number)) {
      runner.maxFrames = static_cast<int64_t>(number);
    } else if (arg == "--seconds" && value(text) && ParseNumber(text, number)) {
      runner.maxSeconds = number;
    } else if (arg == "--data" && value(text)) {
      dataFolder = std::string(text);
    } else if (arg == "--script" && value(text)) {
      scriptFile = std::string(text);
    } else if (const int used = sdk::SimulatorOptions::TakeCommandLine(argc, argv, i); used > 0) {
      i += used - 1;
    } else {
      std::fprintf(stderr, "quessel: bad argument '%s' (see --help)\n", argv[i]);
      return 2;
    }
  }
  if (!headless) {
    std::fprintf(stderr, "quessel: only the headless mode exists in this build; use --headless\n");
    return 2;
  }
  if (runner.maxFrames < 0 && runner.maxSeconds < 0) runner.maxFrames = 300;

  engine::Engine engine(engine::EngineOptions{dataFolder});
  // Without a usable data folder no save or preference could be kept: stop before playing.
  std::string folderError;
  if (!engine::PrepareWritableFolder(engine.App().persistentDataPath, &folderError)) {
    std::fprintf(stderr, "quessel: the data folder cannot be used: %s\n", folderError.c_str());
    return 1;
  }
  // The built-in resources: $QUESSEL_ASSETS, else the build tree's compiled content, then assets/.
  engine::Resources::SetRoots(engine::Resources::DefaultRoots(argv[0]));
  RegisterScenes(engine, scriptFile.empty());
  if (!engine.Boot("Boot")) return 1;
  if (!scriptFile.empty()) return ScriptRunner::RunFile(engine, scriptFile);
  const int64_t frames = runner.Run(engine);
  std::fprintf(stderr, "quessel: ran %lld frames\n", static_cast<long long>(frames));
  return engine.EscapedErrorCount() > 0 || StartupFailed() ? 1 : 0;
}
