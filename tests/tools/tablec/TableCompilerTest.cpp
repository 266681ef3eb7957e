/*
 * Tests the table compiler from JSON text to packed bytes, through its library calls and through
 * the built command-line tool. Most cases go through Compile, which picks the table struct from
 * the file name, parses the source strictly and compiles it against one schema that GameSchema
 * reads once and shares. ErrorOf turns a compile failure into text so that messages can be
 * compared. The bytes are judged with the game's own ThriftSerialize, as a writer in one test and
 * as a reader in another. The last test runs the executable in a temporary folder and looks at its
 * exit status and output file.
 */
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include "engine/core/AtomicFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/config/GameConfig_types.h"
#include "data/config/ThriftSerialize.h"
#include "tools/tablec/TableCompiler.h"

using Communication::ThriftSerialize;

namespace {

// An unreadable file gives an empty string, so a missing file is not told apart from an empty one
// here.
std::string ReadFile(const std::filesystem::path& path) {
  return engine::ReadWholeFile(path).value_or(std::string());
}

const tablec::Schema& GameSchema() {
  // Built on the first call and then shared by reference. If parsing throws, the static stays
  // uninitialised and the next caller tries again.
  static const tablec::Schema schema = [] {
    tablec::Schema s;
    s.Add(tablec::ParseStrictJson(ReadFile(QUESSEL_TABLE_SCHEMA), "GameConfig.json"),
          "GameConfig.json");
    return s;
  }();
  return schema;
}

std::string Compile(const std::string& file, const std::string& source) {
  // The file name selects the struct (ItemConfig.json gives ItemConfigTable) and is also what the
  // error messages quote.
  return tablec::CompileTable(GameSchema(), tablec::TableStructOf(file),
                              tablec::ParseStrictJson(source, file), file);
}

// The message of the compile error, or "" when it compiles.
std::string ErrorOf(const std::string& file, const std::string& source) {
  // The compiled bytes are dropped. An exception of another type is not caught here and fails the
  // calling test.
  try {
    Compile(file, source);
  } catch (const tablec::CompileError& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(TableCompiler, NamesFollowTheSourceFile) {
  EXPECT_EQ(tablec::TableStructOf("ItemConfig.json"), "ItemConfigTable");
  EXPECT_EQ(tablec::OutputNameOf("ItemConfig.json"), "ItemConfig_txtpkg.bytes");
}

TEST(TableCompiler, SchemaNamesMapToTableFieldNames) {
  const tablec::StructDef* skill = GameSchema().Find("SkillConfig");
  ASSERT_NE(skill, nullptr);
  // Stops the test when there are no fields, since front() on an empty vector is undefined.
  ASSERT_FALSE(skill->fields.empty());
  EXPECT_EQ(skill->fields.front().tableName, "id");
  EXPECT_TRUE(skill->fields.front().required);
  // Name and key must match on the same field, so either a renamed or a renumbered field fails the
  // test.
  bool found = false;
  for (const auto& field : skill->fields) {
    found = found || (field.tableName == "play_position_type" && field.key == 46);
  }
  EXPECT_TRUE(found);
}

TEST(TableCompiler, WritesWhatTheGeneratedWriterWrites) {
  std::string bytes = Compile("HeroConfig.json", R"([
    {"id": 3, "name": "勇者", "model": "h_3", "att_value": [1, -2, 2147483647],
     "w1_str": "a", "w2_str": "", "nameid": 7},
    {"id": -4, "model": "", "w1_str": "", "w2_str": ""}
  ])");
  HeroConfigTable expected;
  HeroConfig first;
  first.Id = 3;
  first.__set_Name("勇者");
  first.Model = "h_3";
  // The __set_ calls also mark an optional field as present. The second record below leaves those
  // fields unmarked, so the comparison covers optional fields both written and left out.
  first.__set_Att_value({1, -2, 2147483647});
  first.W1_str = "a";
  first.W2_str = "";
  first.__set_Nameid(7);
  HeroConfig second;
  second.Id = -4;
  expected.Data = {first, second};
  auto written = ThriftSerialize::Serialize(&expected);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), written);
}

