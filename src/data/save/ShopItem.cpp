/*
 * Stores a row as three integers followed by the flag; Load must read them in the same order.
 */
#include "data/save/ShopItem.h"

#include "data/save/BinaryStream.h"

void ShopItem::Save(BinaryWriter& writer) const {
  writer.Write(Type);
  writer.Write(ID);
  writer.Write(num);
  writer.Write(bBuy);
}

void ShopItem::Load(BinaryReader& reader) {
  Type = reader.ReadInt32();
  ID = reader.ReadInt32();
  num = reader.ReadInt32();
  bBuy = reader.ReadBoolean();
}
