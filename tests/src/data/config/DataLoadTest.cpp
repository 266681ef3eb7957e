/*
 * Drives the start-up load of the ten config tables from real files, over good, damaged and
 * missing ones. The fixture copies a folder of tables into the test bed's data directory and
 * points the resource roots there, so a test can spoil a file without touching its source. A test
 * then calls Load, which only requests the tables, and Frames, which steps the engine and the
 * asset cache until the results arrive. The outcome is read from the completion counter,
 * DataManager's load count and error list, and the bed's log.
 */
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/Singleton.h"
#include "core/resources/AssetManager.h"
#include "core/resources/FilePath.h"
#include "core/resources/ResourceManager.h"
#include "data/config/DataManager.h"
#include "data/config/ThriftSerialize.h"
#include "engine/assets/Resources.h"
#include "engine/testing/TestBed.h"

namespace {

namespace fs = std::filesystem;

// A headless engine whose resource store reads one folder; frames pump the asset cache the way
// the main frame step does.
class TableLoad : public ::testing::Test {
 protected:
  void SetUp() override { UseTables(fs::path(QUESSEL_DATA_FIXTURE_ROOT) / "ResTxt"); }
  // Copies the ten tables of `folder` into the bed's own resource root.
  void UseTables(const fs::path& folder) {
    // Drops the singletons of an earlier call, so that DataManager's load count and error list
    // start from nothing.
    ResetSingletonsForTesting();
    previousRoots_ = engine::Resources::Roots();
    root_ = bed_.dataPath() / "resources";
    fs::create_directories(root_ / "ResTxt");
    // A test may come here again on the same bed, with files it has damaged still in the folder;
    // without overwrite_existing copy_file fails on them.
    for (const std::string& name : DataManager::TXT_NAME_ARRAY) {
      fs::copy_file(folder / (name + ".bytes"), TablePath(name),
                    fs::copy_options::overwrite_existing);
    }
    engine::Resources::SetRoots({root_});
  }
  void TearDown() override {
    ResetSingletonsForTesting();
    engine::Resources::SetRoots(previousRoots_);
  }

  fs::path TablePath(const std::string& name) const { return root_ / "ResTxt" / (name + ".bytes"); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      bed_.step();
      AssetManager::Instance().Update();
    }
  }

  // Starts the load; the completion counts its calls.
  void Load() {
    DataManager::Instance().LoadAllData(ResourceLoadFinish::Keyed(
        this, "completion", [this](const std::any& param) {
          ++completions_;
          EXPECT_FALSE(param.has_value());
          // Every table is there when the completion runs.
          EXPECT_NE(DataManager::Instance().GetShiLianConfig(1), nullptr);
        }));
  }

  engine::testing::TestBed bed_;
  std::vector<fs::path> previousRoots_;
  fs::path root_;
  int completions_ = 0;
};

}  // namespace

TEST_F(TableLoad, TheTenFilesFireTheCompletionOnceInTheNextFrame) {
  Load();
  EXPECT_EQ(completions_, 0);  // never inside the request
  EXPECT_TRUE(fs::is_directory(FilePath::GetDataFilePath("")));
  Frames(1);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(DataManager::Instance().LoadCount(), 10);
  Frames(5);
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(DataManager::Instance().LoadErrors().empty());
  EXPECT_EQ(bed_.log().CountAtLevel(engine::LogLevel::Error), 0);
  // The expected name is multi-byte UTF-8, so this also shows that text passes through file and
  // decoder unchanged.
  EXPECT_EQ(DataManager::Instance().GetHeroData(1)->Name, "骑士");
}