TEST(TableCompiler, AnEmptyTableCompiles) {
  std::string bytes = Compile("ItemConfig.json", "[]");
  std::vector<uint8_t> data(bytes.begin(), bytes.end());
  ItemConfigTable table;
  // The game's reader must accept the bytes: a table without records still has to be a decodable
  // struct.
  ThriftSerialize::DeSerialize(&table, &data);
  EXPECT_TRUE(table.Data.empty());
}

TEST(TableCompiler, MalformedSourcesNameTheFileRecordAndField) {
  struct Case {
    const char* file;
    const char* source;
    const char* message;
  };
  // Records and array elements are counted from 0, so the 5 in the second case is record 1. The
  // value 2147483648 is one above the largest i32.
  const Case cases[] = {
      {"ItemConfig.json", R"({"id": 1})", "ItemConfig.json: expected one JSON array of records"},
      {"ItemConfig.json", R"([{"id": 1}, 5])", "ItemConfig.json: record 1: expected an object"},
      {"ItemConfig.json", R"([{"id": 1, "nmae": "x"}])",
       "ItemConfig.json: record 0: field \"nmae\": not a field of ItemConfig"},
      {"HeroConfig.json", R"([{"id": 1, "model": "m", "w1_str": "a"}])",
       "HeroConfig.json: record 0: field \"w2_str\": required but missing"},
      {"ItemConfig.json", R"([{}, {"id": "2"}])",
       "ItemConfig.json: record 1: field \"id\": expected an integer (i32), found a text"},
      {"ItemConfig.json", R"([{"id": 2147483648}])",
       "ItemConfig.json: record 0: field \"id\": 2147483648 is out of range for i32"},
      {"ItemConfig.json", R"([{"id": 1.5}])",
       "ItemConfig.json: record 0: field \"id\": expected an integer (i32), found the number 1.5"},
      {"ItemConfig.json", R"([{"att_type": [1, "x"]}])",
       "ItemConfig.json: record 0: field \"att_type\" element 1: expected an integer"},
      {"ItemConfig.json", R"([{"att_type": 3}])",
       "ItemConfig.json: record 0: field \"att_type\": expected an array"},
      {"ItemConfig.json", R"([{"name": null}])",
       "ItemConfig.json: record 0: field \"name\": expected a text, found null"},
      {"ItemConfig.json", R"([{"id": 1, "id": 2}])",
       "ItemConfig.json: key \"id\" appears twice in one object"},
      {"ItemConfig.json", R"([{"id": 1},)", "ItemConfig.json: damaged JSON"},
      {"NoSuchConfig.json", "[]", "the schema has no table struct \"NoSuchConfigTable\""},
  };
  for (const Case& c : cases) {
    // A source that compiles by mistake gives "", which contains none of the wanted messages, so
    // the case fails.
    std::string message = ErrorOf(c.file, c.source);
    EXPECT_NE(message.find(c.message), std::string::npos)
        << "source " << c.source << "\n  gave: " << message << "\n  wanted: " << c.message;
  }
}

TEST(TableCompiler, TheToolFailsWithoutLeavingAnOutput) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tablec_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  auto run = [&](const std::string& source) {
    // The temporary stream closes at the end of this statement, so the source is on disk before
    // the tool starts.
    std::ofstream(dir / "LevelConfig.json") << source;
    std::string command = std::string("\"") + QUESSEL_TABLEC_EXE + "\" --schema \"" +
                          QUESSEL_TABLE_SCHEMA + "\" --out \"" + (dir / "out.bytes").string() +
                          "\" \"" + (dir / "LevelConfig.json").string() + "\" 2>/dev/null";
    return std::system(command.c_str());
  };
  EXPECT_EQ(run(R"([{"id": 1, "exp": 10}])"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "out.bytes"));
  // The output of the first run still exists here, so the next check also proves that a failed run
  // removes an older result.
  EXPECT_NE(run(R"([{"exp": 10}])"), 0);  // id is required
  EXPECT_FALSE(std::filesystem::exists(dir / "out.bytes"));
  std::filesystem::remove_all(dir);
}
