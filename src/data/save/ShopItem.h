#pragma once

class BinaryReader;
class BinaryWriter;

// A shop row with a record of its own (int Type, int ID, int num, bool bBuy: 13 bytes).
// Nothing creates, saves or loads one in this version.
class ShopItem {
 public:
  static constexpr int kRecordSize = 13;

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  int Type = 0;
  int ID = 0;
  int num = 0;
  bool bBuy = false;
};
