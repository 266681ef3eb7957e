#pragma once

#include <array>

#include "core/Singleton.h"

class BinaryReader;
class BinaryWriter;

// The map position of a legacy slot file (its last three fields).
class MapData : public Singleton<MapData> {
 public:
  MapData() = default;

  // The map reached, the map record id and the eight progress values.
  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);
  void ReInit() { mapProgress = {}; }

  int mapID = 1;
  int mapConfigID = 0;
  std::array<int, 8> mapProgress{};
};
