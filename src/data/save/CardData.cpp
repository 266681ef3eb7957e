/*
 * Holds one card or item stack, looking its config record up from the ID both on creation and
 * after a load.
 */
#include "data/save/CardData.h"

#include "data/config/DataManager.h"
#include "data/save/BinaryStream.h"

CardData::CardData(int id) : ID(id), Level(1), num(1, random) { init(); }

void CardData::init() { Config = DataManager::Instance().GetItemConfig(ID); }

int CardData::GetNum() const { return num.Get(random); }

void CardData::ChangeNum(int _num) {
  num.Add(_num);
}

void CardData::Save(BinaryWriter& writer) const {
  writer.Write(ID);
  // Written still masked, so a change of `random` would alter the counts of existing saves.
  writer.Write(num.Stored());
  writer.Write(UID);
  writer.Write(Level);
  writer.Write(bEquip);
}

void CardData::Load(BinaryReader& reader) {
  ID = reader.ReadInt32();
  num = MaskedInt::FromStored(reader.ReadInt32());
  UID = reader.ReadInt32();
  Level = reader.ReadInt32();
  bEquip = reader.ReadBoolean();
  // Has to follow the read of ID.
  init();
}
