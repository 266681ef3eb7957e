/*
 * Builds text records from literals and loads them through the store's own parser; a case has no
 * text table until it calls PutTexts.
 */
#pragma once

// The localisation tests' fixture: a fresh engine and stores per case, the language type back at 1,
// and a small text table.

#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "data/text/Language.h"
#include "engine/testing/TestBed.h"

namespace languagetest {

// A null text leaves its field unset, which is how a case gets a record without that language.
inline LanguageConfig Text(int id, const char* cn, const char* en, const char* hk) {
  LanguageConfig record;
  record.Id = id;
  if (cn != nullptr) record.__set_Cn(cn);
  if (en != nullptr) record.__set_En(en);
  if (hk != nullptr) record.__set_Cn_hk(hk);
  return record;
}

template <class Table>
inline void Put(ETXT_NAME name, const Table& table) {
  DataManager::Instance().ParseTable(name, Communication::ThriftSerialize::Serialize(&table));
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    // These are static members and not part of a singleton, so the reset above does not restore
    // them.
    Language::Type = 1;
    Language::changList.clear();
  }
  void TearDown() override {
    Language::Type = 1;
    Language::changList.clear();
    ResetSingletonsForTesting();
  }
  void PutTexts() {
    // Text 2001 holds a backslash and an n as two characters and has no traditional text; 2002
    // holds a real line break and has no English.
    LanguageConfigTable table;
    table.Data = {Text(2000, "取消", "Cancel", "取消"), Text(2001, "第一行\\n第二行", "Line\\none", nullptr),
                  Text(2002, "真\n行", nullptr, "真\n行"), Text(3001, "铁剑", "Iron Sword", "鐵劍"),
                  Text(9999, "九九", "Nine", "玖玖"), Text(10005, "确定", "OK", "確定"),
                  Text(2139, "龙", "Dragon", "龍")};
    Put(ETXT_NAME::LanguageConfig, table);
  }

  engine::testing::TestBed bed;
};

}  // namespace languagetest