TEST_F(TableLoad, TheGamesOwnTablesLoad) {
  const fs::path content = fs::path(QUESSEL_BINARY_DIR) / "assets" / "ResTxt";
  // copy_file throws on a missing source, so the presence of all the files is checked before
  // UseTables runs.
  for (const std::string& name : DataManager::TXT_NAME_ARRAY) {
    if (!fs::exists(content / (name + ".bytes"))) {
      GTEST_SKIP() << "the build has not compiled " << name;
    }
  }
  UseTables(content);
  Load();
  Frames(2);
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(DataManager::Instance().LoadErrors().empty());
  EXPECT_EQ(bed_.log().CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(TableLoad, ADamagedTableLeavesItUnfiredWithAnErrorNamingTheFile) {
  struct Case {
    const char* name;
    const char* table;
    std::function<void(const fs::path&)> damage;
  };
  // Each case spoils one table in a different way. The single zero byte is a complete struct in
  // the compact protocol, just a stop marker, so that file fails for its missing required field
  // and not for running out of data.
  const Case cases[] = {
      {"cut in half", "SkillConfig_txtpkg",
       [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"without its Data field", "BuffConfig_txtpkg",
       [](const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::trunc).put(0); }},
      {"missing", "ShiLianConfig_txtpkg", [](const fs::path& file) { fs::remove(file); }},
  };
  for (const Case& c : cases) {
    // Builds singletons and files anew for each case. The fixture object and its bed live on,
    // which is why the counter and the log are cleared by hand.
    TearDown();
    SetUp();
    completions_ = 0;
    bed_.log().Clear();
    c.damage(TablePath(c.table));
    Load();
    Frames(3);
    EXPECT_EQ(completions_, 0) << c.name;
    // The nine intact tables still count; the damaged one does not, so the total that the
    // completion waits for is not reached.
    EXPECT_EQ(DataManager::Instance().LoadCount(), 9) << c.name;
    ASSERT_EQ(DataManager::Instance().LoadErrors().size(), 1u) << c.name;
    EXPECT_NE(DataManager::Instance().LoadErrors()[0].find(c.table), std::string::npos) << c.name;
    bool logged = false;
    for (const auto& message : bed_.log().Messages()) {
      logged = logged || (message.level == engine::LogLevel::Error &&
                          message.text.find(std::string("Load table ") + c.table + " failed") !=
                              std::string::npos);
    }
    EXPECT_TRUE(logged) << c.name;
  }
}

// Neither an any without a value nor one holding an empty name can be matched to a table, so each
// call logs once and leaves the count alone.
TEST_F(TableLoad, ACompletionWithoutANameIsLoggedAndNotCounted) {
  DataManager::Instance().LoadTxtCallBack(1, std::any());
  DataManager::Instance().LoadTxtCallBack(1, std::any(std::string()));
  EXPECT_EQ(bed_.log().Count("Load txtname is null!"), 2);
  EXPECT_EQ(DataManager::Instance().LoadCount(), 0);
}

// The exception does not leave the frame that runs the completion: its text ends up in the log,
// while LoadErrors stays empty because every table did load.
TEST_F(TableLoad, AnErrorInTheCompletionIsLoggedAndTheLoadStaysComplete) {
  DataManager::Instance().LoadAllData(ResourceLoadFinish::Keyed(
      this, "throwing", [](const std::any&) { throw std::runtime_error("screen failed"); }));
  Frames(1);
  EXPECT_EQ(DataManager::Instance().LoadCount(), 10);
  EXPECT_TRUE(bed_.log().Contains("screen failed"));
  EXPECT_TRUE(DataManager::Instance().LoadErrors().empty());
}

// The box draws need a card in every pool: an item table that leaves one empty is refused at the
// load, naming the pool, and the start-up completion never fires.
TEST_F(TableLoad, AnItemTableWithAnEmptyBoxPoolIsRefused) {
  struct Case {
    const char* name;
    std::function<bool(const ItemConfig&)> drop;
    const char* pools;
  };
  // By these predicates Type 3 feeds the common pool at Quality 2 or below and the rare pool at 3,
  // and Type 4 feeds the slot pool. Taking out everything from Type 3 up empties the party pool as
  // well.
  const Case cases[] = {
      {"no common card", [](const ItemConfig& i) { return i.Type == 3 && i.Quality <= 2; }, "pool common"},
      {"no rare card", [](const ItemConfig& i) { return i.Type == 3 && i.Quality == 3; }, "pool rare"},
      {"no slot card", [](const ItemConfig& i) { return i.Type == 4; }, "pool slot"},
      {"no card at all", [](const ItemConfig& i) { return i.Type >= 3; }, "pool common, rare, slot, party"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    completions_ = 0;
    std::ifstream in(TablePath("ItemConfig_txtpkg"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    ItemConfigTable table;
    Communication::ThriftSerialize::DeSerialize(
        table, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    std::erase_if(table.Data, c.drop);
    // Encoding the shortened table again keeps the file well formed, so the refusal comes from the
    // pool check and not from the decoder.
    const auto changed = Communication::ThriftSerialize::Serialize(&table);
    std::ofstream(TablePath("ItemConfig_txtpkg"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
    Load();
    Frames(3);
    EXPECT_EQ(completions_, 0) << c.name;
    ASSERT_EQ(DataManager::Instance().LoadErrors().size(), 1u) << c.name;
    EXPECT_NE(DataManager::Instance().LoadErrors()[0].find("Load table ItemConfig_txtpkg failed: no card in the box draw " +
                                                           std::string(c.pools)),
              std::string::npos)
        << DataManager::Instance().LoadErrors()[0];
  }
}
