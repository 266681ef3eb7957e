/*
 * Builds one hero's runtime view from its ID and keeps it in step with the save record. The ID is
 * resolved to a shared config record, and names, icons and base attributes are read through that
 * pointer, which stays null for an unknown ID. Card slots hold only UIDs, so each star count looks
 * the cards up again.
 */
#include "data/save/HeroData.h"

#include "data/config/DataManager.h"
#include "data/save/BinaryStream.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"
#include "engine/core/Log.h"

HeroData::HeroData(int id) : ID(id) { init(); }

void HeroData::init() {
  heroConfig = DataManager::Instance().GetHeroData(ID);
  if (!heroConfig) {
    engine::Log::Error("herodata not fin heroconfig id=" + std::to_string(ID));
    return;
  }
  TrainData = {};
}

std::string HeroData::GetName() const { return heroConfig ? heroConfig->Name : ""; }

std::string HeroData::GetIcon() const { return heroConfig ? heroConfig->Icon : ""; }

std::array<int, 35> HeroData::GetBaseAtt() {
  std::array<int, 35> att{};
  if (heroConfig) {
    const std::vector<int32_t>& values = heroConfig->Att_value;
    const std::vector<int32_t>& perLevel = heroConfig->Level_att;
    for (size_t k = 0; k < 3; ++k) {
      const long long base = k < values.size() ? values[k] : 0;
      const long long step = k < perLevel.size() ? perLevel[k] : 0;
      // Rank 1 adds no step: with base 100, step 20, Level 3 and 5 trainings the result is 100 + 2
      // * 20 + 5 = 145.
      att[k + 1] = static_cast<int>(base + (static_cast<long long>(Level) - 1) * step + TrainData[k]);
    }
  } else {
    for (size_t k = 0; k < 3; ++k) att[k + 1] = TrainData[k];
  }
  // The last two training rows are crossed: row 3 feeds attribute 5 and row 4 feeds attribute 4.
  att[5] += TrainData[3];
  att[4] += TrainData[4];
  baseAtt = att;
  return att;
}

std::shared_ptr<ItemConfig> HeroData::SlotCardConfig(int slot) const {
  // A UID of 0 or below marks an empty slot.
  const int uid = EquipCardUID[static_cast<size_t>(slot)];
  if (uid <= 0) return nullptr;
  std::shared_ptr<CardData> card =
      bshilian ? ShiLianData::Instance().GetCardData(uid) : GameData::Instance().GetItemData(uid);
  return card ? card->Config : nullptr;
}

int HeroData::GetStarNum() const {
  int stars = 0;
  for (int slot = 0; slot < 3; ++slot) {
    std::shared_ptr<ItemConfig> config = SlotCardConfig(slot);
    if (config && config->Type == 3) stars += config->Quality;
  }
  return stars;
}


void HeroData::Save(BinaryWriter& writer) const {
  writer.Write(ID);
  writer.Write(Level);
  for (int uid : EquipCardUID) writer.Write(uid);
  for (int count : TrainData) writer.Write(count);
}

void HeroData::Load(BinaryReader& reader) {
  ID = reader.ReadInt32();
  Level = reader.ReadInt32();
  // Must run before the counts are read, because init clears TrainData when the record exists.
  init();
  for (int& uid : EquipCardUID) uid = reader.ReadInt32();
  for (int& count : TrainData) count = reader.ReadInt32();
}
