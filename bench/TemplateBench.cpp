// Loading and instantiating a 300-node object template from the built-in store.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/anim/SpriteAnimation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/FieldSource.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"

namespace {

// A component that points at another node, so that references are resolved too.
class Link : public engine::Component {
 public:
  // Filled from the component's "target" field by the reader that Fixture registers.
  engine::Ref<engine::GameObject> target;
};

// 1 root, 13 groups of 22 leaves: 300 nodes, with audio sources, animators, sprite animations
// and one reference per group.
std::string ScreenJson() {
  using nlohmann::json;
  json root = {{"name", "Screen"}, {"layer", "UI"}, {"children", json::array()}};
  for (int g = 0; g < 13; ++g) {
    // Group 3, for example, sits at y -300 and its Link points at "#group3/leaf0", its own first
    // leaf. The innermost braces make one component object and the pair around them the array that
    // holds it.
    json group = {{"name", "group" + std::to_string(g)},
                  {"pos", {0, -100 * g}},
                  {"components", {{{"type", "Link"}, {"target", "#group" + std::to_string(g) + "/leaf0"}}}},
                  {"children", json::array()}};
    for (int i = 0; i < 22; ++i) {
      json leaf = {{"name", "leaf" + std::to_string(i)}, {"pos", {10 * i, 0, 0}}, {"scale", 1}};
      // Of the 22 leaves, i % 3 gives 8 audio sources (0, 3, ... 21), 7 animators and 7 sprite
      // animations. With 13 groups that is 286 leaves, and with the groups and the root 300 nodes.
      switch (i % 3) {
        case 0: leaf["components"] = {{{"type", "AudioSource"}, {"volume", 0.5}}}; break;
        case 1:
          // "hit" plays once and names "idle" as its follower, which ReadAnimator accepts because
          // "idle" is in the same list.
          leaf["components"] = {{{"type", "Animator"}, {"state", "idle"},
                                 {"states", {{"idle", {{"length", 1}}}, {"hit", {{"length", 0.25}, {"loop", false}, {"next", "idle"}}}}}}};
          break;
        default: leaf["components"] = {{{"type", "SpriteAnimation"}, {"prefix", "m1_"}, {"fps", 12}}}; break;
      }
      group["children"].push_back(leaf);
    }
    // push_back copies, so a group goes in only after its leaves are in it.
    root["children"].push_back(group);
  }
  return root.dump(2);
}

// Members are built in order: the bed comes first because the asset root is a directory under its
// data path. The constructor body then registers the component types that the template names and
// writes the file, all before a benchmark loads it.
struct Fixture {
  engine::testing::TestBed bed;
  engine::testing::ScopedAssetRoots roots{{bed.dataPath() / "assets"}};
  Fixture() {
    engine::Log::SetStderrEnabled(false);
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
    engine::ComponentRegistry::Register<Link>(
        "Link", [](Link& l, engine::FieldSource& f) { return f.ReadRef("target", l.target); });
    engine::WriteFileAtomically(bed.dataPath() / "assets/ui/Screen_uipkg.json", ScreenJson());
  }
};

void BM_LoadTemplate300(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    // Cleared within the timed loop, so the cost of clearing counts and each load starts from a
    // cleared store.
    engine::Resources::Clear();
    auto screen = engine::Resources::Load<engine::ObjectTemplate>("ui/Screen_uipkg");
    // The count guards the measurement: if ScreenJson changes its shape, the benchmark reports an
    // error instead of timing another size.
    if (!screen || screen->Root().NodeCount() != 300) state.SkipWithError("template refused");
    benchmark::DoNotOptimize(screen);
  }
}
BENCHMARK(BM_LoadTemplate300)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate300(benchmark::State& state) {
  Fixture fixture;
  // Loaded once ahead of the loop, so the timing covers Instantiate and not the load.
  auto screen = engine::Resources::Load<engine::ObjectTemplate>("ui/Screen_uipkg");
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(*screen);
    if (copy == nullptr) state.SkipWithError("instantiate refused");
    // Destroying the copy and stepping the bed stay off the clock.
    state.PauseTiming();
    engine::Destroy(copy);
    fixture.bed.step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate300)->Unit(benchmark::kMicrosecond);

void BM_LoadAndInstantiateTemplate300(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    engine::Resources::Clear();
    auto screen = engine::Resources::Load<engine::ObjectTemplate>("ui/Screen_uipkg");
    // A failed load gives a null copy too, so the one check below covers both steps.
    engine::GameObject* copy = screen ? engine::Instantiate(*screen) : nullptr;
    if (copy == nullptr) state.SkipWithError("refused");
    state.PauseTiming();
    engine::Destroy(copy);
    fixture.bed.step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAndInstantiateTemplate300)->Unit(benchmark::kMicrosecond);

}  // namespace
