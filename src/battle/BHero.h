#pragma once

#include <memory>
#include <string>

#include "battle/BUnitbase.h"

class HeroData;
class CardData;

// A hero of the player's party (or, as ShiLianHero, of the trial's generated party on the
// enemy side): skills by rank, passives of the whole party, the leader skill and the cards.
class BHero : public BUnitbase {
 public:
  BHero(int id, engine::Vector3 position);
  // The trial form: the generated record, enemy side.
  BHero(std::shared_ptr<HeroData> hdata, engine::Vector3 position);

  void OnDecHp(BUnitbase* attacker) override;
  void OnDie() override;
  void DieRelease() override;
  void ReviveHero(float pct) override;

  void Instance();
  void initAttHero();

  std::shared_ptr<HeroData> heroData;
  std::string modelstr = "hero12_modelpkg";

 private:
  void ApplyEntries(int skillId, bool fromThisHero, bool leader, BUnitbase* adder);
  std::shared_ptr<CardData> Card(int uid) const;
};

// A reinforcement on the hero side: takes monsters' single-target attacks, never acts.
class Jiubing : public BUnitbase {
 public:
  Jiubing(int id, engine::Vector3 position);
  void Instance();
  void DieRelease() override;
  int HeroID = 1;
};
