#pragma once

// One reward of a box draw: type 1 a hero `id`, 2 an item or card `id` (one of it), 3 `num`
// diamonds.
class RewardItem {
 public:
  RewardItem() = default;
  RewardItem(int type_, int id_, int num_ = 1) : type(type_), id(id_), num(num_) {}

  int type = 0;
  int id = 0;
  int num = 1;
};
