#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/config/GameConfig_types.h"

class BinaryReader;
class BinaryWriter;
namespace engine {
class GameObject;
}

// One owned hero; also a trial opponent (bshilian) or a legacy slot team member.
// Save record: int ID, int Level, 5 x int EquipCardUID, 5 x int TrainData (48 bytes).
class HeroData {
 public:
  static constexpr int kRecordSize = 48;

  HeroData() = default;
  explicit HeroData(int id);

  // Looks the hero record up; a missing one is logged and leaves the training counts alone.
  void init();
  std::string GetName() const;
  std::string GetIcon() const;
  // Base attributes by attribute id: max hit points, max mana and attack from the record's
  // values per rank plus training; critical rate and miss rate from training. A fresh array each
  // call (also kept in baseAtt): callers add cards, passives and perks on top of their copy.
  std::array<int, 35> GetBaseAtt();
  // The sum of the quality of the equipment cards in slots 0 to 2.
  int GetStarNum() const;
  // Dresses a hero model's two weapon sprites ("weapon1/Sprite", "weapon2/Sprite"); defined with
  // the widgets (src/ui/HeroDataShow.cpp).
  void InitHeroShow(engine::GameObject* model) const;

  void Save(BinaryWriter& writer) const;
  // Reads ID and Level, runs init, then reads the card slots and the training counts.
  void Load(BinaryReader& reader);

  int ID = 0;
  int Level = 1;
  std::shared_ptr<HeroConfig> heroConfig;
  std::array<int, 5> EquipCardUID{};
  bool bshilian = false;
  std::array<int, 5> TrainData{};
  std::array<int, 35> baseAtt{};

 private:
  // The item record of the card in a slot (the trial's cards for a trial hero), or nothing.
  std::shared_ptr<ItemConfig> SlotCardConfig(int slot) const;
};
