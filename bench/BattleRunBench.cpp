// A whole headless battle run of map 12 at speed 4, as `quessel --headless --battle 12 --speed 4`
// plays it: the game booted with its tables and a new game, then the run alone, frame by frame.
// Counters: "sim_per_wall" (seconds of play, the frames at the game's frame rate, per wall
// second), "battle_per_wall" (the same in battle time, scaled by the speed), "frames" per run,
// "peak_kb", the most heap the first run held above what the booted game held before it, and
// "rss_kb", the growth of the process's peak resident memory over that run.
//
// The party is five heroes of rank 3, which reach the middle of the map; a new game's single hero
// falls in the first stage, which would time little more than the start-up of a run.

#include <sys/resource.h>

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
  for (auto _ : state) {
    const bool ended = RunHeadlessBattle(engine, 12, seed, 4, [](const std::string&) {});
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
}
BENCHMARK(BM_BattleRunMap12Speed4)->Unit(benchmark::kMillisecond);

}  // namespace
