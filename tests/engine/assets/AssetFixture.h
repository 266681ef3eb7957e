#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/AtomicFile.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"

namespace assets_test {

// A test bed whose built-in store searches two fresh roots: "build" first, then "source".
class AssetTest : public ::testing::Test {
 protected:
  AssetTest()
      : build_(bed.dataPath() / "build-assets"),
        source_(bed.dataPath() / "source-assets"),
        roots_({build_, source_}) {}

  // Writes `text` to `relative` under the source root (or the build root).
  void Write(std::string_view relative, std::string_view text, bool inBuild = false) {
    const std::filesystem::path file = (inBuild ? build_ : source_) / relative;
    ASSERT_TRUE(engine::WriteFileAtomically(file, text)) << file;
  }

  engine::testing::TestBed bed;
  std::filesystem::path build_;
  std::filesystem::path source_;

 private:
  engine::testing::ScopedAssetRoots roots_;
};

}  // namespace assets_test
