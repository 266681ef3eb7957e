#pragma once

#include <memory>
#include <vector>

#include "battle/skills/Buff.h"

class BUnitbase;

// A unit's status effects, in order of addition. Created by the unit, owned by it.
class BuffManager {
 public:
  explicit BuffManager(BUnitbase* unit);

  // Applies the add rules in order and returns the effect that now stands for the request (new
  // or refreshed), or nothing when refused: id 0, a reinforcement, breadd with the id already
  // borne; a missing record (logged "@@@  添加buff失败  数据空  id=" + id); a boss resisting a
  // freeze or stun (roll < 40); an immunity naming the kind; the golden bell against 11, 13, 15,
  // 17; then a non-zero Priority refreshes the first effect of that id; otherwise a new effect.
  std::shared_ptr<Buff> AddBuff(int buffID, BUnitbase* addunit, bool breadd);
  // One round update of every effect in the list when the pass starts, in order, skipping those
  // that left the list before their turn.
  void UpdateRound();

  bool BHaveBuffType(int type) const;
  bool BHaveBuffByID(int id) const;
  // A new list of the effects of that kind, in list order.
  std::vector<std::shared_ptr<Buff>> GetBuffbyType(int type) const;
  // The first effect of that kind, or nothing.
  std::shared_ptr<Buff> FirstBuffOfType(int type) const;
  // A new list of the effects whose record has Bshow above 0.
  std::vector<std::shared_ptr<Buff>> GetCDBuffList() const;

  // Takes buff out of the list (no reactions); refreshes the carrier's icon grid when shown.
  void RemoveBuff(const Buff* buff);
  // RemoveBuffLogic of every effect of that kind. Walks a snapshot: every effect of the kind
  // present when it starts ends once, even when an end reaction changes the list.
  void RemoveBuffByType(int btype);
  // RemoveBuffLogic of every timed effect (BuffTime not -1), on a snapshot, then the icon grid.
  void RemoveCDBuff();
  // Does nothing (no caller in the game).
  void RemoveNotCDBuff() {}
  // Empties the list without reactions (no caller in the game).
  void EnmeyRemoveAllBuff() { buffList.clear(); }

  const std::vector<std::shared_ptr<Buff>>& List() const { return buffList; }

  BUnitbase* carrier = nullptr;

 private:
  bool Holds(const Buff* buff) const;

  std::vector<std::shared_ptr<Buff>> buffList;
};
