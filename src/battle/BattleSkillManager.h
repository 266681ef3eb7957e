#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/EAttID.h"
#include "core/Singleton.h"

struct BattleSkillConfig;

// The perk kinds (battle skills) of a run.
enum EBattleSkillType {
  EBattleSkillType_heroatt = 1,
  EBattleSkillType_enemyatt = 2,
  EBattleSkillType_shoushang_huixue = 3,
  EBattleSkillType_shoushang_fantan = 4,
  EBST_shoushang_addbuff = 5,
  EBST_kill_addatt = 6,
  EBST_normalskill_addgold = 7,
  EBST_round_addAtt = 8,
  EBST_round3_addAtt = 9,
  EBST_battlestart_damage = 10,
  EBST_hp100_addattack = 11,
  EBST_enemyplayskill_adddamage = 12,
  EBST_roundstart_addhp_round2 = 13,
  EBST_jiangdi_enemy_attack = 14,
  EBST_roundaddhp_enemynum = 15,
  EBST_addhp_round8 = 16,
  EBST_cleancd_round8 = 17,
  EBST_addattack_round8 = 18,
  EBST_crit_addhp = 19,
  EBST_heroaction_decallhp = 20,
  EBST_dechp_change1 = 21,
  EBST_battlestart_zhongdu = 22,
  EBST_killenemy_addrandomatt = 23,
  EBST_addcurrentHP = 24,
};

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
