#pragma once

#include <memory>

#include "battle/base/MaskedInt.h"
#include "data/config/GameConfig_types.h"

class BinaryReader;
class BinaryWriter;

// One owned card (id below 1000, one entry per gain) or item stack (id 1000 and above).
// The count is held masked by the fixed offset `random`.
// Save record: int ID, int masked count, int UID, int Level, bool bEquip (17 bytes).
class CardData {
 public:
  static constexpr int kRecordSize = 17;
  // The fixed program-wide masking offset of card counts.
  static constexpr int random = 7919;

  CardData() = default;
  explicit CardData(int id);

  // Looks the item record up; nothing when there is none.
  void init();
  int GetNum() const;
  void ChangeNum(int _num);

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  int ID = 0;
  std::shared_ptr<ItemConfig> Config;
  int UID = 0;
  int Level = 0;
  bool bEquip = false;

 private:
  // The count less `random`; read through GetNum, changed through ChangeNum.
  MaskedInt num;
};
