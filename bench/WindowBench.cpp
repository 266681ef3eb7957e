// The desktop front end drawing the game's screens offscreen at 720 x 1280 (SDL's offscreen
// driver and software renderer), as a player sees them: the agreement dialog of a first start,
// the main screen after it, a battle with the full field, the shop list and the card list.
// Frames per second, and one frame's cost as a share of the 33.3 ms a frame has at 30 frames per
// second ("budget" 1.0 is the whole frame), and the heap allocations of a frame ("allocs"). And the
// start-up to the first drawn frame, with the
// window and without.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameBenchBoot.h"
#include "bench/AllocationCounter.h"

#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "battle/screens/BattleScriptCommands.h"
#include "core/boot/GameBoot.h"
#include "core/boot/MainGame.h"
#include "core/Singleton.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestBed.h"
#include "engine/window/DrawList.h"
#include "engine/window/PictureSource.h"
#include "engine/window/Window.h"
#include "screens/heroes/CardScriptCommands.h"
#include "screens/main/MainScriptCommands.h"
#include "screens/main/ShopScriptCommands.h"
#include "sdk/Keychain.h"

namespace {

constexpr double kFrameBudget = 1.0 / 30.0;

// The game booted to its main screen, with an offscreen window of 720 x 1280: a first start,
// so the agreement dialog is up over it.
struct MainScreen {
  MainScreen() {
    bench::PrepareGameForBench(bed.engine());
    engine::window::WindowOptions options;
    options.offscreen = true;
    options.width = 720;
    options.height = 1280;
    options.spriteTable = engine::window::ReadSpriteTable("ResArt/SpriteTable");  // the drawn pictures too
    std::string error;
    window = engine::window::Window::Open(bed.engine(), options, error);
    if (window == nullptr) return;
    window->SetDrawEveryFrame(false);
    bed.engine().Boot(GameBoot::kBootScene);
    bed.run(5.0f);
    ready = bed.find("/UIRoot_uipkg/Camera/UIParent/MainUI") != nullptr;
    window->Draw();  // the art and text textures are made once
  }
  ~MainScreen() {
    window.reset();
    bench::EndGameForBench();
  }

  // Runs a command of the scripted sessions ("agree", "open-shop" and the others); false when it
  // is unknown or refuses.
  bool Command(const std::string& name, const std::vector<std::string>& args = {}) {
    static const auto commands = [] {
      std::map<std::string, std::function<std::string(const std::vector<std::string>&)>> all;
      for (auto& entry : MainScriptCommands::All()) all.insert(entry);
      for (auto& entry : ShopScriptCommands::All()) all.insert(entry);
      for (auto& entry : CardScriptCommands::All()) all.insert(entry);
      for (auto& entry : BattleScriptCommands::All()) all.insert(entry);
      return all;
    }();
    auto it = commands.find(name);
    return it != commands.end() && it->second(args).empty();
  }
  // The agreement accepted and the main screen settled.
  bool Agree() {
    if (!ready || !Command("agree")) return false;
    bed.run(2.0f);
    return bed.find("/UIRoot_uipkg/Camera/UIParent/XieyiUI") == nullptr;
  }
  // Steps until the object at `path` is there, at most `seconds` of game time.
  bool RunUntil(const std::string& path, float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      if (bed.find(path) != nullptr) return true;
      bed.run(0.1f);
    }
    return bed.find(path) != nullptr;
  }

  engine::testing::TestBed bed;
  std::shared_ptr<engine::window::Window> window;
  bool ready = false;
};

void Report(benchmark::State& state, uint64_t allocations = 0) {
  // Heap allocations a frame, over the timed loop.
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations())));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Seconds a frame over 1/30 s.
  state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudget,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

bool Ready(const MainScreen& screen, benchmark::State& state) {
  if (!screen.ready) state.SkipWithError("the main screen did not come up");
  return screen.ready;
}

// Draws the screen as it stands, frame after frame.
void DrawFrames(MainScreen& screen, benchmark::State& state) {
  screen.window->Draw();  // what a screen shows first is made once
  const uint64_t before = bench::Allocations();
  for (auto _ : state) screen.window->Draw();
  Report(state, bench::Allocations() - before);
}

// A first start: the agreement dialog over the main screen, its see-through backdrop over all.
void BM_AgreementDialogDraw(benchmark::State& state) {
  MainScreen screen;
  if (!Ready(screen, state)) return;
  DrawFrames(screen, state);
}

void BM_MainScreenDraw(benchmark::State& state) {
  MainScreen screen;
  if (!Ready(screen, state)) return;
  if (!screen.Agree()) return state.SkipWithError("the agreement did not close");
  DrawFrames(screen, state);
}

