/*
 * Turns game tables written as JSON into Thrift compact-protocol bytes, guided by a schema that is
 * itself JSON. Schema::Add has to run for the needed schema documents first, since the encoder
 * looks structs up by name as it meets them. CompileTable puts the records into field 1 of the
 * table struct, and Encoder then walks schema type and JSON value side by side, checking each
 * value before writing it. Errors travel as CompileError with a path that grows on the way down,
 * and a failed run returns no bytes.
 */
#include "tools/tablec/TableCompiler.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

namespace tablec {

namespace {

using nlohmann::json;
using apache::thrift::protocol::TCompactProtocolT;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;
using Protocol = TCompactProtocolT<TMemoryBuffer>;

// Turns "GameConfig.ItemConfig" into "ItemConfig" and leaves a name without a dot as it is.
// Schema::Add stores structs under the plain name of their entry, so a reference has to lose its
// prefix to be found.
std::string StripFilePrefix(const std::string& name) {
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

// Builds the type tree by recursion. A list of i32 arrives as typeId "list" with elemTypeId "i32"
// in its details and becomes a "list" node whose elem is an "i32" node. Scalars return before the
// details are looked at, so `detail` may be null for them but not for the other types.
TypeDef ReadType(const std::string& typeId, const json* detail, const std::string& where) {
  TypeDef type;
  type.id = typeId;
  static const std::set<std::string> kScalars = {"bool", "i8",     "i16",   "i32",
                                                 "i64",  "double", "string", "binary"};
  if (kScalars.count(typeId) != 0) {
    return type;
  }
  if (detail == nullptr || !detail->is_object()) {
    throw CompileError(where + ": type \"" + typeId + "\" without its details");
  }
  if (typeId == "struct") {
    // The struct is only named here, not looked up, because it may be defined later or in another
    // schema document. Encoder::Value reports a name that is still unknown when a value needs it.
    type.structName = StripFilePrefix(detail->value("class", ""));
    return type;
  }
  if (typeId == "list" || typeId == "set") {
    // A scalar element needs no elemType object, so null is passed on. A missing elemTypeId
    // becomes an empty id, which the nested ReadType refuses.
    const json* elem = detail->contains("elemType") ? &(*detail)["elemType"] : nullptr;
    type.elem = std::make_shared<TypeDef>(ReadType(detail->value("elemTypeId", ""), elem, where));
    return type;
  }
  if (typeId == "map") {
    const json* key = detail->contains("keyType") ? &(*detail)["keyType"] : nullptr;
    const json* value = detail->contains("valueType") ? &(*detail)["valueType"] : nullptr;
    type.key = std::make_shared<TypeDef>(ReadType(detail->value("keyTypeId", ""), key, where));
    type.elem = std::make_shared<TypeDef>(ReadType(detail->value("valueTypeId", ""), value, where));
    return type;
  }
  throw CompileError(where + ": unsupported type \"" + typeId + "\"");
}

// Gives the type tag for field, list, set and map headers. Text and binary share one tag in
// Thrift. ReadType lets no other ids through, so what falls to the end is a struct.
TType WireType(const TypeDef& type) {
  using namespace apache::thrift::protocol;
  if (type.id == "bool") return T_BOOL;
  if (type.id == "i8") return T_BYTE;
  if (type.id == "i16") return T_I16;
  if (type.id == "i32") return T_I32;
  if (type.id == "i64") return T_I64;
  if (type.id == "double") return T_DOUBLE;
  if (type.id == "string" || type.id == "binary") return T_STRING;
  if (type.id == "list") return T_LIST;
  if (type.id == "set") return T_SET;
  if (type.id == "map") return T_MAP;
  return T_STRUCT;
}

// Words a wrong value for an error message. Integers must be tested before numbers, because
// is_number is true for them too.
std::string Describe(const json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "a boolean";
  if (value.is_number_integer()) return "the integer " + value.dump();
  if (value.is_number()) return "the number " + value.dump();
  if (value.is_string()) return "a text";
  if (value.is_array()) return "an array";
  return "an object";
}

int64_t IntegerIn(const json& value, int64_t low, int64_t high, const TypeDef& type,
                  const std::string& where) {
  // A number written with a fraction is refused even when it is whole: 3.0 is not an integer to
  // the JSON library.
  if (!value.is_number_integer()) {
    throw CompileError(where + ": expected an integer (" + type.id + "), found " +
                       Describe(value));
  }
  // Non-negative integers are parsed as unsigned, and one above the int64 maximum would wrap in
  // the conversion below: 9223372036854775808 would read as the lowest int64 and pass the range
  // test of an i64 field.
  if (value.is_number_unsigned() &&
      value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    throw CompileError(where + ": " + value.dump() + " is out of range for " + type.id);
  }
  int64_t number = value.get<int64_t>();
  if (number < low || number > high) {
    throw CompileError(where + ": " + value.dump() + " is out of range for " + type.id);
  }
  return number;
}

// Writes to a protocol it does not own; the schema and the protocol must both outlive it. Struct,
// Value, List and Map call each other down the type tree. Begin and End calls must stay paired,
// because the compact protocol remembers the last field id of each open struct.
class Encoder {
 public:
  Encoder(const Schema& schema, Protocol& out) : schema_(schema), out_(out) {}

  void Struct(const StructDef& def, const json& value, const std::string& where) {
    if (!value.is_object()) {
      throw CompileError(where + ": expected an object (" + def.name + "), found " +
                         Describe(value));
    }
    // Unknown keys are refused before any of this struct is written, so a misspelt optional field
    // fails instead of silently staying out of the output.
    for (const auto& [key, item] : value.items()) {
      bool known = false;
      for (const FieldDef& field : def.fields) {
        known = known || field.tableName == key;
      }
      if (!known) {
        throw CompileError(where + ": field \"" + key + "\": not a field of " + def.name);
      }
    }
    out_.writeStructBegin(def.name.c_str());
    for (const FieldDef& field : def.fields) {
      auto found = value.find(field.tableName);
      if (found == value.end()) {
        if (field.required) {
          throw CompileError(where + ": field \"" + field.tableName + "\": required but missing");
        }
        // An absent optional field takes no bytes. A JSON null is not absent: it goes on to Value,
        // which refuses it.
        continue;
      }
      const std::string at = where + ": field \"" + field.tableName + "\"";
      // For a bool the compact protocol holds this header back and writes it together with the
      // value, so the value must be written before the next field begins.
      out_.writeFieldBegin(field.name.c_str(), WireType(field.type), field.key);
      Value(field.type, *found, at);
      out_.writeFieldEnd();
    }
    out_.writeFieldStop();
    out_.writeStructEnd();
  }

  // The schema type, not the JSON type, picks the check and the write call: 1 in a double field is
  // written as a double, while 1 in a bool field is an error.
  void Value(const TypeDef& type, const json& value, const std::string& where) {
    if (type.id == "bool") {
      if (!value.is_boolean()) {
        throw CompileError(where + ": expected true or false, found " + Describe(value));
      }
      out_.writeBool(value.get<bool>());
    } else if (type.id == "i8") {
      out_.writeByte(static_cast<int8_t>(IntegerIn(value, -128, 127, type, where)));
    } else if (type.id == "i16") {
      out_.writeI16(static_cast<int16_t>(IntegerIn(value, -32768, 32767, type, where)));
    } else if (type.id == "i32") {
      out_.writeI32(static_cast<int32_t>(IntegerIn(value, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max(), type,
                                                   where)));
    } else if (type.id == "i64") {
      out_.writeI64(IntegerIn(value, std::numeric_limits<int64_t>::min(),
                              std::numeric_limits<int64_t>::max(), type, where));
    } else if (type.id == "double") {
      if (!value.is_number()) {
        throw CompileError(where + ": expected a number, found " + Describe(value));
      }
      out_.writeDouble(value.get<double>());
    } else if (type.id == "string" || type.id == "binary") {
      if (!value.is_string()) {
        throw CompileError(where + ": expected a text, found " + Describe(value));
      }
      out_.writeString(value.get<std::string>());
    } else if (type.id == "list" || type.id == "set") {
      List(type, value, where);
    } else if (type.id == "map") {
      Map(type, value, where);
    } else {
      const StructDef* def = schema_.Find(type.structName);
      if (def == nullptr) {
        throw CompileError(where + ": the schema has no struct \"" + type.structName + "\"");
      }
      Struct(*def, value, where);
    }
  }

 private:
  void List(const TypeDef& type, const json& value, const std::string& where) {
    if (!value.is_array()) {
      throw CompileError(where + ": expected an array, found " + Describe(value));
    }
    // The count and the element type stand once in the header, ahead of the elements, so both must
    // be known before the loop starts.
    const auto count = static_cast<uint32_t>(value.size());
    if (type.id == "set") {
      out_.writeSetBegin(WireType(*type.elem), count);
    } else {
      out_.writeListBegin(WireType(*type.elem), count);
    }
    for (size_t i = 0; i < value.size(); ++i) {
      Value(*type.elem, value[i], where + " element " + std::to_string(i));
    }
    if (type.id == "set") {
      out_.writeSetEnd();
    } else {
      out_.writeListEnd();
    }
  }

  // A map is a JSON object; integer keys are written as decimal texts.
  void Map(const TypeDef& type, const json& value, const std::string& where) {
    if (!value.is_object()) {
      throw CompileError(where + ": expected an object (a map), found " + Describe(value));
    }
    // Entries follow the JSON object's own order, which is sorted by key text, so the output does
    // not depend on their order in the source. Integer keys 2 and 10 are therefore written as 10,
    // then 2.
    out_.writeMapBegin(WireType(*type.key), WireType(*type.elem),
                       static_cast<uint32_t>(value.size()));
    for (const auto& [key, item] : value.items()) {
      const std::string at = where + " key \"" + key + "\"";
      if (type.key->id == "string") {
        out_.writeString(key);
      } else {
        json number;
        try {
          size_t used = 0;
          long long parsed = std::stoll(key, &used, 10);
          // stoll stops at the first character it cannot use: for "12x" it returns 12 with used 2,
          // while the key has 3 characters. The throw lands in the catch below, which gives the
          // same message to a key without digits and to a number too large for long long.
          if (used != key.size()) {
            throw std::invalid_argument(key);
          }
          number = parsed;
        } catch (const std::exception&) {
          throw CompileError(at + ": a map key must be a decimal integer");
        }
        // The parsed key goes through Value like any integer, so its range is checked too: "300"
        // as an i8 key is refused.
        Value(*type.key, number, at);
      }
      Value(*type.elem, item, at);
    }
    out_.writeMapEnd();
  }

  const Schema& schema_;
  Protocol& out_;
};

// Runs `write` against a fresh memory buffer and returns its bytes. When `write` throws, the
// partial buffer is dropped, so the encoder can fail midway through a struct without undoing
// output.
std::string Encode(const std::function<void(Protocol&)>& write) {
  auto buffer = std::make_shared<TMemoryBuffer>();
  Protocol protocol(buffer);
  write(protocol);
  return buffer->getBufferAsString();
}

}  // namespace

// Structs are stored one by one, so when a later entry throws, the earlier ones stay in the
// schema. A name that comes again, also from another document, replaces the earlier definition.
void Schema::Add(const json& document, const std::string& label) {
  if (!document.is_object() || !document.contains("structs") ||
      !document["structs"].is_array()) {
    throw CompileError(label + ": not a schema written by thrift --gen json");
  }
  for (const json& entry : document["structs"]) {
    StructDef def;
    def.name = entry.value("name", "");
    const std::string where = label + ": struct " + def.name;
    if (!entry.contains("fields") || !entry["fields"].is_array()) {
      throw CompileError(where + ": no fields");
    }
    for (const json& item : entry["fields"]) {
      FieldDef field;
      field.key = static_cast<int16_t>(item.value("key", 0));
      field.name = item.value("name", "");
      if (field.name.empty()) {
        throw CompileError(where + ": a field without a name");
      }
      // "MaxLevel" becomes "maxLevel"; only A to Z is changed. The check for an empty name above
      // is what makes index 0 valid here.
      field.tableName = field.name;
      field.tableName[0] = static_cast<char>(
          (field.tableName[0] >= 'A' && field.tableName[0] <= 'Z') ? field.tableName[0] - 'A' + 'a'
                                                                   : field.tableName[0]);
      // Only the word "required" counts; another word, or none, lets Encoder skip the field when
      // it is absent.
      field.required = item.value("required", "") == "required";
      const json* detail = item.contains("type") ? &item["type"] : nullptr;
      field.type = ReadType(item.value("typeId", ""), detail, where + "." + field.name);
      def.fields.push_back(std::move(field));
    }
    // The compact protocol stores a field id as its distance from the previous one when that is 1
    // to 15, so ascending ids keep the headers short.
    std::sort(def.fields.begin(), def.fields.end(),
              [](const FieldDef& a, const FieldDef& b) { return a.key < b.key; });
    structs_[def.name] = std::move(def);
  }
}

// Returns null for an unknown name. The pointer aims into a map node, so it stays valid when other
// structs are added.
const StructDef* Schema::Find(std::string_view name) const {
  auto found = structs_.find(name);
  return found == structs_.end() ? nullptr : &found->second;
}

// The JSON library keeps only one of two equal keys without complaint, so duplicates are caught by
// a callback during the parse. Each key goes into the set of the innermost open object:
// {"a":{"x":1},"b":{"x":2}} passes, {"x":1,"x":2} does not.
json ParseStrictJson(std::string_view text, const std::string& label) {
  // One set of keys per open object; a key seen twice in the same object is refused.
  std::vector<std::set<std::string>> open;
  std::string duplicate;
  auto check = [&](int /*depth*/, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        open.emplace_back();
        break;
      case json::parse_event_t::object_end:
        if (!open.empty()) open.pop_back();
        break;
      case json::parse_event_t::key:
        // Only the first duplicate is remembered. It is reported after the parse, so damaged JSON
        // is the error shown when a text has both.
        if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second &&
            duplicate.empty()) {
          duplicate = parsed.get<std::string>();
        }
        break;
      default:
        break;
    }
    // True keeps the parsed value; the callback only watches.
    return true;
  };
  json document;
  try {
    document = json::parse(text.begin(), text.end(), check);
  } catch (const json::parse_error& error) {
    throw CompileError(label + ": damaged JSON: " + error.what());
  }
  if (!duplicate.empty()) {
    throw CompileError(label + ": key \"" + duplicate + "\" appears twice in one object");
  }
  return document;
}

