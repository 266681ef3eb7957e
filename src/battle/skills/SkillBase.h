#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/DamageResult.h"
#include "battle/ETargetType.h"
#include "data/config/ConfigStores.h"

class BUnitbase;

// A skill's target list. It holds its units weakly: a unit owns its skills, so a list that owned
// its units would keep two units that target each other (or a unit that targets itself) alive
// for ever. Reading it gives the units that still exist, in order, dead ones included.
class SkillTargetList {
 public:
  SkillTargetList() = default;
  SkillTargetList(const std::vector<std::shared_ptr<BUnitbase>>& units) { *this = units; }  // NOLINT
  SkillTargetList& operator=(const std::vector<std::shared_ptr<BUnitbase>>& units) {
    units_.assign(units.begin(), units.end());
    return *this;
  }
  std::vector<std::shared_ptr<BUnitbase>> Lock() const {
    std::vector<std::shared_ptr<BUnitbase>> out;
    for (const auto& w : units_) {
      if (auto u = w.lock()) out.push_back(std::move(u));
    }
    return out;
  }
  operator std::vector<std::shared_ptr<BUnitbase>>() const { return Lock(); }  // NOLINT
  bool empty() const { return Lock().empty(); }
  size_t size() const { return Lock().size(); }

 private:
  std::vector<std::weak_ptr<BUnitbase>> units_;
};

// One skill of a unit: made by the unit's SkillManager from the skill record and reused for every
// cast. The base class is the plain active skill: its timeline applies the record's effect
// entries one per frame from 0.2 s on and ends the action at MaxTime. Subclasses replace the
// timeline with their own steps (SkillTimeline.h has the step tests they share).
//
// Ending an action (OnEnd) hands the turn back to the unit and through it to the controller,
// which may start the next action inside that call, even a new cast of this very skill. So
// nothing touches the skill's state after OnEnd unless the cast is still the one that ended
// (CastSerial() unchanged).
class SkillBase : public std::enable_shared_from_this<SkillBase> {
 public:
  SkillBase(int id, BUnitbase* _player);
  virtual ~SkillBase() = default;
  SkillBase(const SkillBase&) = delete;
  SkillBase& operator=(const SkillBase&) = delete;

  int SkillID = 0;
  BUnitbase* player = nullptr;  // the owner; it owns this skill through its SkillManager
  bool bnormalskill = false;
  int CDMax = 1;
  std::shared_ptr<SkillConfig> skillConfig;
  ETargetType castTargetType = ETarget_enemy_one;
  int currentCD = 0;
  float MaxTime = 1.0f;
  float currentPlayTime = 0;
  int currentIndex = 0;
  SkillTargetList TargetList;
  bool bPlay = false;

  // What a skill class may replace: the animator state of its cast, the cast, the end of the
  // action, the cast test and the timeline (one frame of it).
  virtual std::string GetAniName() { return "attack"; }
  virtual void OnPlay();
  virtual void OnEnd();  // no class overrides it
  virtual bool CanPlay();
  virtual void Update();

  int GetUseMpNum();
  bool BMpCould();
  bool bEnd() const { return MaxTime <= currentPlayTime; }
  // The damage formula through which every skill hit passes (with the hit intake).
  DamageResult GetDamage(BUnitbase* target, int attackpct);
  static bool bTargetCanuse(const std::vector<std::shared_ptr<BUnitbase>>& l);
  std::vector<std::shared_ptr<BUnitbase>> GetTarget(ETargetType ttype);
  void SkillEffect(int index);

  // Counts casts: OnPlay adds one. A step that runs after OnEnd compares it with the value it
  // saw before, to tell whether the hand-back started a new cast.
  unsigned CastSerial() const { return castSerial_; }

 protected:
  // One hit of p percent on t: GetDamage then DecHp (breturn set, hit effect ""); the result.
  DamageResult HitUnit(BUnitbase* t, int p, const std::string& hitEffect = "");
  // Adds the frame's scaled time to currentPlayTime.
  void AdvanceTime();
  // Timeline steps, each once and in order (step n fires only when currentIndex is n): true, and
  // currentIndex moves on, the first time currentPlayTime is above t (After) or at or above t
  // (At).
  bool After(int n, float t);
  bool At(int n, float t);
  // The end test of a subclass timeline: OnEnd at or after t. True when it ended the action.
  bool EndAt(float t);
  // Applies entries 0 and 1 (SkillEffect), in that order.
  void Entries01();

 private:
  unsigned castSerial_ = 0;
};
