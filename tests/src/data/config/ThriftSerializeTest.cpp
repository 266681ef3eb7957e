/*
 * Pins down what the decoder, the encoder and two of the stores do with compact-protocol input
 * that is complete, odd or broken. Tests write bytes by hand with CompactBytes, often through
 * TableOf or OlderTable, and decode them into a generated type or a store. Two helpers tell the
 * kinds of failure apart: ProtocolErrorOf for bytes that break the schema or a limit,
 * EndsInEndOfData for bytes that run out. The last part covers the older table, whose field 1 maps
 * keys to records and whose store follows rules of its own on missing fields and nesting.
 */
#include <gtest/gtest.h>

#include <thrift/Thrift.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include "data/config/ConfigStores.h"
#include "data/config/GameConfig_types.h"
#include "data/config/ThriftSerialize.h"
#include "tests/src/data/config/CompactBytes.h"

using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TTransportException;
using Communication::ThriftSerialize;
using CB = CompactBytes;

namespace {

// A table struct around the given record bodies (each written by `body` between Begin and Stop).
template <class... Bodies>
std::vector<uint8_t> TableOf(Bodies... bodies) {
  CB b;
  // The list header announces as many records as there are bodies, and the fold writes them from
  // left to right. A body returns the builder with its record still open, because the Stop is
  // added here.
  b.Begin().Field(1, CB::kList).List(CB::kStruct, sizeof...(bodies));
  (bodies(b.Begin()).Stop(), ...);
  b.Stop();
  return b.bytes();
}

template <class Table>
Table Decode(const std::vector<uint8_t>& bytes) {
  Table table;
  ThriftSerialize::DeSerialize(&table, &bytes);
  return table;
}

// Catches protocol errors only; a transport error passes through and fails the test. A decode that
// succeeds is recorded as a failure, and UNKNOWN is returned just to have a value.
template <class Table>
TProtocolException::TProtocolExceptionType ProtocolErrorOf(const std::vector<uint8_t>& bytes) {
  Table table;
  try {
    ThriftSerialize::DeSerialize(&table, &bytes);
  } catch (const TProtocolException& error) {
    return error.getType();
  }
  ADD_FAILURE() << "decoded without a protocol error";
  return TProtocolException::UNKNOWN;
}

// False means that the decode succeeded or that the transport failed in another way. A protocol
// error is not caught, so it fails the test with its own message.
template <class Table>
bool EndsInEndOfData(const std::vector<uint8_t>& bytes) {
  Table table;
  try {
    ThriftSerialize::DeSerialize(&table, &bytes);
  } catch (const TTransportException& error) {
    return error.getType() == TTransportException::END_OF_FILE;
  }
  return false;
}

CB& ItemWithId(CB& b, int id) { return b.FieldI32(1, id); }

}  // namespace

TEST(ThriftSerialize, MissingArgumentsChangeNothing) {
  // The bytes are valid, so the null arguments alone are the reason that nothing happens.
  std::vector<uint8_t> bytes = TableOf([](CB& b) -> CB& { return ItemWithId(b, 4); });
  ThriftSerialize::DeSerialize(nullptr, &bytes);
  ItemConfigTable table;
  ThriftSerialize::DeSerialize(&table, nullptr);
  EXPECT_TRUE(table.Data.empty());
  EXPECT_TRUE(ThriftSerialize::Serialize(nullptr).empty());
}

// A lone stop marker is a well-formed struct, so the bytes do not run out; the decode fails
// afterwards, on the check for the required Data.
TEST(ThriftSerialize, TableWithoutDataIsInvalid) {
  EXPECT_EQ(ProtocolErrorOf<ItemConfigTable>(CB().Begin().Stop().bytes()),
            TProtocolException::INVALID_DATA);
  // Field 1 with another type is skipped, so Data is still missing.
  EXPECT_EQ(ProtocolErrorOf<ItemConfigTable>(CB().Begin().FieldI32(1, 3).Stop().bytes()),
            TProtocolException::INVALID_DATA);
}

