#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/EBattleSkillType.h"
#include "battle/ETargetType.h"
#include "battle/PickupFlights.h"
#include "engine/core/Math.h"

class BUnitbase;
namespace engine {
class Transform;
}  // namespace engine

// What a unit asks of the battle around it: the perks' side attribute tables, the map, the field
// centre, a friend for a transferred hit, and the reports it sends back. The battle controller
// puts itself here for a run (SetCurrent); tests put a fake. With none set, the defaults below
// answer: no perks, map 1, the centre at the origin, no friend, reports go nowhere.
class BattleField {
 public:
  // One held perk: its level, its record's first two values (Att_value[0] and [1]) and its
  // first type entry (Att_type[0], the chance of the perks that roll).
  struct HeldPerk {
    int Level = 0;
    int Value0 = 0;
    int Value1 = 0;
    int Type0 = 0;
  };
  // The perk kinds are the field's words too (BattleField::EBST_crit_addhp).
  using enum EBattleSkillType;
  // A field that goes while it is the current one leaves the defaults current.
  virtual ~BattleField();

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

  // ---- What skills and pickups ask ----
  // Battlelogic::GetSkillTarget: a new list of the living targets of a caster for a kind.
  virtual std::vector<std::shared_ptr<BUnitbase>> GetSkillTarget(BUnitbase& player, ETargetType type);
  // Battlelogic::GetHeroMinHp: the living unit of the caster's own list with the lowest
  // hit-point fraction, or none.
  virtual std::shared_ptr<BUnitbase> GetHeroMinHp(BUnitbase& player);
  // The caster's own side list (HeroList for a unit of type Hero, EnemyList otherwise), dead
  // units included, in list order.
  virtual std::vector<std::shared_ptr<BUnitbase>> OwnSideList(BUnitbase& unit);
  // The battle screen's root (effects, arrows, the pickups' counters); none without a screen.
  virtual engine::Transform* BattleRoot();
  // The run's counters that pickups credit on arrival: gold, bones, consumable index 0 to 2.
  virtual void AddGoldNum(int num);
  virtual void AddGutouNum(int num);
  virtual void AddUseItemNum(int index, int num);
  // Loot worth num of a kind won at `from` (in the battle root's space; shownum as
  // BattleGoldFlyManager::AddGold takes it). The battle controller flies it and credits each
  // piece on arrival; this default credits the whole amount at once (a consumable only when num
  // is above 0).
  virtual void AddPickup(PickupKind kind, engine::Vector3 from, int num, int shownum);

  // The field of the running battle; the defaults when none is set.
  static BattleField& Current();
  // Sets the field (nullptr: back to the defaults). The caller keeps it alive while it is set.
  static void SetCurrent(BattleField* field);
};
