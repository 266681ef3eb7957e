/*
 * Holds the generated record types against hand-built compact bytes and against the JSON schemas
 * that the table compiler reads. Codec hides each type behind functions from bytes to bytes, so
 * one loop can run over all of them. The first part leaves out or retypes one required field at a
 * time and expects the decode to be refused. The second fills every field of each schema struct,
 * encodes it with tablec and demands the same bytes back from the generated reader and writer. The
 * older table is also parsed by its store and compared with the generated reader's result.
 */
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include "engine/core/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include <thrift/Thrift.h>
#include <thrift/protocol/TProtocolException.h>

#include "data/config/ConfigStores.h"
#include "data/config/GameConfig_types.h"
#include "data/config/SkillBaseConfigTable_types.h"
#include "data/config/ThriftSerialize.h"
#include "tests/src/data/config/CompactBytes.h"
#include "tools/tablec/TableCompiler.h"

using apache::thrift::protocol::TProtocolException;
using Communication::ThriftSerialize;
using CB = CompactBytes;

namespace {

// ---- The required-field check of every record type ----

// What the tests do with a record type, without naming it.
struct Codec {
  std::function<void(const std::vector<uint8_t>&)> decode;  // into a fresh record
  std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> roundTrip;  // decode, encode
};

// Both functions start from a new T on every call, so nothing set by one decode can hide a field
// missing in the next.
template <class T>
Codec Make() {
  return {[](const std::vector<uint8_t>& bytes) {
            T record;
            ThriftSerialize::DeSerialize(&record, &bytes);
          },
          [](const std::vector<uint8_t>& bytes) {
            T record;
            ThriftSerialize::DeSerialize(&record, &bytes);
            return ThriftSerialize::Serialize(&record);
          }};
}

// An empty `required` list means that the type accepts a record with no fields at all.
struct RequiredCase {
  const char* record;
  Codec codec;
  std::vector<std::pair<int, uint8_t>> required;  // field id and compact type, in id order
};

// Writes the listed fields except `skipId`, and gives `wrongTypeId` a type that its reader does
// not expect; -1 matches no field. With HeroConfig's list and a skipId of 3, the record holds
// fields 1, 15 and 16.
std::vector<uint8_t> RecordWith(const std::vector<std::pair<int, uint8_t>>& fields, int skipId,
                                int wrongTypeId) {
  CB b;
  b.Begin();
  for (auto [id, type] : fields) {
    if (id == skipId) continue;
    if (id == wrongTypeId) {
      // No listed field is a double. The eight bytes are a whole double value, so a reader that
      // skips it finds the next field in the right place.
      b.Field(id, CB::kDouble).Raw({0, 0, 0, 0, 0, 0, 0, 0});
    } else if (type == CB::kI32) {
      b.FieldI32(id, 1);
    } else {
      b.FieldStr(id, "");
    }
  }
  return b.Stop().bytes();
}

const std::vector<RequiredCase>& RequiredCases() {
  static const std::vector<RequiredCase> cases = {
      {"ItemConfig", Make<ItemConfig>(), {}},
      {"HeroConfig", Make<HeroConfig>(),
       {{1, CB::kI32}, {3, CB::kBinary}, {15, CB::kBinary}, {16, CB::kBinary}}},
      {"SkillConfig", Make<SkillConfig>(), {{1, CB::kI32}}},
      {"BuffConfig", Make<BuffConfig>(), {{1, CB::kI32}}},
      {"LanguageConfig", Make<LanguageConfig>(), {{1, CB::kI32}}},
      {"SceneConfig", Make<SceneConfig>(), {}},
      {"ChengjiuConfig", Make<ChengjiuConfig>(), {{1, CB::kI32}}},
      {"MonsterConfig", Make<MonsterConfig>(), {{1, CB::kI32}, {3, CB::kBinary}}},
      {"BattleSkillConfig", Make<BattleSkillConfig>(), {}},
      {"ShiLianConfig", Make<ShiLianConfig>(), {{1, CB::kI32}}},
      {"LootConfig", Make<LootConfig>(), {}},
      {"PayConfig", Make<PayConfig>(), {{1, CB::kI32}}},
      {"WeaponSuitConfig", Make<WeaponSuitConfig>(), {}},
      {"MapConfig", Make<MapConfig>(), {{1, CB::kI32}}},
      {"LimitConfig", Make<LimitConfig>(), {{1, CB::kI32}}},
      {"FuncConfig", Make<FuncConfig>(), {{1, CB::kI32}}},
      {"ConstConfig", Make<ConstConfig>(), {{1, CB::kI32}}},
      {"LevelConfig", Make<LevelConfig>(), {{1, CB::kI32}}},
      {"NameConfig", Make<NameConfig>(), {}},
      {"SkillBaseConfig", Make<Common::Config::SkillBaseConfig>(), {}},
  };
  return cases;
}

// Returns false only for a protocol error, whose type must also be INVALID_DATA. An exception of
// another kind, such as running out of bytes, passes through and fails the test.
bool DecodesCleanly(const RequiredCase& c, const std::vector<uint8_t>& bytes) {
  try {
    c.codec.decode(bytes);
    return true;
  } catch (const TProtocolException& error) {
    EXPECT_EQ(error.getType(), TProtocolException::INVALID_DATA) << c.record;
    return false;
  }
}

}  // namespace

