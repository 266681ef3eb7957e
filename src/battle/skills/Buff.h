#pragma once

#include <memory>

#include "battle/skills/BuffBase.h"

class BUnitbase;

// One status effect on a unit. It adds its record's attribute lists to the carrier while it
// lasts, shows its effect asset on the carrier's view, ticks periodic damage (kinds 11, 16, 17)
// and runs the end reactions (curse, freeze, sheep). Owned by the carrier's BuffManager; the
// carrier outlives it. The adder is a weak reference: an adder that is gone reads as none.
class Buff : public BuffBase {
 public:
  // The timing from the record of id, carrier = unit, then addBuffLogic. The caller sets
  // addunit afterwards.
  Buff(BUnitbase* unit, int id);

  void TickBuffLogic() override;
  void addBuffLogic() override;
  // The end of the effect: effect hidden, curse and freeze end hits, sheep end, then out of the
  // carrier's list and its attribute lists taken off. Runs once: a second call (a nested removal
  // started by the end hit itself) does nothing.
  void RemoveBuffLogic() override;

  void addBuffEffect();
  void RemoveBuffEffect();
  // For each attribute entry with an id above 0: the carrier's ChangAttByID(id, plusMinus x value).
  void changeAttribute(int plusMinus);
  // Periodic damage of kinds 11, 16 and 17: half the adder's attack (twice that for a poison
  // whose adder bears kind 30; the carrier's own attack without an adder), at least 1.
  void setAttributeHP();
  // Takes the attribute lists off (no caller in the game).
  void removeBuffState();

  std::shared_ptr<BUnitbase> Adder() const { return addunit.lock(); }
  bool Removed() const { return removed_; }
  // A number unique in the process, naming the effect's scene object on the carrier's view.
  int Token() const { return token_; }

  BUnitbase* carrier = nullptr;
  std::weak_ptr<BUnitbase> addunit;

 private:
  bool removed_ = false;
  bool effectShown_ = false;
  int token_ = 0;
};
