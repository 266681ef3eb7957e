#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/save/CardData.h"
#include "data/save/HeroData.h"

class BinaryReader;
class BinaryWriter;

// The trial tower: the current layer, the six generated opponents with their trial-only cards,
// and the opponents' leader. It is one section of the player save and a new game builds it, so
// it lives with the player state rather than with the trial screens.
class ShiLianData : public Singleton<ShiLianData> {
 public:
  static constexpr int kMaxLayer = 100;
  static constexpr int kHeroCount = 6;

  ShiLianData() = default;

  // Generates a new party for the current layer (held to 100 first). Without a record for the
  // layer, or with fewer than three heroes in either hero group, logs an error and keeps the
  // previous party.
  void Init();
  // Layer 1 and a new party.
  void ReInit();
  // The trial card with that UID, or nothing (logged).
  std::shared_ptr<CardData> GetCardData(int uid) const;

  // Layer, leader, card count, the cards and the six heroes.
  void Save(BinaryWriter& writer) const;
  // The same order; the cards are cleared first; each hero is stored once its record is read.
  void Load(BinaryReader& reader);

  int Layer = 0;
  std::array<std::shared_ptr<HeroData>, kHeroCount> Herodatas{};
  int TeamLaderId = 1;
  std::vector<std::shared_ptr<CardData>> EquipsList;
  int index = 1;
  std::vector<int> teamleaderid = {21, 20, 19, 18, 15, 16, 12, 10, 8, 7, 6, 4, 2};

 private:
  void DrawCard(HeroData& hero, const ShiLianConfig& config, int draws);
};