std::string EncodeStruct(const Schema& schema, const StructDef& def, const json& value,
                         const std::string& where) {
  return Encode([&](Protocol& out) { Encoder(schema, out).Struct(def, value, where); });
}

std::string CompileTable(const Schema& schema, std::string_view tableStruct, const json& records,
                         const std::string& label) {
  const StructDef* table = schema.Find(tableStruct);
  if (table == nullptr) {
    throw CompileError(label + ": the schema has no table struct \"" + std::string(tableStruct) +
                       "\"");
  }
  const FieldDef* data = nullptr;
  for (const FieldDef& field : table->fields) {
    if (field.key == 1) {
      data = &field;
    }
  }
  if (data == nullptr) {
    throw CompileError(label + ": " + table->name + " has no field 1");
  }
  // Records of a list are encoded one by one below, which puts "record 3" into messages where
  // Encoder::Value would say "element 3". Other shapes, such as a map, go through Encoder::Value
  // whole.
  const bool listTable = data->type.id == "list";
  if (listTable && !records.is_array()) {
    throw CompileError(label + ": expected one JSON array of records, found " +
                       Describe(records));
  }
  return Encode([&](Protocol& out) {
    Encoder encoder(schema, out);
    out.writeStructBegin(table->name.c_str());
    out.writeFieldBegin(data->name.c_str(), WireType(data->type), data->key);
    if (listTable) {
      // Records are named by their index in the file.
      const StructDef* record = schema.Find(data->type.elem->structName);
      if (record == nullptr || data->type.elem->id != "struct") {
        throw CompileError(label + ": " + table->name + " field 1 is not a list of records");
      }
      out.writeListBegin(apache::thrift::protocol::T_STRUCT,
                         static_cast<uint32_t>(records.size()));
      for (size_t i = 0; i < records.size(); ++i) {
        encoder.Struct(*record, records[i], label + ": record " + std::to_string(i));
      }
      out.writeListEnd();
    } else {
      encoder.Value(data->type, records, label);
    }
    out.writeFieldEnd();
    out.writeFieldStop();
    out.writeStructEnd();
  });
}

// Cuts at the last dot. Without a dot, rfind returns npos and substr takes the whole name, so
// "ItemConfig" also gives "ItemConfigTable".
std::string TableStructOf(std::string_view fileName) {
  std::string stem(fileName.substr(0, fileName.rfind('.')));
  return stem + "Table";
}

std::string OutputNameOf(std::string_view fileName) {
  std::string stem(fileName.substr(0, fileName.rfind('.')));
  return stem + "_txtpkg.bytes";
}

}  // namespace tablec
