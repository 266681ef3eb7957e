// quessel: the game's executable. In a window when a display exists, else (or with --headless)
// headless at fixed steps; --screenshot draws offscreen and saves a picture.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessRunner.h"
#include "ScriptRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/LinkOpener.h"
#include "sdk/SimulatorOptions.h"
#ifdef QUESSEL_HAS_WINDOW
#include "WindowRunner.h"
#include "engine/window/PictureSource.h"
#endif
#ifdef QUESSEL_HAS_GAME
#include "core/boot/GameBoot.h"
#include "core/boot/MainGame.h"
#include "battle/HeadlessBattle.h"
#include "battle/base/BattleFuncion.h"
#include "data/config/DataManager.h"
#include "screens/heroes/ShilaimuListUI.h"
#include "ui/ScriptCommandTable.h"
#endif

namespace {

// The longest run in frames or seconds: a count no frame counter overflows.
constexpr int64_t kMostFrames = 1'000'000'000'000;
constexpr double kMostSeconds = 1.0e9;

void PrintHelp() {
  std::puts(
      "usage: quessel [--headless] [--frames N | --seconds S] [--data DIR] [--script FILE]\n"
      "               [--screenshot FILE [--after S]] [--size WxH]\n"
      "\n"
      "  (no option)    play in a window when a display exists (mouse: tap, drag, wheel)\n"
      "  --headless     run without a window, at a fixed step of one frame at the target rate\n"
      "  --frames N     stop after N frames\n"
      "  --seconds S    stop after S seconds of (simulated) real time\n"
      "  --data DIR     the persistent data folder (default: $QUESSEL_DATA, else\n"
      "                 the XDG data folder, ~/.local/share/quessel)\n"
      "  --script FILE  play the commands of FILE (tap, drag, wait, expect-..., dump);\n"
      "                 a failed expectation prints its line and exits with 1 (no window)\n"
      "  --screenshot FILE  draw offscreen (no display needed) at fixed steps and save a PNG:\n"
      "                 after the script when one is given, then after S more seconds\n"
      "  --after S      seconds to run before the screenshot (default 5, or 0 after a script)\n"
      "  --battle MAP   (with --headless) play one whole battle run of MAP with the party of the\n"
      "                 save in --data (a new game's without one) and print its trace: one line\n"
      "                 per state change (a stage's start with its wave's monster ids), then the\n"
      "                 result. Each perk offer takes its first draw, the event shop is closed,\n"
      "                 the revive offer is refused.\n"
      "  --boss ID      (with --battle 200) fight this boss of the save's boss list (default:\n"
      "                 the list's first)\n"
      "  --slime LEVEL  (with --battle 300) hunt this slime level, 0 to 4 (default 0)\n"
      "  --seed N       the battle's random seed (default 1)   --speed 1|2|4  battle speed\n"
      "  --party ID:RANK,...  (with --battle) fight with these heroes instead of the save's:\n"
      "                 one to six hero ids with ranks 1 to 5, in slot order, the first leading\n"
      "                 (no cards; nothing is saved)\n"
      "  --size WxH     the window or screenshot size in pixels (default 540x960 for the window,\n"
      "                 720x1280 for screenshots)\n"
      "  --help         show this text\n"
      "\n"
      "The phone SDKs' simulators (these win over the \"simulator\" section of the settings):");
  std::fputs(sdk::SimulatorOptions::HelpText().c_str(), stdout);
  std::puts("\nExits with 1 when an error escaped a frame or a start-up step failed, 2 on bad arguments.");
}

bool ParseSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  try {
    size_t usedW = 0, usedH = 0;
    const std::string w(text.substr(0, x)), h(text.substr(x + 1));
    width = std::stoi(w, &usedW);
    height = std::stoi(h, &usedH);
    return usedW == w.size() && usedH == h.size() && width > 0 && height > 0 && width <= 8192 && height <= 8192;
  } catch (...) {
    return false;
  }
}

