#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/EAttID.h"
#include "battle/EBattleSkillType.h"
#include "core/Singleton.h"

struct BattleSkillConfig;

// One held perk.
class BattleSkillItem {
 public:
  BattleSkillItem(int id, int num);
  void AddNum() { ++Level; }
  int ID = 0;
  int Level = 1;
  std::shared_ptr<BattleSkillConfig> battleSkillConfig;
  EBattleSkillType Type = EBattleSkillType_heroatt;
  // The record's first two attribute values and its first attribute type (0 when the record or
  // the entry is missing).
  int AttValue0() const;
  int AttValue1() const;
  int AttType0() const;
};

// The perks held in the current run and the side attribute tables built from them.
class BattleSkillManager : public Singleton<BattleSkillManager> {
 public:
  void Clear() { BattleSkillList.clear(); }
  void init();
  void BattleStartEffect();
  void RoundEffect();
  void AddBattleSkill(int id);
  std::shared_ptr<BattleSkillItem> GetBattleSkillItem(EBattleSkillType type) const;
  std::vector<std::shared_ptr<BattleSkillItem>> GetBattleSkillItemList(EBattleSkillType type) const;
  int GetBattleSkillNum(int id) const;

  std::vector<std::shared_ptr<BattleSkillItem>> BattleSkillList;
  std::array<int, EAID_max> heroAtt{};
  std::array<int, EAID_max> enemyAtt{};
};

// The offer pool of the perk offer screen: the records that may be drawn for map, stage and the
// held levels (the group roll is made here for maps other than the boss challenge), less the
// offers just shown. `offered` holds the last three offers' ids (0 for none).
std::vector<std::shared_ptr<BattleSkillConfig>> SelectSkillPool(int mapID, int currentStage,
                                                                const std::array<int, 3>& offered);
// Draws up to three offers from the pool; a slot the pool could not fill stays 0 (its tap is
// refused).
std::array<int, 3> DrawSkillOffers(std::vector<std::shared_ptr<BattleSkillConfig>> pool);
