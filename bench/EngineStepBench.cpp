// One engine step over N active objects with one behaviour each.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestBed.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 1.0f; }
};

void BM_EngineStep(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::TestBed bed;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Spinner>();
  }
  bed.step();  // every behaviour has started
  for (auto _ : state) {
    bed.engine().Step(1.0f / 30.0f);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_EngineStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