// A whole number in decimal digits only (no sign, no "0x", no exponent) from `low` to `high`.
bool ParseWhole(std::string_view text, int64_t low, int64_t high, int64_t& out) {
  if (text.empty() || text.size() > 19) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return value >= low && value <= high;
}

// Seconds as a decimal number (no "0x", no infinity or NaN) from 0 to `high`.
bool ParseSeconds(std::string_view text, double high, double& out) {
  if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return value >= 0 && value <= high;
}

// A bad argument: one line naming the option, and exit code 2.
int BadArgument(std::string_view option, std::string_view why) {
  std::fprintf(stderr, "quessel: %.*s %.*s (see --help)\n", static_cast<int>(option.size()), option.data(),
               static_cast<int>(why.size()), why.data());
  return 2;
}

// quitOnStartupFailure: a start-up step that fails ends the run (the exit code says so); a
// scripted run goes on and lets its script judge.
void RegisterScenes(engine::Engine& engine, bool quitOnStartupFailure) {
#ifdef QUESSEL_HAS_GAME
  GameBoot::RegisterComponents();
  GameBoot::RegisterScenes(engine);
  MainGame::SetQuitOnStartupFailure(quitOnStartupFailure);
  // Every command the game's files added to the table (QUESSEL_SCRIPT_COMMANDS).
  for (const auto& [name, entry] : ScriptCommandTable::Game().All()) ScriptRunner::AddCommand(name, entry.command);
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
  std::string screenshotFile;
  double after = -1;
  int width = 0, height = 0;
  int battleMap = 0, battleSeed = 1, battleSpeed = 1, battleBoss = 0, battleSlime = -1;
#ifdef QUESSEL_HAS_GAME
  std::vector<HeadlessHero> battleParty;
#endif
  bool partyGiven = false;
  // Strict: every option's value is the next argument, which must not be another option, and
  // must read whole; anything else ends the run with exit code 2 and a line naming the option.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string_view text;
    auto value = [&]() {
      if (i + 1 >= argc || std::string_view(argv[i + 1]).rfind("--", 0) == 0) return false;
      text = argv[++i];
      return true;
    };
    auto quoted = [&](std::string_view what) { return "needs " + std::string(what) + ", not '" + std::string(text) + "'"; };
    int64_t whole = 0;
    double seconds = 0;
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--frames" || arg == "--seconds" || arg == "--data" || arg == "--script" ||
               arg == "--screenshot" || arg == "--after" || arg == "--battle" || arg == "--seed" ||
               arg == "--speed" || arg == "--party" || arg == "--size" || arg == "--boss" || arg == "--slime") {
      if (!value()) return BadArgument(arg, "needs a value");
      if (arg == "--frames") {
        if (!ParseWhole(text, 0, kMostFrames, whole)) return BadArgument(arg, quoted("a whole number of frames"));
        runner.maxFrames = whole;
      } else if (arg == "--seconds") {
        if (!ParseSeconds(text, kMostSeconds, seconds)) return BadArgument(arg, quoted("a number of seconds"));
        runner.maxSeconds = seconds;
      } else if (arg == "--data" || arg == "--script" || arg == "--screenshot") {
        if (text.empty()) return BadArgument(arg, "needs a path, not an empty text");
        (arg == "--data" ? dataFolder : arg == "--script" ? scriptFile : screenshotFile) = std::string(text);
      } else if (arg == "--after") {
        if (!ParseSeconds(text, 3600, seconds)) return BadArgument(arg, quoted("a number of seconds from 0 to 3600"));
        after = seconds;
      } else if (arg == "--battle") {
        if (!ParseWhole(text, 1, 1000, whole)) return BadArgument(arg, quoted("a map id from 1 to 1000"));
        battleMap = static_cast<int>(whole);
      } else if (arg == "--boss") {
        if (!ParseWhole(text, 1, 99999, whole)) return BadArgument(arg, quoted("a boss id from 1 to 99999"));
        battleBoss = static_cast<int>(whole);
      } else if (arg == "--slime") {
        if (!ParseWhole(text, 0, 4, whole)) return BadArgument(arg, quoted("a slime level from 0 to 4"));
        battleSlime = static_cast<int>(whole);
      } else if (arg == "--seed") {
        if (!ParseWhole(text, 0, 2147483647, whole)) return BadArgument(arg, quoted("a whole number from 0 to 2147483647"));
        battleSeed = static_cast<int>(whole);
      } else if (arg == "--speed") {
        if (text != "1" && text != "2" && text != "4") return BadArgument(arg, quoted("1, 2 or 4"));
        battleSpeed = text[0] - '0';
      } else if (arg == "--party") {
#ifdef QUESSEL_HAS_GAME
        if (!ParseHeadlessParty(text, battleParty)) return BadArgument(arg, quoted("ID:RANK,... (one to six heroes)"));
#endif
        partyGiven = true;
      } else if (!ParseSize(text, width, height)) {
        return BadArgument(arg, quoted("WxH from 1x1 to 8192x8192"));
      }
    } else if (const int used = sdk::SimulatorOptions::TakeCommandLine(argc, argv, i); used > 0) {
      i += used - 1;
    } else if (used < 0) {
      return BadArgument(arg, "needs a value");
    } else {
      std::fprintf(stderr, "quessel: bad argument '%s' (see --help)\n", argv[i]);
      return 2;
    }
  }
  if ((battleBoss > 0 && battleMap != 200) || (battleSlime >= 0 && battleMap != 300)) {
    std::fprintf(stderr, "quessel: --boss goes with --battle 200, --slime with --battle 300 (see --help)\n");
    return 2;
  }
  if (partyGiven && battleMap == 0) return BadArgument("--party", "goes with --battle");
  // One check for both ways a script runs (headless, or before a screenshot): only a regular
  // file is a script, so a folder or a pipe never starts a run.
  if (!scriptFile.empty() && !ScriptRunner::UsableFile(scriptFile)) return 2;
  if (after >= 0 && screenshotFile.empty()) {
    std::fprintf(stderr, "quessel: --after goes with --screenshot (see --help)\n");
    return 2;
  }
