#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/resources/AssetManager.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"
#include "tests/src/battle/GameFrames.h"

// A fresh game state over the game's own asset store (the shipped effects, models and compiled
// tables), with a store of the test's own in front of it for the templates a test writes; the
// timers running, and frames stepped as the game steps them.
class EffectAssetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    root_ = bed.dataPath() / "builtin";
    std::vector<std::filesystem::path> roots = {root_};
    for (const std::filesystem::path& shipped : engine::testing::ProjectAssetRoots()) roots.push_back(shipped);
    roots_ = std::make_unique<engine::testing::ScopedAssetRoots>(roots);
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
};
