#include "data/save/CardData.h"

#include "data/config/DataManager.h"
#include "data/save/BinaryStream.h"
#include "data/save/Masked.h"

CardData::CardData(int id) : ID(id), num(masked::Hide(1, random)), Level(1) { init(); }

void CardData::init() { Config = DataManager::Instance().GetItemConfig(ID); }

int CardData::GetNum() const { return masked::Show(num, random); }

void CardData::ChangeNum(int _num) {
  // Shifting the masked value shifts the count by the same amount (wrap-around, never undefined).
  num = static_cast<int32_t>(static_cast<uint32_t>(num) + static_cast<uint32_t>(_num));
}

void CardData::Save(BinaryWriter& writer) const {
  writer.Write(ID);
  writer.Write(num);
  writer.Write(UID);
  writer.Write(Level);
  writer.Write(bEquip);
}

void CardData::Load(BinaryReader& reader) {
  ID = reader.ReadInt32();
  num = reader.ReadInt32();
  UID = reader.ReadInt32();
  Level = reader.ReadInt32();
  bEquip = reader.ReadBoolean();
  init();
}