TEST(RecordSchema, EveryRecordTypeChecksItsRequiredFields) {
  for (const RequiredCase& c : RequiredCases()) {
    // The complete record has to decode first; only then can a failure below be put down to the
    // one field that changed. HeroConfig, with four required fields, takes 1 + 4 * 2 = 9 decodes.
    EXPECT_TRUE(DecodesCleanly(c, RecordWith(c.required, -1, -1))) << c.record;
    for (auto [id, type] : c.required) {
      EXPECT_FALSE(DecodesCleanly(c, RecordWith(c.required, id, -1)))
          << c.record << " without field " << id;
      EXPECT_FALSE(DecodesCleanly(c, RecordWith(c.required, -1, id)))
          << c.record << " with field " << id << " of another type";
    }
  }
}

TEST(RecordSchema, ARecordWithoutFieldsKeepsEveryDefault) {
  std::vector<uint8_t> empty = CB().Begin().Stop().bytes();
  ItemConfig item;
  ThriftSerialize::DeSerialize(&item, &empty);
  EXPECT_EQ(item, ItemConfig());
  SceneConfig scene;
  ThriftSerialize::DeSerialize(&scene, &empty);
  EXPECT_EQ(scene, SceneConfig());
  EXPECT_EQ(scene.Id, 0);
  Common::Config::SkillBaseConfig older;
  ThriftSerialize::DeSerialize(&older, &empty);
  EXPECT_EQ(older, Common::Config::SkillBaseConfig());
}

// ---- A write-read round trip of every struct ----

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  return engine::ReadWholeFile(path).value_or(std::string());
}

// Parsed once, on the first call. The three files go into one schema, so Find can resolve a struct
// name whichever file defines it.
const tablec::Schema& LoadedSchema() {
  static const tablec::Schema schema = [] {
    tablec::Schema s;
    for (const char* file : {"GameConfig.json", "SkillBaseConfig.json", "SkillBaseConfigTable.json"}) {
      std::filesystem::path path = std::filesystem::path(QUESSEL_TABLE_SCHEMA_DIR) / file;
      s.Add(tablec::ParseStrictJson(ReadFile(path), file), file);
    }
    return s;
  }();
  return schema;
}

// A value of the type with every field set; `seed` varies the values.
nlohmann::json FullValue(const tablec::TypeDef& type, int seed);

// Each field gets its own seed from its key, so two fields of one type normally hold different
// values and a mix-up shows. With seed 1, key 10 gives 1 * 31 + 10 = 41.
nlohmann::json FullStruct(const tablec::StructDef& def, int seed) {
  nlohmann::json value = nlohmann::json::object();
  for (const tablec::FieldDef& field : def.fields) {
    value[field.tableName] = FullValue(field.type, seed * 31 + field.key);
  }
  return value;
}

