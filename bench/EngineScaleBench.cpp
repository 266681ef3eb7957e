// How the engine's costs grow with the size of the world: destroying and deactivating 1k, 4k and
// 16k objects (children that each run a coroutine, siblings, top-level objects), behaviour
// passes with the objects at depth 0, 8 and 32, and the allocations of an idle frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestBed.h"

namespace {

using engine::GameObject;

// Runs one long wait from the moment it is enabled, as an effect waiting for its end would.
class Waiter : public engine::Behaviour {
 protected:
  void OnEnable() override { StartCoroutine(Wait()); }
  void Update() override { ++ticks; }

 private:
  static engine::Coroutine Wait() { co_await engine::WaitSeconds(1e6f); }
  int ticks = 0;
};

class Counter : public engine::Behaviour {
 protected:
  void Update() override { ++ticks; }
  void LateUpdate() override { ++ticks; }

 private:
  int ticks = 0;
};

enum class Shape { Children, Siblings, TopLevel };

// `count` objects with a Waiter each: the children of one parent (one Destroy or SetActive on the
// parent), or siblings under one parent, or top-level objects (one call on each).
struct World {
  GameObject* parent = nullptr;
  std::vector<GameObject*> objects;
};

World Build(Shape shape, int count) {
  World world;
  if (shape != Shape::TopLevel) world.parent = GameObject::Create("parent");
  engine::Transform* under = world.parent != nullptr ? world.parent->GetTransform() : nullptr;
  world.objects.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    GameObject* object = GameObject::Create("o", under);
    object->AddComponent<Waiter>();
    world.objects.push_back(object);
  }
  return world;
}

void Label(benchmark::State& state, Shape shape) {
  static const char* names[] = {"children with coroutines", "siblings", "top level"};
  state.SetLabel(names[static_cast<int>(shape)]);
}

void BM_Destroy(benchmark::State& state, Shape shape) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::TestBed bed;
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    World world = Build(shape, count);
    bed.step();  // started
    state.ResumeTiming();
    if (shape == Shape::Children) {
      engine::Destroy(world.parent);
    } else {
      for (GameObject* object : world.objects) engine::Destroy(object);
    }
    bed.step();  // released at the end of the frame
    state.PauseTiming();
    if (world.parent != nullptr) engine::Destroy(world.parent);
    bed.step();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  Label(state, shape);
}

void BM_Deactivate(benchmark::State& state, Shape shape) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::TestBed bed;
  const int count = static_cast<int>(state.range(0));
  World world = Build(shape, count);
  bed.step();
  for (auto _ : state) {
    if (shape == Shape::Children) {
      world.parent->SetActive(false);
    } else {
      for (GameObject* object : world.objects) object->SetActive(false);
    }
    state.PauseTiming();
    if (shape == Shape::Children) {
      world.parent->SetActive(true);
    } else {
      for (GameObject* object : world.objects) object->SetActive(true);
    }
    bed.step();  // the stopped routines go
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  Label(state, shape);
}

// One frame of 1,000 behaviours (Update and LateUpdate) whose objects sit `depth` levels down.
void BM_BehaviourPass(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::TestBed bed;
  const int depth = static_cast<int>(state.range(0));
  engine::Transform* under = nullptr;
  for (int level = 0; level < depth; ++level) {
    under = GameObject::Create("level" + std::to_string(level), under)->GetTransform();
  }
  for (int i = 0; i < 1000; ++i) GameObject::Create("o", under)->AddComponent<Counter>();
  bed.step();
  for (auto _ : state) bed.engine().Step(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * 1000);
}

// Heap allocations of one frame of a settled world: 1,000 behaviours at depth 8 (every pass),
// 200 of them waiting in coroutines, none doing anything new.
void BM_IdleFrameAllocations(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::TestBed bed;
  engine::Transform* under = nullptr;
  for (int level = 0; level < 8; ++level) under = GameObject::Create("level", under)->GetTransform();
  for (int i = 0; i < 1000; ++i) {
    GameObject* object = GameObject::Create("o", under);
    if (i % 5 == 0) {
      object->AddComponent<Waiter>();
    } else {
      object->AddComponent<Counter>();
    }
  }
  bed.step(3);
  const uint64_t before = bench::Allocations();
  for (auto _ : state) bed.engine().Step(1.0f / 30.0f);
  state.counters["allocs/frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Destroy, children, Shape::Children)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Destroy, siblings, Shape::Siblings)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Destroy, top_level, Shape::TopLevel)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Deactivate, children, Shape::Children)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Deactivate, siblings, Shape::Siblings)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Deactivate, top_level, Shape::TopLevel)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BehaviourPass)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameAllocations)->Unit(benchmark::kMicrosecond);
