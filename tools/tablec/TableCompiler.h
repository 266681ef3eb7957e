#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tablec {

// A malformed schema or source; the message names the file, the record and the field.
class CompileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A Thrift type as the schema describes it.
struct TypeDef {
  std::string id;  // "bool", "i8", "i16", "i32", "i64", "double", "string", "list", "set", "map", "struct"
  std::string structName;               // for "struct": the struct's name without its file prefix
  std::shared_ptr<const TypeDef> elem;  // list and set elements, map values
  std::shared_ptr<const TypeDef> key;   // map keys
};

struct FieldDef {
  int16_t key = 0;
  std::string name;       // the schema's name: the table name with its first letter upper-cased
  std::string tableName;  // the name used by the table files
  bool required = false;
  TypeDef type;
};

struct StructDef {
  std::string name;
  std::vector<FieldDef> fields;  // in id order
};

// The structs of one or more schema files written by `thrift --gen json`.
class Schema {
 public:
  // Adds the structs of one schema document; `label` names it in errors.
  void Add(const nlohmann::json& document, const std::string& label);
  const StructDef* Find(std::string_view name) const;

 private:
  std::map<std::string, StructDef, std::less<>> structs_;
};

// Reads a JSON document strictly: a key that comes twice in one object is an error.
nlohmann::json ParseStrictJson(std::string_view text, const std::string& label);

// Encodes a JSON object as the struct `def` with the compact protocol. `where` starts every
// error message ("ItemConfig.json: record 3").
std::string EncodeStruct(const Schema& schema, const StructDef& def, const nlohmann::json& value,
                         const std::string& where);

// Compiles one table file: `records` is the JSON value of the table's field 1 (an array of
// records for a list table) and the result is the table struct `tableStruct`.
std::string CompileTable(const Schema& schema, std::string_view tableStruct,
                         const nlohmann::json& records, const std::string& label);

// The table struct of a source file name: "ItemConfig.json" gives "ItemConfigTable".
std::string TableStructOf(std::string_view fileName);
// The compiled file name of a source file name: "ItemConfig.json" gives
// "ItemConfig_txtpkg.bytes".
std::string OutputNameOf(std::string_view fileName);

}  // namespace tablec
