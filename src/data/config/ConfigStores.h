#pragma once

#include <memory>
#include <string>

#include "data/config/ConfigDataBase.h"
#include "data/config/GameConfig_types.h"
#include "data/config/SkillBaseConfigTable_types.h"

// The ten stores that the start-up load fills (DataManager creates one of each).
class ItemDataBase final : public ConfigDataBase<ItemConfigTable> {};
class HeroDataBase final : public IndexedConfigDataBase<HeroConfigTable> {};
class SkillDataBase final : public ConfigDataBase<SkillConfigTable> {};
class BuffDataBase final : public ConfigDataBase<BuffConfigTable> {};
class LanguageDataBase final : public ConfigDataBase<LanguageConfigTable> {};
class SceneDataBase final : public ConfigDataBase<SceneConfigTable> {};
class ChengjiuDataBase final : public IndexedConfigDataBase<ChengjiuConfigTable> {};
class MonsterDataBase final : public IndexedConfigDataBase<MonsterConfigTable> {};
class BattleSkillDataBase final : public ConfigDataBase<BattleSkillConfigTable> {};
// The trial layers. A generated hero has five card slots, so a layer's card-draw range must lie
// in 0 to kMaxCardDraws: a table with a range outside it is refused when it loads, with the layer
// named, instead of holding the start-up in billions of draws.
class ShilianDataBase final : public ConfigDataBase<ShiLianConfigTable> {
 public:
  static constexpr int kMaxCardDraws = 5;

  void ParseData(std::span<const uint8_t> bytes) override;
  // The first layer whose card-draw range is unusable, as a text; empty when every one is usable.
  static std::string UnusableRange(const ShiLianConfigTable& table);
};

// Stores of tables that no flow of the game loads; nothing constructs them. `LootConfig` and
// `FuncConfig` have no store.
class PayDataBase final : public ConfigDataBase<PayConfigTable> {};
class WeaponSuitDataBase final : public ConfigDataBase<WeaponSuitConfigTable> {};
class MapDataBase final : public ConfigDataBase<MapConfigTable> {};
class LimitDataBase final : public ConfigDataBase<LimitConfigTable> {};
class ConstDataBase final : public ConfigDataBase<ConstConfigTable> {};
class LevelDataBase final : public ConfigDataBase<LevelConfigTable> {};
class NameDataBase final : public ConfigDataBase<NameConfigTable> {};

// The older generation's store: its table keeps the records in a map keyed by id.
class SkillBaseDataBase final : public AbstractDataBase {
 public:
  using Table = Common::Config::Table::SkillBaseConfigTable;
  using Record = Common::Config::SkillBaseConfig;

  // A new table replaces the old one, then the bytes are decoded into it by the older
  // generation's rules (ReadSkillBaseConfigTable).
  void ParseData(std::span<const uint8_t> bytes) override;
  std::shared_ptr<Table> GetData() const { return m_Data; }
  // The record stored under the key nID; nothing without a table or such a key.
  std::shared_ptr<Record> GetData(int nID) const;

 private:
  std::shared_ptr<Table> m_Data;
};

namespace apache::thrift::protocol {
class TProtocol;
}

// The older generation's readers. Unlike the generated ones they enter no nesting level for
// their own structs (skipped values still do), and a map key that comes twice keeps the later
// record whole instead of reading the later fields over the earlier record.
void ReadSkillBaseConfig(apache::thrift::protocol::TProtocol& iprot,
                         Common::Config::SkillBaseConfig& record);
void ReadSkillBaseConfigTable(apache::thrift::protocol::TProtocol& iprot,
                              Common::Config::Table::SkillBaseConfigTable& table);
