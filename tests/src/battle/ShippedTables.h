#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/config/DataManager.h"
#include "engine/testing/AssetProbes.h"

namespace battletables {

// Loads the compiled table `name` of the game's content (as shipped) into the data manager.
inline void LoadShipped(const std::string& name, ETXT_NAME table) {
  std::ifstream in(engine::testing::ProjectAssetRoots().front() / "ResTxt" / (name + "_txtpkg.bytes"),
                   std::ios::binary);
  ASSERT_TRUE(in) << "the compiled table " << name;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DataManager::Instance().ParseTable(table, bytes);
}

}  // namespace battletables
