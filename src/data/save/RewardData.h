#pragma once

// A reward row of the reward pop-up's list form: type 1 shows a currency by `id` (1 gold,
// 2 diamonds, 3 bones). Nothing opens that form in this version.
class RewardData {
 public:
  RewardData() = default;
  RewardData(int type_, int id_, int num_) : type(type_), id(id_), num(num_) {}

  int type = 0;
  int id = 0;
  int num = 0;
};