// Unlike a lone stop marker, no bytes at all leave the reader without even a field header, which
// is a transport error.
TEST(ThriftSerialize, EmptyInputEndsInEndOfData) {
  EXPECT_TRUE(EndsInEndOfData<ItemConfigTable>({}));
}

TEST(ThriftSerialize, EmptyDataListLoads) {
  auto table = Decode<ItemConfigTable>(CB().Begin().Field(1, CB::kList).List(CB::kStruct, 0).Stop().bytes());
  EXPECT_TRUE(table.Data.empty());
}

// The later list replaces the earlier one and is not appended to it: records 5 and 6 are gone and
// only 7 remains.
TEST(ThriftSerialize, DataTwiceKeepsTheSecondList) {
  CB b;
  b.Begin().Field(1, CB::kList).List(CB::kStruct, 2);
  ItemWithId(b.Begin(), 5).Stop();
  ItemWithId(b.Begin(), 6).Stop();
  b.Field(1, CB::kList).List(CB::kStruct, 1);
  ItemWithId(b.Begin(), 7).Stop();
  b.Stop();
  auto table = Decode<ItemConfigTable>(b.bytes());
  ASSERT_EQ(table.Data.size(), 1u);
  EXPECT_EQ(table.Data[0].Id, 7);
}

TEST(ThriftSerialize, UnknownFieldsAreSkipped) {
  auto table = Decode<HeroConfigTable>(TableOf([](CB& b) -> CB& {
    b.FieldI32(1, 9).FieldStr(3, "m").FieldI32(99, 123456);  // unknown id
    // The skip has to consume the nested struct up to its own Stop; otherwise the nested fields
    // would be taken for fields of the hero.
    b.Field(120, CB::kStruct).Begin().FieldStr(1, "nested").FieldI32List(2, {1, 2}).Stop();
    // From here the ids go down and then up again. The compact protocol shortens only steps of 1
    // to 15 between ids, so these have to be written out in full.
    b.Field(0, CB::kI32).I32(5);     // id 0
    b.Field(-3, CB::kBinary).Str("negative id");
    return b.FieldStr(15, "w1").FieldStr(16, "w2").FieldI32(17, 44);
  }));
  ASSERT_EQ(table.Data.size(), 1u);
  const HeroConfig& hero = table.Data[0];
  EXPECT_EQ(hero.Id, 9);
  EXPECT_EQ(hero.Model, "m");
  EXPECT_EQ(hero.W1_str, "w1");
  EXPECT_EQ(hero.W2_str, "w2");
  EXPECT_EQ(hero.Nameid, 44);
  EXPECT_TRUE(hero.__isset.Nameid);
}

// Scalars and lists alike take the later value whole: Att_type ends as {9}, not as {1, 2, 3, 9}.
TEST(ThriftSerialize, AFieldTwiceEndsWithTheLaterValue) {
  auto table = Decode<ItemConfigTable>(TableOf([](CB& b) -> CB& {
    return b.FieldI32(1, 1).FieldI32List(10, {1, 2, 3}).FieldI32(1, 2).FieldI32List(10, {9});
  }));
  ASSERT_EQ(table.Data.size(), 1u);
  EXPECT_EQ(table.Data[0].Id, 2);
  EXPECT_EQ(table.Data[0].Att_type, std::vector<int32_t>({9}));
}

// A value is skipped by the type its header gives, so the fields behind it still line up. The
// optional field keeps its default and its flag stays off, with no error.
TEST(ThriftSerialize, AnOptionalFieldOfAnotherTypeStaysAbsent) {
  auto table = Decode<ItemConfigTable>(TableOf([](CB& b) -> CB& {
    b.FieldI32(1, 3).FieldI32(2, 77);                    // Name sent as an i32
    b.FieldStr(5, "3");                                  // Type sent as a text
    b.Field(10, CB::kI32).I32(4);                        // Att_type sent as a single i32
    return b.Field(11, CB::kStruct).Begin().Stop();      // Att_value sent as a struct
  }));
  ASSERT_EQ(table.Data.size(), 1u);
  const ItemConfig& item = table.Data[0];
  EXPECT_EQ(item.Id, 3);
  EXPECT_FALSE(item.__isset.Name);
  EXPECT_TRUE(item.Name.empty());
  EXPECT_FALSE(item.__isset.Type);
  EXPECT_EQ(item.Type, 0);
  EXPECT_FALSE(item.__isset.Att_type);
  EXPECT_FALSE(item.__isset.Att_value);
  EXPECT_TRUE(item.Att_value.empty());
}

