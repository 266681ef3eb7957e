/*
 * Keeps a slot team in memory and moves it to and from its numbered file. The gold is masked with
 * randomseed, so the two must change together and every read or change of gold passes the seed.
 * The map position belongs to the MapData singleton, which Load, Save and init also overwrite or
 * write out.
 */
#include "data/save/TeamData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "battle/base/BattleConfig.h"
#include "battle/base/BattleFuncion.h"
#include "core/GameEventMgr.h"
#include "core/resources/FilePath.h"
#include "data/save/BinaryStream.h"
#include "data/save/MapData.h"
#include "engine/core/AtomicFile.h"

std::string TeamData::SlotPath() const {
  return FilePath::GetDataFilePath(FileName + std::to_string(TeamIndex));
}

void TeamData::Load() {
  std::optional<std::string> bytes = engine::ReadWholeFile(SlotPath());
  if (!bytes) throw std::runtime_error("cannot read " + FileName + std::to_string(TeamIndex));
  BinaryReader reader(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  randomseed = reader.ReadInt32();
  // The value is taken still masked; it becomes readable only with the seed read just before it.
  gold = MaskedInt::FromStored(reader.ReadInt32());
  const int count = reader.ReadInt32();
  HeroDataList.clear();
  ReadRecords(reader, count, HeroDataList);
  MapData::Instance().Load(reader);
}

void TeamData::Save() const {
  BinaryWriter writer;
  writer.Write(randomseed);
  writer.Write(gold.Stored());
  writer.Write(static_cast<int32_t>(HeroDataList.size()));
  for (const std::shared_ptr<HeroData>& hero : HeroDataList) hero->Save(writer);
  MapData::Instance().Save(writer);
  std::string error;
  if (!engine::WriteFileAtomically(SlotPath(), writer.Bytes(), &error)) throw std::runtime_error(error);
}

void TeamData::init(const std::vector<int>& heroidlist) {
  HeroDataList.clear();
  for (int id : heroidlist) HeroDataList.push_back(std::make_shared<HeroData>(id));
  // The seed must be drawn before the gold is set, since a later change would make GetGold return
  // another amount.
  randomseed = BattleFuncion::GetRandom(1000, 9999);
  gold.Set(0, randomseed);
  MapData& map = MapData::Instance();
  map.ReInit();
  map.mapConfigID = 1;
  map.mapID = 1;
}

std::shared_ptr<HeroData> TeamData::GetHeroDataByID(int id) const {
  for (const std::shared_ptr<HeroData>& hero : HeroDataList) {
    if (hero->ID == id) return hero;
  }
  return nullptr;
}

int TeamData::GetGold() const { return gold.Get(randomseed); }

void TeamData::AddGold(int num) {
  // Summed in 64 bits so it cannot overflow: 2147483000 plus 1000 is held at 2147483647. The event
  // follows the change, so listeners read the new amount.
  const long long value = static_cast<long long>(GetGold()) + num;
  gold.Set(static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max())), randomseed);
  GameEventMgr::Instance().ExecuteEvent(BattleConfig::GoldChange_event);
}

// Does not refuse a price above the balance: using 50 of 30 leaves 0, so callers must check the
// gold first.
void TeamData::UseGold(int num) {
  const long long value = static_cast<long long>(GetGold()) - num;
  gold.Set(static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max())), randomseed);
  GameEventMgr::Instance().ExecuteEvent(BattleConfig::GoldChange_event);
}
