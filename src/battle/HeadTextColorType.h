#pragma once

// The colour kind of a floating text above a unit's head.
enum class HeadTextColorType {
  AddHp = 0,
  DecHp = 1,
  DecRage = 2,  // keeps the label's colour as it was
  Miss = 3,
  DeBuff = 4,
  IncBuff = 5,
  Gold = 6,
  Mianyi = 7,
  MP = 8,
};