// The same mismatch on a required field is skipped too, but then the field counts as missing and
// the whole table is refused.
TEST(ThriftSerialize, ARequiredFieldOfAnotherTypeFailsTheTable) {
  auto bytes = TableOf([](CB& b) -> CB& {
    return b.FieldI32(1, 1).FieldI32(3, 5).FieldStr(15, "a").FieldStr(16, "b");  // Model as i32
  });
  EXPECT_EQ(ProtocolErrorOf<HeroConfigTable>(bytes), TProtocolException::INVALID_DATA);
}

TEST(ThriftSerialize, ListElementsAreReadAsTheSchemaTypeWhateverTheHeaderSays) {
  auto table = Decode<ItemConfigTable>(TableOf([](CB& b) -> CB& {
    // The two numbers are zigzag varints, 5 as 0x0A and -6 as 0x0B. Read as texts they would be
    // lengths of 10 and 11; the reader goes by the schema and gets the numbers.
    b.Field(10, CB::kList).List(CB::kBinary, 2).I32(5).I32(-6);  // header says texts
    return b;
  }));
  ASSERT_EQ(table.Data.size(), 1u);
  EXPECT_EQ(table.Data[0].Att_type, std::vector<int32_t>({5, -6}));
  EXPECT_TRUE(table.Data[0].__isset.Att_type);
}

// The flag tells a list sent without elements from one not sent at all; both look empty in the
// record itself. Id, which was not sent, stays 0 with its flag off.
TEST(ThriftSerialize, AnEmptyListIsPresentWithItsFlagSet) {
  auto table = Decode<LootConfigTable>(TableOf([](CB& b) -> CB& {
    return b.Field(3, CB::kList).List(CB::kI32, 0);
  }));
  ASSERT_EQ(table.Data.size(), 1u);
  EXPECT_TRUE(table.Data[0].__isset.Rate);
  EXPECT_FALSE(table.Data[0].__isset.Reward_type);
  EXPECT_FALSE(table.Data[0].__isset.Id);
  EXPECT_EQ(table.Data[0].Id, 0);
}

// Decoding ends at the table's own stop marker, so what follows is never looked at.
TEST(ThriftSerialize, BytesAfterTheTableAreIgnored) {
  auto bytes = TableOf([](CB& b) -> CB& { return ItemWithId(b, 8); });
  bytes.insert(bytes.end(), {0xFF, 0x12, 0x00, 0x99});
  auto table = Decode<ItemConfigTable>(bytes);
  ASSERT_EQ(table.Data.size(), 1u);
  EXPECT_EQ(table.Data[0].Id, 8);
}

