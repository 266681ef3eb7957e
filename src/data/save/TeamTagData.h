#pragma once

#include <array>

class BinaryReader;
class BinaryWriter;

// One party preset. Save record: 6 x int TeamID, int TeamLeader (28 bytes).
class TeamTagData {
 public:
  static constexpr int kRecordSize = 28;

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  std::array<int, 6> TeamID{};
  int TeamLeader = 0;
};