// Calls itself for elements and FullStruct for structs. An i8 stays within -99 to 0. An i32 takes
// both signs: seed 41 gives 2870041, seed 42 gives -42000. Texts hold non-ASCII characters, so
// their length in bytes differs from their length in characters.
nlohmann::json FullValue(const tablec::TypeDef& type, int seed) {
  if (type.id == "bool") return seed % 2 == 0;
  if (type.id == "i8") return -(seed % 100);
  if (type.id == "i32") return seed % 3 == 0 ? -seed * 1000 : seed * 70001;
  if (type.id == "string") return "t" + std::to_string(seed) + " 文字";
  if (type.id == "list") {
    return nlohmann::json::array({FullValue(*type.elem, seed), FullValue(*type.elem, seed + 1),
                                  FullValue(*type.elem, seed + 2)});
  }
  if (type.id == "map") {
    nlohmann::json map = nlohmann::json::object();
    // Two distinct keys as long as `seed` is not 0. The negative one sorts first both as text and
    // as a number.
    map[std::to_string(seed)] = FullValue(*type.elem, seed);
    map[std::to_string(-seed)] = FullValue(*type.elem, seed + 1);
    return map;
  }
  // Any type id not handled above ends here; a struct name that the schema lacks yields an empty
  // object.
  const tablec::StructDef* def = LoadedSchema().Find(type.structName);
  return def ? FullStruct(*def, seed) : nlohmann::json::object();
}

// The macro enters a record and its table under their own names: 19 names make 38 entries, and the
// two older types bring the 40 that the round trip asserts.
const std::map<std::string, Codec>& Factories() {
  static const std::map<std::string, Codec> factories = {
#define QUESSEL_RECORD(Name) {#Name, Make<Name>()}, {#Name "Table", Make<Name##Table>()},
      QUESSEL_RECORD(ItemConfig) QUESSEL_RECORD(HeroConfig) QUESSEL_RECORD(SkillConfig)
      QUESSEL_RECORD(BuffConfig) QUESSEL_RECORD(LanguageConfig) QUESSEL_RECORD(SceneConfig)
      QUESSEL_RECORD(ChengjiuConfig) QUESSEL_RECORD(MonsterConfig)
      QUESSEL_RECORD(BattleSkillConfig) QUESSEL_RECORD(ShiLianConfig) QUESSEL_RECORD(LootConfig)
      QUESSEL_RECORD(PayConfig) QUESSEL_RECORD(WeaponSuitConfig) QUESSEL_RECORD(MapConfig)
      QUESSEL_RECORD(LimitConfig) QUESSEL_RECORD(FuncConfig) QUESSEL_RECORD(ConstConfig)
      QUESSEL_RECORD(LevelConfig) QUESSEL_RECORD(NameConfig)
#undef QUESSEL_RECORD
      {"SkillBaseConfig", Make<Common::Config::SkillBaseConfig>()},
      {"SkillBaseConfigTable", Make<Common::Config::Table::SkillBaseConfigTable>()},
  };
  return factories;
}

}  // namespace

TEST(RecordSchema, EveryStructSurvivesAWriteReadRoundTrip) {
  ASSERT_EQ(Factories().size(), 40u);
  for (const auto& [name, codec] : Factories()) {
    const tablec::StructDef* def = LoadedSchema().Find(name);
    ASSERT_NE(def, nullptr) << name;
    // Our compiler writes every field; the generated reader must take them all, and the
    // generated writer must give the same bytes back.
    std::string encoded = tablec::EncodeStruct(LoadedSchema(), *def, FullStruct(*def, 1), name);
    std::vector<uint8_t> bytes(encoded.begin(), encoded.end());
    // Comparing bytes also catches an optional field that was read but not flagged as set, since
    // the writer would leave it out.
    EXPECT_EQ(codec.roundTrip(bytes), bytes) << name;
  }
}

TEST(RecordSchema, TheOlderTableReadsBackByHandAsWritten) {
  const tablec::StructDef* def = LoadedSchema().Find("SkillBaseConfigTable");
  ASSERT_NE(def, nullptr);
  std::string encoded = tablec::EncodeStruct(LoadedSchema(), *def, FullStruct(*def, 2), "older");
  std::vector<uint8_t> bytes(encoded.begin(), encoded.end());
  SkillBaseDataBase store;
  store.ParseData(bytes);
  Common::Config::Table::SkillBaseConfigTable generated;
  ThriftSerialize::DeSerialize(&generated, &bytes);
  EXPECT_EQ(*store.GetData(), generated);
  // Keeps the comparison above from passing on two empty maps. Seed 2 and field 1 give 2 * 31 + 1
  // = 63, hence the keys 63 and -63.
  EXPECT_EQ(store.GetData()->SkillBaseConfigMap.size(), 2u);
}
