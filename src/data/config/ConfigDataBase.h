#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "data/config/AbstractDataBase.h"
#include "data/config/ThriftSerialize.h"

// The store of one list table (`<Name>ConfigTable`, field 1 `Data`). The store owns its table
// through a shared pointer; every record it hands out is a shared pointer into that table, so a
// record outlives any holder and a later parse (which makes a new table) never frees a record
// that someone still holds. Changes made through a handed-out record are made on the shared
// record, seen by every reader.
template <class Table>
class ConfigDataBase : public AbstractDataBase {
 public:
  using TableType = Table;
  using Record = typename decltype(Table::Data)::value_type;

  // A new, empty table replaces the old one before decoding starts.
  void ParseData(std::span<const uint8_t> bytes) override {
    m_Data = std::make_shared<Table>();
    Communication::ThriftSerialize::DeSerialize(*m_Data, bytes);
  }

  // The table; nothing before the first parse.
  std::shared_ptr<Table> GetData() const { return m_Data; }

  // The first record in file order whose Id equals iID; nothing when none does.
  std::shared_ptr<Record> GetData(int iID) const {
    if (!m_Data) {
      return nullptr;
    }
    for (Record& record : m_Data->Data) {
      if (record.Id == iID) {
        return std::shared_ptr<Record>(m_Data, &record);
      }
    }
    return nullptr;
  }

  // The record list of the table (shared with it); nothing before the first parse.
  std::shared_ptr<std::vector<Record>> GetDataList() const {
    if (!m_Data) {
      return nullptr;
    }
    return std::shared_ptr<std::vector<Record>>(m_Data, &m_Data->Data);
  }

 protected:
  std::shared_ptr<Table> m_Data;
};

// A list-table store that also keeps an id map, built after each successful decode: every record
// in file order under its id unless the id is already there, so the first record of an id wins.
template <class Table>
class IndexedConfigDataBase : public ConfigDataBase<Table> {
 public:
  using Record = typename ConfigDataBase<Table>::Record;
  using DataMap = std::unordered_map<int, std::shared_ptr<Record>>;

  void ParseData(std::span<const uint8_t> bytes) override {
    m_DataEx.clear();
    ConfigDataBase<Table>::ParseData(bytes);
    m_DataEx.reserve(this->m_Data->Data.size());
    for (Record& record : this->m_Data->Data) {
      m_DataEx.try_emplace(record.Id, std::shared_ptr<Record>(this->m_Data, &record));
    }
  }

  const DataMap& GetDataMap() const { return m_DataEx; }

 protected:
  DataMap m_DataEx;
};
