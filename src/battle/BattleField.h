#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"

class BUnitbase;

// What a unit asks of the battle around it: the perks' side attribute tables, the map, the field
// centre, a friend for a transferred hit, and the reports it sends back. The battle controller
// puts itself here for a run (SetCurrent); tests put a fake. With none set, the defaults below
// answer: no perks, map 1, the centre at the origin, no friend, reports go nowhere.
class BattleField {
 public:
  // One held perk: its level and its record's first value (Att_value[0]).
  struct HeldPerk {
    int Level = 0;
    int Value0 = 0;
  };
  // The perk types the hit intake tests.
  static constexpr int EBST_crit_addhp = 19;
  static constexpr int EBST_dechp_change1 = 21;

  virtual ~BattleField() = default;

  // The perks' side tables (BattleSkillManager::heroAtt / enemyAtt), by attribute id 0 to 34.
  virtual int HeroAtt(int etype) const;
  virtual int EnemyAtt(int etype) const;
  // The first held perk of that type, or nothing.
  virtual std::optional<HeldPerk> GetBattleSkillItem(int type) const;
  // Battlelogic::mapID.
  virtual int MapID() const;
  // The local position of "c/center" under the battle root.
  virtual engine::Vector3 CenterPosition() const;
  // One living unit of unit's side as for a single-friend target (possibly unit itself).
  virtual std::shared_ptr<BUnitbase> ChooseFriend(BUnitbase& unit);
  // Battlelogic::PlaySkillBack: the unit's action has ended.
  virtual void PlaySkillBack(BUnitbase& unit);
  // Battlelogic::ShakeEffect.
  virtual void ShakeEffect(float seconds, int amplitude);
  // Battlelogic::UpdateHeroAtt / UpdateHeroInfo: the hero's attack line and party panel.
  virtual void UpdateHeroAtt(BUnitbase& unit);
  virtual void UpdateHeroInfo(BUnitbase& unit);

  // The field of the running battle; the defaults when none is set.
  static BattleField& Current();
  // Sets the field (nullptr: back to the defaults). The caller keeps it alive while it is set.
  static void SetCurrent(BattleField* field);
};
