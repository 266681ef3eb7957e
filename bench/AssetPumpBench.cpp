// Request, deliver and release 1,000 cached assets in one frame of the asset pump.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/resources/AssetManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/Resources.h"
#include "engine/testing/TestBed.h"

namespace {

// The benchmark writes an index of 1,000 audio entries into the test bed's data folder, makes it
// the resource root and requests every name once before timing. Each timed round then requests all
// names with this callback, runs one cache update and releases them all. The callback only keeps
// its arguments from being optimized away, so the time measured is that of the managers.
void OnLoaded(int resid, const std::any& param) {
  benchmark::DoNotOptimize(resid);
  benchmark::DoNotOptimize(&param);
}

void BM_RequestDeliverRelease1000Cached(benchmark::State& state) {
  ResetSingletonsForTesting();
  engine::testing::TestBed bed;
  std::filesystem::path root = bed.dataPath() / "builtin";
  std::filesystem::create_directories(root / "ResSound");
  std::vector<std::string> names;
  std::string entries;
  for (int i = 0; i < 1000; ++i) {
    names.push_back("clip" + std::to_string(i) + "_soundpkg");
    if (i > 0) entries += ',';
    entries += '"';
    entries += names.back();
    // The raw text begins with the quote that closes the name, giving "clip0_soundpkg": {"kind":
    // "audio", "length": 1} for the first entry.
    entries += R"(": {"kind": "audio", "length": 1})";
  }
  // The stream is a temporary, closed at the end of this statement, so the index is complete on
  // disk before the root is set.
  std::ofstream(root / "ResSound/_index.json") << "{\"entries\": {" << entries << "}}";
  engine::Resources::SetRoots({root});

  ResourceManager& registry = ResourceManager::Instance();
  AssetManager& cache = AssetManager::Instance();
  for (const auto& name : names) registry.CreateResource(name);  // one lasting reference each
  cache.Update();

  AssetLoadFinish callback(&OnLoaded);
  for (auto _ : state) {
    for (const auto& name : names) registry.CreateResource(name, callback, 0);
    cache.Update();
    // One release per request of this round, which leaves the lasting references from the set-up
    // in place.
    for (const auto& name : names) registry.ReleaseResource(name);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  engine::Resources::SetRoots({});
  ResetSingletonsForTesting();
}
BENCHMARK(BM_RequestDeliverRelease1000Cached)->Unit(benchmark::kMicrosecond);

}  // namespace