#ifdef QUESSEL_HAS_WINDOW
  const bool inWindow = !headless && screenshotFile.empty() && scriptFile.empty() &&
                        engine::window::Window::DisplayAvailable();
  if (!headless && !inWindow && screenshotFile.empty() && scriptFile.empty()) {
    std::fprintf(stderr, "quessel: no display; running headless\n");
  }
#else
  const bool inWindow = false;
  if (!screenshotFile.empty()) {
    std::fprintf(stderr, "quessel: this build has no window front end for --screenshot\n");
    return 2;
  }
#endif
  if (!inWindow && screenshotFile.empty() && runner.maxFrames < 0 && runner.maxSeconds < 0) {
    runner.maxFrames = 300;
  }

  engine::Engine engine(engine::EngineOptions{dataFolder});
  // Without a usable data folder no save or preference could be kept: stop before playing.
  std::string folderError;
  if (!engine::PrepareWritableFolder(engine.App().persistentDataPath, &folderError)) {
    std::fprintf(stderr, "quessel: the data folder cannot be used: %s\n", folderError.c_str());
    return 1;
  }
  // The built-in resources: $QUESSEL_ASSETS, else the build tree's compiled content, then assets/.
  engine::Resources::SetRoots(engine::Resources::DefaultRoots(argv[0]));
#ifdef QUESSEL_HAS_WINDOW
  std::shared_ptr<engine::window::Window> window;
  if (inWindow || !screenshotFile.empty()) {
    engine::window::WindowOptions options;
    options.offscreen = !inWindow;
    if (!inWindow) options.width = 720, options.height = 1280;
    if (width > 0) options.width = width, options.height = height;
    // The pictures drawn from the tile set, by name; without the table every picture is generated.
    options.spriteTable = engine::window::ReadSpriteTable("ResArt/SpriteTable");
    std::string error;
    window = engine::window::Window::Open(engine, options, error);
    if (window == nullptr) {
      std::fprintf(stderr, "quessel: %s\n", error.c_str());
      return 1;
    }
    window->SetDrawEveryFrame(inWindow);
  }
