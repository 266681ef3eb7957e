// The application core's per-frame costs: one timer pass over the live timers, and one raise of
// the currency event to its handlers.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/base/BattleConfig.h"
#include "core/GameEventMgr.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/testing/TestBed.h"

namespace {

struct Counter {
  int ticks = 0;
  void OnTick(Timer*) { ++ticks; }
  void OnMoney(const std::any&) { ++ticks; }
};

// period 1e9: the pass only advances; period 0: every timer fires in every pass.
void BM_TimerPass(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  ResetSingletonsForTesting();
  engine::testing::TestBed bed;
  TimerManager& timers = TimerManager::Instance();
  timers.Init();
  const int count = static_cast<int>(state.range(0));
  const float period = state.range(1) != 0 ? 0.0f : 1e9f;
  std::vector<Counter> owners(static_cast<size_t>(count));
  for (Counter& owner : owners) timers.Schedule(period, TimerTickCallback(&owner, &Counter::OnTick), true);
  for (auto _ : state) timers.OnUpdate(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * count);
  ResetSingletonsForTesting();
}

void BM_RaiseGoldChange(benchmark::State& state) {
  ResetSingletonsForTesting();
  GameEventMgr& bus = GameEventMgr::Instance();
  const int count = static_cast<int>(state.range(0));
  std::vector<Counter> screens(static_cast<size_t>(count));
  for (Counter& screen : screens) {
    bus.RegisterEvent(BattleConfig::GoldChange_event, HandlerEvent(&screen, &Counter::OnMoney));
  }
  for (auto _ : state) bus.ExecuteEvent(BattleConfig::GoldChange_event);
  state.SetItemsProcessed(state.iterations() * count);
  ResetSingletonsForTesting();
}

}  // namespace

BENCHMARK(BM_TimerPass)->Args({512, 0})->Args({512, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaiseGoldChange)->Arg(10)->Unit(benchmark::kNanosecond);
