/*
 * Stores a preset as its slot ids followed by the leader; both methods share this order.
 */
#include "data/save/TeamTagData.h"

#include "data/save/BinaryStream.h"

void TeamTagData::Save(BinaryWriter& writer) const {
  for (int id : TeamID) writer.Write(id);
  writer.Write(TeamLeader);
}

void TeamTagData::Load(BinaryReader& reader) {
  for (int& id : TeamID) id = reader.ReadInt32();
  TeamLeader = reader.ReadInt32();
}
