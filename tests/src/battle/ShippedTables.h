#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "engine/testing/AssetProbes.h"

namespace battletables {

// The bytes of the compiled table `name` ("SkillConfig") of the game's content, as the build
// wrote it; nothing when the file cannot be read.
inline std::optional<std::vector<uint8_t>> ShippedBytes(const std::string& name) {
  std::ifstream in(engine::testing::ProjectAssetRoots().front() / "ResTxt" / (name + "_txtpkg.bytes"),
                   std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The compiled table `name` of the game's content, decoded as `Table` (e.g. MonsterConfigTable);
// empty (no records) when the file cannot be read.
template <class Table>
Table ShippedTable(const std::string& name) {
  Table table;
  if (std::optional<std::vector<uint8_t>> bytes = ShippedBytes(name)) {
    Communication::ThriftSerialize::DeSerialize(table, std::span<const uint8_t>(*bytes));
  }
  return table;
}

// Loads the compiled table `name` of the game's content (as shipped) into the data manager.
inline void LoadShipped(const std::string& name, ETXT_NAME table) {
  std::optional<std::vector<uint8_t>> bytes = ShippedBytes(name);
  ASSERT_TRUE(bytes) << "the compiled table " << name;
  DataManager::Instance().ParseTable(table, *bytes);
}

}  // namespace battletables
