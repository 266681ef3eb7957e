/*
 * Decodes the older skill table by hand from a Thrift protocol and looks records up by map key.
 * One shared loop walks a struct's fields and offers each to a callback; the table's callback
 * reads the map and runs the same loop for each record, whose fields are matched against a static
 * list. Fields that nobody takes are skipped, so the reading position stays right.
 */
#include <functional>
#include <string>

#include <thrift/protocol/TProtocol.h>

#include "data/config/ConfigStores.h"

using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TType;
using Common::Config::SkillBaseConfig;
using Common::Config::Table::SkillBaseConfigTable;

namespace {

// One field of the record: its id, its declared type and how to read it into the record.
struct SkillBaseField {
  int16_t id;
  TType type;
  // A plain function pointer, so readers for different value types fit in one array.
  void (*read)(TProtocol&, SkillBaseConfig&);
};

// The setter is a template argument, which gives every field its own function with the signature
// the field list needs. The three readers below follow the same pattern.
template <void (SkillBaseConfig::*Set)(int32_t)>
void ReadI32(TProtocol& p, SkillBaseConfig& r) {
  int32_t v = 0;
  p.readI32(v);
  (r.*Set)(v);
}
template <void (SkillBaseConfig::*Set)(int8_t)>
void ReadI8(TProtocol& p, SkillBaseConfig& r) {
  int8_t v = 0;
  p.readByte(v);
  (r.*Set)(v);
}
template <void (SkillBaseConfig::*Set)(bool)>
void ReadBool(TProtocol& p, SkillBaseConfig& r) {
  bool v = false;
  p.readBool(v);
  (r.*Set)(v);
}
template <void (SkillBaseConfig::*Set)(const std::string&)>
void ReadString(TProtocol& p, SkillBaseConfig& r) {
  std::string v;
  p.readString(v);
  (r.*Set)(v);
}

using apache::thrift::protocol::T_BOOL;
using apache::thrift::protocol::T_BYTE;
using apache::thrift::protocol::T_I32;
using apache::thrift::protocol::T_MAP;
using apache::thrift::protocol::T_STOP;
using apache::thrift::protocol::T_STRING;

// A field's declared type must equal the type on the wire, or ReadSkillBaseConfig leaves it
// unread. The ids have gaps, so they are searched and not used as an index.
const SkillBaseField kSkillBaseFields[] = {
    {10, T_I32, &ReadI32<&SkillBaseConfig::__set_Id>},
    {20, T_I32, &ReadI32<&SkillBaseConfig::__set_NameMessageId>},
    {30, T_I32, &ReadI32<&SkillBaseConfig::__set_HeroId>},
    {50, T_I32, &ReadI32<&SkillBaseConfig::__set_DescMessageId>},
    {60, T_STRING, &ReadString<&SkillBaseConfig::__set_SkillIcon>},
    {70, T_STRING, &ReadString<&SkillBaseConfig::__set_Animation>},
    {80, T_BYTE, &ReadI8<&SkillBaseConfig::__set_Priority>},
    {90, T_BYTE, &ReadI8<&SkillBaseConfig::__set_SkillType>},
    {91, T_BYTE, &ReadI8<&SkillBaseConfig::__set_UseType>},
    {100, T_I32, &ReadI32<&SkillBaseConfig::__set_AtkRange>},
    {110, T_BYTE, &ReadI8<&SkillBaseConfig::__set_SkillFlag>},
    {120, T_BYTE, &ReadI8<&SkillBaseConfig::__set_CastType>},
    {170, T_BYTE, &ReadI8<&SkillBaseConfig::__set_EffectType>},
    {180, T_BOOL, &ReadBool<&SkillBaseConfig::__set_MoveCancel>},
    {190, T_BOOL, &ReadBool<&SkillBaseConfig::__set_VertigoCancel>},
    {200, T_BOOL, &ReadBool<&SkillBaseConfig::__set_SilentCancel>},
    {210, T_BOOL, &ReadBool<&SkillBaseConfig::__set_SheepCancel>},
    {220, T_BYTE, &ReadI8<&SkillBaseConfig::__set_AttackAim>},
};

const SkillBaseField* FindSkillBaseField(int16_t id) {
  for (const SkillBaseField& field : kSkillBaseFields) {
    if (field.id == id) {
      return &field;
    }
  }
  return nullptr;
}

// Reads the fields of one struct until its stop marker, without entering a nesting level;
// onField reads a field it takes and answers true, any other field is skipped by its type.
template <class OnField>
void ReadFields(TProtocol& iprot, OnField onField) {
  std::string name;
  TType type = T_STOP;
  int16_t id = 0;
  iprot.readStructBegin(name);
  while (true) {
    iprot.readFieldBegin(name, type, id);
    // The stop marker is not a field with a value, so the loop leaves before skip and
    // readFieldEnd.
    if (type == T_STOP) {
      break;
    }
    // A callback that answers false must not have read anything of the value, because skip
    // consumes it from its start.
    if (!onField(id, type)) {
      iprot.skip(type);
    }
    iprot.readFieldEnd();
  }
  iprot.readStructEnd();
}

}  // namespace

void ReadSkillBaseConfig(TProtocol& iprot, SkillBaseConfig& record) {
  ReadFields(iprot, [&](int16_t id, TType type) {
    const SkillBaseField* field = FindSkillBaseField(id);
    // If field 10 arrives as a string it is skipped and the record's Id keeps its default, instead
    // of the bytes being misread as a number.
    if (field == nullptr || field->type != type) {
      return false;
    }
    field->read(iprot, record);
    return true;
  });
}

void ReadSkillBaseConfigTable(TProtocol& iprot, SkillBaseConfigTable& table) {
  ReadFields(iprot, [&](int16_t id, TType type) {
    if (id != 1 || type != T_MAP) {
      return false;
    }
    // A second field 1 in the same struct replaces the first map and does not add to it.
    table.SkillBaseConfigMap.clear();
    table.__isset.SkillBaseConfigMap = true;
    TType keyType = T_STOP;
    TType valueType = T_STOP;
    uint32_t count = 0;
    // The header's key and value types are not compared with the schema.
    iprot.readMapBegin(keyType, valueType, count);
    for (uint32_t i = 0; i < count; ++i) {
      int32_t key = 0;
      iprot.readI32(key);
      // A new record for each entry keeps fields missing from this one from inheriting values of
      // the entry before.
      SkillBaseConfig record;
      ReadSkillBaseConfig(iprot, record);
      // With key 7 sent twice, the second record replaces the first completely, including fields
      // that only the first had.
      table.SkillBaseConfigMap.insert_or_assign(key, std::move(record));
    }
    iprot.readMapEnd();
    return true;
  });
}

void SkillBaseDataBase::ParseData(std::span<const uint8_t> bytes) {
  // Records handed out earlier keep the previous table alive, so replacing the pointer does not
  // invalidate them.
  m_Data = std::make_shared<Table>();
  Table& table = *m_Data;
  Communication::ThriftSerialize::DeSerialize(
      [&table](TProtocol& protocol) { ReadSkillBaseConfigTable(protocol, table); }, bytes);
}

std::shared_ptr<SkillBaseDataBase::Record> SkillBaseDataBase::GetData(int nID) const {
  if (!m_Data) {
    return nullptr;
  }
  // Searches by the map key from the file; the record's own Id field is not compared with it.
  auto found = m_Data->SkillBaseConfigMap.find(nID);
  if (found == m_Data->SkillBaseConfigMap.end()) {
    return nullptr;
  }
  // The returned pointer shares ownership of the whole table while pointing at one record.
  return std::shared_ptr<Record>(m_Data, &found->second);
}
