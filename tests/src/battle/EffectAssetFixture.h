#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/resources/AssetManager.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"
#include "tests/src/battle/GameFrames.h"

// A fresh game state over a built-in store of its own that holds a plain effect template
// "<name>_effectpkg" for each of `effects` (more can be written), with the timers running, and
// frames stepped as the game steps them.
class EffectAssetFixture : public ::testing::Test {
 protected:
  explicit EffectAssetFixture(std::initializer_list<const char*> effects) : effects_(effects.begin(), effects.end()) {}

  void SetUp() override {
    ResetSingletonsForTesting();
    root_ = bed.dataPath() / "builtin";
    for (const std::string& name : effects_) {
      Write("BuildResData/ResEffect/EffectPKG/" + name + "_effectpkg.json", R"({"name": ")" + name + R"("})");
    }
    roots_ = std::make_unique<engine::testing::ScopedAssetRoots>(std::vector<std::filesystem::path>{root_});
    TimerManager::Instance().Init();
  }
  void TearDown() override {
    ResetSingletonsForTesting();
    roots_.reset();
  }
  // A file of the store, by its path below the root.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // One frame as the game runs it: engine step, asset pump, timers.
  void Frame(int n = 1) { battletest::StepGameFrames(bed, n); }

  engine::testing::TestBed bed;
  std::filesystem::path root_;
  std::unique_ptr<engine::testing::ScopedAssetRoots> roots_;

 private:
  std::vector<std::string> effects_;
};
