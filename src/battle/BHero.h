#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BUnitbase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class HeroData;
class CardData;

// A hero of the player's party: skills by rank, passives of the whole party, the leader skill and
// the cards. ShiLianHero is its twin on the trial's enemy side.
class BHero : public BUnitbase {
 public:
  BHero(int id, engine::Vector3 position);

  void OnDecHp(BUnitbase* attacker) override;
  void OnDie() override;
  void DieRelease() override;
  void ReviveHero(float pct) override;

  void Instance();
  void initAttHero();

  std::shared_ptr<HeroData> heroData;
  std::string modelstr = "hero12_modelpkg";
  // The tombstone shown while the hero lies dead, or none.
  engine::Ref<engine::GameObject> mubieobj;

 protected:
  // The twin's construction: a generated record, on the enemy side.
  BHero(std::shared_ptr<HeroData> hdata, engine::Vector3 position);
  // Where the twins differ in their assembly: the party whose passives count (dead members
  // included, in list order), the leader whose party skill applies (none: no leader skill), and
  // where an equipped card is looked up.
  virtual std::vector<std::shared_ptr<BUnitbase>> OwnParty() const;
  virtual std::optional<int> Leader() const;
  virtual std::shared_ptr<CardData> Card(int uid) const;

 private:
  void ApplyEntries(int skillId, bool fromThisHero, bool leader, BUnitbase* adder);
};

// A generated hero of the trial tower fighting on the enemy side (unit type Monster): the
// passives of the trial party, the trial's leader always, the trial's own cards; hits on it start
// none of the heroes' hit perks.
class ShiLianHero : public BHero {
 public:
  ShiLianHero(std::shared_ptr<HeroData> hdata, engine::Vector3 position);
  void OnDecHp(BUnitbase* attacker) override;

 protected:
  std::vector<std::shared_ptr<BUnitbase>> OwnParty() const override;
  std::optional<int> Leader() const override;
  std::shared_ptr<CardData> Card(int uid) const override;
};

// A reinforcement on the hero side: takes monsters' single-target attacks, never acts.
class Jiubing : public BUnitbase {
 public:
  Jiubing(int id, engine::Vector3 position);
  void Instance();
  void OnDecHp(BUnitbase* attacker) override;
  void DieRelease() override;
  int HeroID = 1;
};
