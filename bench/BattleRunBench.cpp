// A whole headless battle run of map 12 at speed 4, as `quessel --headless --battle 12 --speed 4`
// plays it: the game booted with its tables and a new game, then the run alone, frame by frame.
// Counters: "sim_per_wall" (seconds of play, the frames at the game's frame rate, per wall
// second), "battle_per_wall" (the same in battle time, scaled by the speed), "frames" per run,
// "peak_kb", the most heap the first run held above what the booted game held before it,
// "rss_kb", the growth of the process's peak resident memory over that run, and the heap
// allocations of the first run's frames: "allocs_per_frame" on average (the set-up of each stage
// and wave included) and "steady_allocs", the median frame's (a frame in which no unit comes or
// goes).
//
// The party is five heroes of rank 3, which reach the middle of the map; a new game's single hero
// falls in the first stage, which would time little more than the start-up of a run.

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameBenchBoot.h"
#include "bench/AllocationCounter.h"
#include "battle/Battlelogic.h"
#include "battle/HeadlessBattle.h"
#include "data/config/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestBed.h"

namespace {

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kilobytes on Linux
}

// The game started as the executable starts it before a headless battle.
struct BootedGame {
  BootedGame() {
    bench::PrepareGameForBench(bed.engine());
    bed.engine().Boot(GameBoot::kBootScene);
    for (int i = 0; i < 6000 && DataManager::Instance().LoadCount() < 10; ++i) bed.step();
    for (int i = 0; i < 10; ++i) bed.step();
    ready = DataManager::Instance().LoadCount() >= 10;
  }
  ~BootedGame() { bench::EndGameForBench(); }

  engine::testing::TestBed bed;
  bool ready = false;
};

void BM_BattleRunMap12Speed4(benchmark::State& state) {
  BootedGame game;
  std::vector<HeadlessHero> party;
  if (!game.ready || !ParseHeadlessParty("2:3,3:3,4:3,5:3,6:3", party)) {
    state.SkipWithError("the game did not start");
    return;
  }
  UseHeadlessParty(party);
  engine::Engine& engine = game.bed.engine();
  const double step = engine.FixedStep();
  long long frames = 0;
  long long runs = 0;
  long rss = 0;
  int64_t peak = 0;
  const long rssBefore = PeakKb();
  const int64_t heldBefore = bench::HeldBytes();
  bench::ResetPeakHeldBytes();
  int seed = 1;
  std::vector<uint32_t> frameAllocations;
  frameAllocations.reserve(1 << 20);
  uint64_t lastCount = 0;
  auto countFrame = [&] {
    const uint64_t now = bench::Allocations();
    if (frameAllocations.size() < frameAllocations.capacity()) {
      frameAllocations.push_back(static_cast<uint32_t>(now - lastCount));
    }
    lastCount = bench::Allocations();
  };
  const std::function<void()> afterFrame = countFrame;
  const std::function<void()> nothing;
  for (auto _ : state) {
    lastCount = bench::Allocations();
    const bool ended =
        RunHeadlessBattle(engine, 12, seed, 4, [](const std::string&) {}, runs == 0 ? afterFrame : nothing);
    if (!ended) {
      state.SkipWithError("the run did not end");
      return;
    }
    frames += Battlelogic::Instance().frame;
    ++runs;
    if (runs == 1) {
      rss = PeakKb() - rssBefore;
      peak = bench::PeakHeldBytes() - heldBefore;
    }
    seed = seed % 5 + 1;  // five seeds in turn
  }
  const double played = static_cast<double>(frames) * step;
  state.counters["sim_per_wall"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["battle_per_wall"] = benchmark::Counter(played * 2.2, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(runs));
  state.counters["peak_kb"] = benchmark::Counter(static_cast<double>(peak) / 1024.0);
  state.counters["rss_kb"] = benchmark::Counter(static_cast<double>(rss));
  if (!frameAllocations.empty()) {
    uint64_t total = 0;
    for (uint32_t count : frameAllocations) total += count;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(total) / static_cast<double>(frameAllocations.size()));
    auto middle = frameAllocations.begin() + static_cast<std::ptrdiff_t>(frameAllocations.size() / 2);
    std::nth_element(frameAllocations.begin(), middle, frameAllocations.end());
    state.counters["steady_allocs"] = benchmark::Counter(static_cast<double>(*middle));
  }
}
BENCHMARK(BM_BattleRunMap12Speed4)->Unit(benchmark::kMillisecond);

}  // namespace
