/*
 * Writes and reads the map position as ten consecutive integers; both methods must keep the same
 * field order.
 */
#include "data/save/MapData.h"

#include "data/save/BinaryStream.h"

void MapData::Save(BinaryWriter& writer) const {
  writer.Write(mapID);
  writer.Write(mapConfigID);
  for (int value : mapProgress) writer.Write(value);
}

void MapData::Load(BinaryReader& reader) {
  mapID = reader.ReadInt32();
  mapConfigID = reader.ReadInt32();
  for (int& value : mapProgress) value = reader.ReadInt32();
}
