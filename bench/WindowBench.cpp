// The desktop front end drawing the game's main screen offscreen at 720 x 1280 (SDL's offscreen
// driver and software renderer): frames per second, and one frame's cost as a share of the
// 33.3 ms a frame has at 30 frames per second ("budget" 1.0 is the whole frame).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "GameBenchBoot.h"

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
#include "engine/window/Window.h"
#include "sdk/Keychain.h"

namespace {

constexpr double kFrameBudget = 1.0 / 30.0;

// The game booted to its main screen, with an offscreen window of 720 x 1280.
struct MainScreen {
  MainScreen() {
    bench::PrepareGameForBench(bed.engine());
    engine::window::WindowOptions options;
    options.offscreen = true;
    options.width = 720;
    options.height = 1280;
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

  engine::testing::TestBed bed;
  std::shared_ptr<engine::window::Window> window;
  bool ready = false;
};

void Report(benchmark::State& state) {
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Seconds a frame over 1/30 s.
  state.counters["budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudget,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

bool Ready(const MainScreen& screen, benchmark::State& state) {
  if (!screen.ready) state.SkipWithError("the main screen did not come up");
  return screen.ready;
}

void BM_MainScreenDraw(benchmark::State& state) {
  MainScreen screen;
  if (!Ready(screen, state)) return;
  for (auto _ : state) screen.window->Draw();
  Report(state);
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

}  // namespace

BENCHMARK(BM_MainScreenDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainScreenDrawList)->Unit(benchmark::kMicrosecond);
