// The shipped status-effect table, with records of a test's own added where the rule under test
// reads a field value the shipped records never hold.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/src/battle/BattleFixture.h"
#include "tests/src/battle/ShippedTables.h"

namespace battletest {

// Loads the shipped BuffConfig with `extra` appended (their ids must not be shipped ones).
inline void PutShippedBuffsWith(const std::vector<BuffRow>& extra = {}) {
  BuffConfigTable table = battletables::ShippedTable<BuffConfigTable>("BuffConfig");
  ASSERT_FALSE(table.Data.empty()) << "the compiled table BuffConfig";
  for (const BuffRow& row : extra) {
    for (const BuffConfig& shipped : table.Data) ASSERT_NE(shipped.Id, row.id) << "a shipped id";
    table.Data.push_back(MakeBuff(row));
  }
  Put(ETXT_NAME::BuffConfig, table);
}

// The shipped record `id`, which must be there with the kind the test relies on.
inline std::shared_ptr<BuffConfig> ShippedBuff(int id, int kind) {
  std::shared_ptr<BuffConfig> record = DataManager::Instance().GetBuffData(id);
  EXPECT_TRUE(record) << "status effect " << id;
  if (record) {
    EXPECT_EQ(record->Buff_type, kind) << "status effect " << id;
  }
  return record;
}

}  // namespace battletest