TEST(ThriftSerialize, CountsPastTheEndEndInEndOfData) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Every case promises more than its bytes hold. 0x7FFFFFFF is the largest count that is still
  // positive as an i32, so it cannot be turned away as negative, and reading or skipping must run
  // into the end. The cut text announces five bytes and has two.
  const Case cases[] = {
      {"three records announced, one present",
       [] {
         CB b;
         b.Begin().Field(1, CB::kList).List(CB::kStruct, 3);
         ItemWithId(b.Begin(), 1).Stop();
         return b.bytes();
       }()},
      {"a record count of two billion",
       CB().Begin().Field(1, CB::kList).List(CB::kStruct, 0x7FFFFFFF).bytes()},
      {"an i32 list of two billion",
       [] {
         CB b;
         b.Begin().Field(1, CB::kList).List(CB::kStruct, 1).Begin();
         b.Field(10, CB::kList).List(CB::kI32, 0x7FFFFFFF).I32(1);
         return b.bytes();
       }()},
      {"a skipped list of two billion",
       [] {
         CB b;
         b.Begin().Field(1, CB::kList).List(CB::kStruct, 1).Begin();
         b.Field(60, CB::kList).List(CB::kI32, 0x7FFFFFFF);
         return b.bytes();
       }()},
      {"a skipped map of two billion",
       [] {
         CB b;
         b.Begin().Field(1, CB::kList).List(CB::kStruct, 1).Begin();
         b.Field(60, CB::kMap).Map(CB::kI32, CB::kI32, 0x7FFFFFFF);
         return b.bytes();
       }()},
      {"a record cut inside a text",
       [] {
         CB b;
         b.Begin().Field(1, CB::kList).List(CB::kStruct, 1).Begin();
         b.FieldI32(1, 1).Field(2, CB::kBinary).Raw({0x05, 'a', 'b'});
         return b.bytes();
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(EndsInEndOfData<ItemConfigTable>(c.bytes)) << c.name;
  }
}

TEST(ThriftSerialize, ListsGrowWithTheRecordsReadNotWithTheCountAnnounced) {
  // A count that the bytes left allow, over one record whose text fills them: the decode fails
  // at the second record, and what it allocated by then is one record's worth, not the count's.
  const uint32_t announced = 100000;
  CB b;
  b.Begin().Field(1, CB::kList).List(CB::kStruct, announced).Begin();
  ItemWithId(b, 1).FieldStr(2, std::string(announced, 'x')).Stop();
  ItemDataBase items;
  EXPECT_THROW(items.ParseData(b.bytes()), TTransportException);
  // The store keeps what it had decoded when the exception came, which is what makes the capacity
  // visible here.
  EXPECT_LT(items.GetDataList()->capacity(), 100u);
  // An inner list of numbers, likewise: its second number never ends.
  CB inner;
  inner.Begin().Field(1, CB::kList).List(CB::kStruct, 1).Begin();
  inner.Field(10, CB::kList).List(CB::kI32, announced).I32(1);
  std::vector<uint8_t> bytes = inner.bytes();
  // A byte of 0xFF says that its varint goes on, so a long run of them is a malformed number and
  // not an end of data: hence the protocol error below.
  bytes.insert(bytes.end(), announced, 0xFF);
  EXPECT_THROW(items.ParseData(bytes), TProtocolException);
  // The store is used for a second time; a single record shows that the failed parse before left
  // nothing behind in the list.
  ASSERT_EQ(items.GetDataList()->size(), 1u);
  EXPECT_LT(items.GetDataList()->front().Att_type.capacity(), 100u);
}

TEST(ThriftSerialize, ALongListIsSizedToItsRecordsNotByDoubling) {
  // 700 like records: once 64 are read, the bytes left say how many more there are.
  CB b;
  b.Begin().Field(1, CB::kList).List(CB::kStruct, 700);
  // Ids up to 63 take one byte as a zigzag varint and later ones two, so a record grows from nine
  // bytes to ten. A forecast from the first 64 records can therefore land somewhat above 700, and
  // the bound below leaves room for that.
  for (int id = 1; id <= 700; ++id) ItemWithId(b.Begin(), id).FieldStr(2, "item").Stop();
  b.Stop();
  ItemDataBase items;
  items.ParseData(b.bytes());
  ASSERT_EQ(items.GetDataList()->size(), 700u);
  EXPECT_EQ(items.GetDataList()->back().Id, 700);
  EXPECT_LT(items.GetDataList()->capacity(), 800u);  // doubling from 64 would give 1024
}

// The length is still positive as an i32, so it is not refused as a negative size; the text simply
// has no bytes behind it.
TEST(ThriftSerialize, ATextLongerThanTheFileEndsInEndOfData) {
  CB b;
  b.Begin().Field(1, CB::kList).List(CB::kStruct, 1).Begin();
  b.Field(2, CB::kBinary).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07});  // 2^31 - 1 bytes
  EXPECT_TRUE(EndsInEndOfData<ItemConfigTable>(b.bytes()));
}