// A list screen after the agreement: `command` opens it, the screen at `path` comes up and
// settles, then it is drawn.
void ListDraw(benchmark::State& state, const std::string& command, const std::string& path,
              const std::function<void(MainScreen&)>& prepare = {}) {
  MainScreen screen;
  if (!Ready(screen, state)) return;
  if (!screen.Agree()) return state.SkipWithError("the agreement did not close");
  if (prepare) prepare(screen);
  if (!screen.Command(command) || !screen.RunUntil(path, 5)) return state.SkipWithError("the screen did not open");
  screen.bed.run(1.0f);
  DrawFrames(screen, state);
}

void BM_ShopListDraw(benchmark::State& state) {
  ListDraw(state, "open-shop", "/UIRoot_uipkg/Camera/UIParent/BuyUI");
}

// The card list of a player who holds thirty cards.
void BM_CardListDraw(benchmark::State& state) {
  ListDraw(state, "open-cards", "/UIRoot_uipkg/Camera/UIParent/CardUI", [](MainScreen& screen) {
    for (int card = 1; card <= 30; ++card) screen.Command("give-card", {std::to_string(card), "1"});
  });
}

// A battle with six heroes against a full wave of enemies; the battle goes on between the timed
// draws, so bars, numbers and poses change as they do in play.
void BM_BattleFullFieldDraw(benchmark::State& state) {
  MainScreen screen;
  if (!Ready(screen, state)) return;
  if (!screen.Agree() || !screen.Command("set-progress", {"12", "6"}) || !screen.Command("battle", {"12", "1", "defaults"})) {
    return state.SkipWithError("the battle did not start");
  }
  Battlelogic& logic = Battlelogic::Instance();
  logic.traceSink = nullptr;  // the command prints the trace
  auto living = [](const std::vector<std::shared_ptr<BUnitbase>>& units) {
    return std::count_if(units.begin(), units.end(), [](const auto& unit) { return unit && !unit->BDie(); });
  };
  for (int i = 0; i < 30 * 60 && (living(logic.HeroList) < 6 || living(logic.EnemyList) < 6); ++i) screen.bed.step();
  if (living(logic.HeroList) < 6 || living(logic.EnemyList) < 6) return state.SkipWithError("the field did not fill");
  screen.window->Draw();
  int64_t enemies = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!logic.finished) screen.bed.step();
    enemies += living(logic.EnemyList);
    const uint64_t before = bench::Allocations();
    state.ResumeTiming();
    screen.window->Draw();
    allocations += bench::Allocations() - before;
  }
  Report(state, allocations);
  state.counters["enemies"] = benchmark::Counter(static_cast<double>(enemies) / static_cast<double>(state.iterations()));
}

// The whole frame: the engine's step with the front end drawing at its end.
void BM_MainScreenFrame(benchmark::State& state) {
  MainScreen screen;
  if (!Ready(screen, state)) return;
  screen.window->SetDrawEveryFrame(true);
  for (auto _ : state) screen.bed.step();
  Report(state);
}

// The walk alone, without SDL: what the tree costs to turn into quads.
void BM_MainScreenDrawList(benchmark::State& state) {
  MainScreen screen;
  if (!Ready(screen, state)) return;
  for (auto _ : state) {
    auto items = engine::window::CollectDrawList(screen.bed.engine(), 720, 1280);
    benchmark::DoNotOptimize(items.data());
  }
  Report(state);
}

// From a cold start to the first frame drawn: the game's start (its tables and save read, the
// first scene built) and one frame, with the offscreen window drawing it or headless.
void StartupToFirstFrame(benchmark::State& state, bool windowed) {
  for (auto _ : state) {
    engine::testing::TestBed bed;
    bench::PrepareGameForBench(bed.engine());
    std::shared_ptr<engine::window::Window> window;
    if (windowed) {
      engine::window::WindowOptions options;
      options.offscreen = true;
      options.width = 720;
      options.height = 1280;
      std::string error;
      window = engine::window::Window::Open(bed.engine(), options, error);
      if (window == nullptr) return state.SkipWithError("no offscreen window");
      window->SetDrawEveryFrame(true);
    }
    bed.engine().Boot(GameBoot::kBootScene);
    bed.step();
    if (window != nullptr && window->FramesDrawn() != 1) return state.SkipWithError("no frame was drawn");
    window.reset();
    bench::EndGameForBench();
  }
}
void BM_StartupToFirstFrameHeadless(benchmark::State& state) { StartupToFirstFrame(state, false); }
void BM_StartupToFirstFrameWindowed(benchmark::State& state) { StartupToFirstFrame(state, true); }

}  // namespace

BENCHMARK(BM_AgreementDialogDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFullFieldDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopListDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardListDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupToFirstFrameWindowed)->Unit(benchmark::kMillisecond)->Iterations(5);
