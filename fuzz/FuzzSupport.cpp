/*
 * Keeps one engine test bed for the whole process, feeds the table files through DataManager's
 * parser, and turns a broken expectation into a message and an abort.
 */
#include "FuzzSupport.h"
#include "QuesselPaths.h"

#include <cstdio>
#include <cstdlib>

#include "data/config/DataManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace fuzz {

engine::testing::TestBed& Bed() {
  // Built on first use and not deleted, so its destructor does not run at exit. Stderr logging
  // goes off first, which covers the bed's own construction too.
  static engine::testing::TestBed* bed = [] {
    engine::Log::SetStderrEnabled(false);
    return new engine::testing::TestBed();
  }();
  return *bed;
}

void Quiet() { Bed().log().Clear(); }

void LoadRealTables() {
  Bed();
  for (size_t t = 0; t < DataManager::TXT_NAME_ARRAY.size(); ++t) {
    const std::string path = std::string(QUESSEL_FUZZ_TABLES) + "/" + DataManager::TXT_NAME_ARRAY[t] + ".bytes";
    const std::optional<std::string> bytes = engine::ReadWholeFile(path);
    if (!bytes) Fail("the table " + path + " cannot be read");
    DataManager::Instance().ParseTable(static_cast<ETXT_NAME>(t), Bytes(*bytes));
  }
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