namespace {

// A hero record whose unknown field 50 holds `depth` structs nested in one another.
std::vector<uint8_t> HeroWithNestedUnknown(int depth) {
  CB b;
  b.Begin().Field(1, CB::kList).List(CB::kStruct, 1).Begin();
  // All required fields of the hero are present, so the nesting is the only thing that can fail
  // the decode.
  b.FieldI32(1, 1).FieldStr(3, "m").FieldStr(15, "").FieldStr(16, "");
  b.Field(50, CB::kStruct).Begin();
  // Field 50 has already opened the first struct, so the loop starts at 1 and adds depth - 1 more.
  // The next loop closes all of them, and the last two Stops close the record and the table.
  for (int i = 1; i < depth; ++i) {
    b.Field(1, CB::kStruct).Begin();
  }
  for (int i = 0; i < depth; ++i) {
    b.Stop();
  }
  b.Stop().Stop();
  return b.bytes();
}

}  // namespace

// 62 skipped structs make 64 levels with those two and pass; 63 make 65 and are refused.
TEST(ThriftSerialize, NestingStopsAtSixtyFourLevels) {
  // The table and the record take two levels; each skipped struct one more.
  auto ok = Decode<HeroConfigTable>(HeroWithNestedUnknown(62));
  ASSERT_EQ(ok.Data.size(), 1u);
  EXPECT_EQ(ok.Data[0].Model, "m");
  EXPECT_EQ(ProtocolErrorOf<HeroConfigTable>(HeroWithNestedUnknown(63)),
            TProtocolException::DEPTH_LIMIT);
}

TEST(ThriftSerialize, SerializeAndDeSerializeAreInverse) {
  ItemConfigTable table;
  ItemConfig item;
  // The __set_ calls store the value and also raise its flag. The writer leaves out an optional
  // field whose flag is off, so a plain assignment would be lost in the bytes.
  item.__set_Id(3);
  item.__set_Name("名字");
  item.__set_Att_type({1, -2, 3});
  table.Data.push_back(item);
  // A record with nothing set must come back with its flags still off, as the comparison covers
  // them for optional fields.
  table.Data.emplace_back();
  auto bytes = ThriftSerialize::Serialize(&table);
  auto back = Decode<ItemConfigTable>(bytes);
  EXPECT_EQ(back, table);
}

// ---- The older generation's table ----

namespace {

// `count` is announced as given and not checked against what `entries` writes, so a test can
// promise too many. Each entry is an i32 key followed by a record with its own Stop.
std::vector<uint8_t> OlderTable(const std::function<void(CB&)>& entries, uint32_t count) {
  CB b;
  b.Begin().Field(1, CB::kMap).Map(CB::kI32, CB::kStruct, count);
  entries(b);
  b.Stop();
  return b.bytes();
}

SkillBaseDataBase ParseOlder(const std::vector<uint8_t>& bytes) {
  SkillBaseDataBase store;
  store.ParseData(bytes);
  return store;
}

}  // namespace

// Both entries are read, but the map ends with one record. HeroId 300 came only with the first
// entry, so it must be back at its default.
TEST(SkillBaseTable, ADuplicateKeyKeepsTheLaterRecordWhole) {
  auto store = ParseOlder(OlderTable(
      [](CB& b) {
        b.I32(7).Begin().FieldI32(10, 1).FieldI32(30, 300).Stop();
        b.I32(7).Begin().FieldI32(10, 2).Stop();
      },
      2));
  auto record = store.GetData(7);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Id, 2);
  EXPECT_FALSE(record->__isset.HeroId);  // not merged from the first entry
  EXPECT_EQ(record->HeroId, 0);
  EXPECT_EQ(store.GetData()->SkillBaseConfigMap.size(), 1u);
}

TEST(SkillBaseTable, LooksUpTheMapKeyNotTheRecordId) {
  auto store = ParseOlder(OlderTable([](CB& b) { b.I32(5).Begin().FieldI32(10, 7).Stop(); }, 1));
  ASSERT_NE(store.GetData(5), nullptr);
  EXPECT_EQ(store.GetData(5)->Id, 7);
  EXPECT_EQ(store.GetData(7), nullptr);
}

