#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/text/Language.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"

// A fresh engine (1/32 s frames) on the project's assets, with the game's language table parsed
// so text ids resolve; language type 1.
class WidgetFixture : public ::testing::Test {
 public:
  WidgetFixture() : roots_(engine::testing::ProjectAssetRoots()) {
    ResetSingletonsForTesting();
    Language::Type = 1;
    Language::changList.clear();
  }
  ~WidgetFixture() override {
    ResetSingletonsForTesting();
    Language::Type = 1;
    Language::changList.clear();
  }

  // Parses one of the game's compiled tables; false when the build has not made it.
  static bool LoadTable(ETXT_NAME table) {
    const std::string name = DataManager::TXT_NAME_ARRAY[static_cast<size_t>(table)];
    std::optional<std::string> bytes = engine::Resources::LoadBytes("ResTxt/" + name);
    if (!bytes) return false;
    DataManager::Instance().ParseTable(
        table, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    return true;
  }

  int Errors() { return bed.log().CountAtLevel(engine::LogLevel::Error); }

  engine::testing::ScopedAssetRoots roots_;
  engine::testing::TestBed bed;
};