#endif
  RegisterScenes(engine, scriptFile.empty());
#ifdef QUESSEL_HAS_GAME
  // A battle run starts from its seed even before the run: a new game made at the start (the
  // trial's generated party among it) draws from the same source, so one seed gives one trace.
  if (battleMap > 0) BattleFuncion::SetRandomSeed(battleSeed);
#endif
  if (!engine.Boot("Boot")) return 1;
#ifdef QUESSEL_HAS_GAME
  if (battleMap > 0) {
    // The tables and the player's data come with the start-up; then the run plays alone.
    for (int i = 0; i < 6000 && DataManager::Instance().LoadCount() < 10; ++i) engine.Step(engine.FixedStep());
    for (int i = 0; i < 10; ++i) engine.Step(engine.FixedStep());
    if (DataManager::Instance().LoadCount() < 10 || StartupFailed()) {
      std::fprintf(stderr, "quessel: the game did not start; no battle\n");
      return 1;
    }
    // A map without a record, or a hero without one, would fight something else than asked
    // and still report its end: refused.
    if (const std::string refusal = HeadlessBattleRefusal(battleMap, battleParty); !refusal.empty()) {
      std::fprintf(stderr, "quessel: %s\n", refusal.c_str());
      return 2;
    }
    if (!battleParty.empty()) UseHeadlessParty(battleParty);
    const int slimeLevel = battleSlime < 0 ? 0 : battleSlime;
    std::string modeError;
    if (!UseHeadlessMode(battleMap, battleBoss, slimeLevel, ShilaimuListUI::Instance().mids[static_cast<size_t>(slimeLevel)],
                         modeError)) {
      std::fprintf(stderr, "quessel: %s\n", modeError.c_str());
      return 2;
    }
    const bool ended = RunHeadlessBattle(engine, battleMap, battleSeed, battleSpeed,
                                         [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    std::fflush(stdout);
    return ended ? 0 : 1;
  }
#else
  if (battleMap > 0) {
    std::fprintf(stderr, "quessel: this build has no game for --battle\n");
    return 2;
  }
#endif
#ifdef QUESSEL_HAS_WINDOW
  if (inWindow) {
    // On the desktop a link (a failed feedback mail's among them) goes to the desktop's opener.
    engine::Application::SetLinkOpener([](const std::string& link) {
      std::string error;
      if (!sdk::OpenLinkOnDesktop(link, "xdg-open", &error)) engine::Log::Error("The link could not be opened: " + error);
    });
    const int64_t frames = WindowRunner::Play(engine, *window, runner.maxFrames, runner.maxSeconds);
    std::fprintf(stderr, "quessel: ran %lld frames\n", static_cast<long long>(frames));
    return engine.EscapedErrorCount() > 0 || StartupFailed() ? 1 : 0;
  }
  if (window != nullptr) {
    int result = 0;
    if (!scriptFile.empty()) {
      std::ifstream script(scriptFile);
      if (!script) {
        std::cerr << "quessel: cannot read the script " << scriptFile << "\n";
        return 2;
      }
      result = ScriptRunner(engine).Run(script, scriptFile, std::cout, std::cerr);
    }
    HeadlessRunner rest;
    rest.maxSeconds = engine.Clock().realtime + (after >= 0 ? after : scriptFile.empty() ? 5.0 : 0.0);
    rest.Run(engine);
    const int shot = WindowRunner::Screenshot(*window, screenshotFile);
    if (result != 0) return result;
    return shot != 0 || engine.EscapedErrorCount() > 0 || (scriptFile.empty() && StartupFailed()) ? 1 : 0;
  }
#endif
  if (!scriptFile.empty()) return ScriptRunner::RunFile(engine, scriptFile);
  const int64_t frames = runner.Run(engine);
  std::fprintf(stderr, "quessel: ran %lld frames\n", static_cast<long long>(frames));
  return engine.EscapedErrorCount() > 0 || StartupFailed() ? 1 : 0;
}