// Here a missing map is no error, unlike Data in the newer tables: the flag stays off and lookups
// give null. A map with no entries does raise the flag. A store that has parsed nothing also
// answers null.
TEST(SkillBaseTable, FieldOneAsAListOrMissingHoldsNoRecords) {
  auto listed = ParseOlder(CB().Begin().Field(1, CB::kList).List(CB::kI32, 1).I32(3).Stop().bytes());
  EXPECT_FALSE(listed.GetData()->__isset.SkillBaseConfigMap);
  EXPECT_EQ(listed.GetData(3), nullptr);
  auto empty = ParseOlder(CB().Begin().Stop().bytes());
  EXPECT_FALSE(empty.GetData()->__isset.SkillBaseConfigMap);
  auto noEntries = ParseOlder(OlderTable([](CB&) {}, 0));
  EXPECT_TRUE(noEntries.GetData()->__isset.SkillBaseConfigMap);
  EXPECT_EQ(noEntries.GetData(0), nullptr);
  EXPECT_EQ(SkillBaseDataBase().GetData(1), nullptr);
}

TEST(SkillBaseTable, RecordFieldsByIdAndType) {
  auto store = ParseOlder(OlderTable(
      [](CB& b) {
        b.I32(1).Begin();
        b.FieldI32(1, 99);                    // not a field of this generation
        b.Field(40, CB::kBinary).Str("x");    // a gap in the ids
        b.FieldI32(50, 12);
        b.FieldStr(60, "icon");
        b.Field(80, CB::kByte).Byte(-4);
        // Skipped as an i32, the type it was sent with, so that field 91 behind it is read
        // correctly.
        b.FieldI32(90, 3);                    // a byte field sent as an i32
        b.Field(91, CB::kByte).Byte(9);
        // The compact protocol puts a bool field's value into the type in its header, with no byte
        // after it. A false that was sent therefore still raises its flag, unlike SilentCancel,
        // which was not sent.
        b.Field(180, CB::kTrue);
        b.Field(190, CB::kFalse);
        b.Stop();
      },
      1));
  auto record = store.GetData(1);
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->__isset.Id);
  EXPECT_EQ(record->DescMessageId, 12);
  EXPECT_EQ(record->SkillIcon, "icon");
  EXPECT_EQ(record->Priority, -4);
  EXPECT_FALSE(record->__isset.SkillType);
  EXPECT_EQ(record->SkillType, 0);
  EXPECT_EQ(record->UseType, 9);
  EXPECT_TRUE(record->__isset.MoveCancel);
  EXPECT_TRUE(record->MoveCancel);
  EXPECT_TRUE(record->__isset.VertigoCancel);
  EXPECT_FALSE(record->VertigoCancel);
  EXPECT_FALSE(record->__isset.SilentCancel);
}

TEST(SkillBaseTable, ItsOwnStructsTakeNoNestingLevel) {
  // Only the skipped values count: 64 nested structs pass, 65 do not.
  auto nested = [](int depth) {
    return OlderTable(
        [depth](CB& b) {
          b.I32(1).Begin().Field(300, CB::kStruct).Begin();
          for (int i = 1; i < depth; ++i) b.Field(1, CB::kStruct).Begin();
          for (int i = 0; i < depth; ++i) b.Stop();
          b.Stop();
        },
        1);
  };
  EXPECT_NE(ParseOlder(nested(64)).GetData(1), nullptr);
  SkillBaseDataBase store;
  // EXPECT_THROW would check only the class of the exception; the catch is needed to look at its
  // type.
  try {
    store.ParseData(nested(65));
    ADD_FAILURE() << "65 levels decoded";
  } catch (const TProtocolException& error) {
    EXPECT_EQ(error.getType(), TProtocolException::DEPTH_LIMIT);
  }
}

// Two entries are announced and one is written. The table's stop marker, a zero byte, is then read
// as key 0 of the second entry, and its record finds no bytes left.
TEST(SkillBaseTable, AStreamCutShortFails) {
  auto bytes = OlderTable([](CB& b) { b.I32(1).Begin().FieldI32(10, 1).Stop(); }, 2);
  SkillBaseDataBase store;
  EXPECT_THROW(store.ParseData(bytes), TTransportException);
}
