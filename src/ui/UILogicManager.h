#pragma once

#include <map>
#include <string>

#include "ui/EUILogicType.h"
#include "ui/UILogicBase.h"

// The screen registry: screen name to its logic. Filled once, at the first lookup (at start-up,
// when the loading screen wakes), in a fixed order that creates every registered logic not made
// yet; never changed afterwards. Main thread only.
class UILogicManager {
 public:
  // The logic registered under `name`, or nullptr: an empty name logs
  // "UILogicManager GetUILogic name =null", an unknown one "UILogicManager GetUILogic notfind"
  // followed by the name. No case folding, no trimming.
  static UILogicBase* GetUILogic(const std::string& name);
  static UILogicBase* GetUILogic(EUILogicType type);
  // Opens the screen of `type` (nothing but the lookup's log when it has no logic): the way a
  // screen opens a screen of another folder without including it. OpenFor opens a screen that
  // shows one record (a hero, a card) on that record's id (UILogicBase::OpenFor).
  static void Open(EUILogicType type);
  static void OpenFor(EUILogicType type, int id);
  // The member's name, "Max" for 62; the decimal digits for a number that names no member.
  static std::string GetUIName(int type);
  // The number of registered logics (54 once filled).
  static size_t Count();
  // Tests: serves `logic` under the member's name instead of the game's; returns the one it
  // replaced, to be put back the same way.
  static UILogicBase* ReplaceForTesting(EUILogicType type, UILogicBase* logic);

 private:
  static void Fill();
  static void Add(EUILogicType type, UILogicBase& logic);
  static inline std::map<std::string, UILogicBase*> m_uiLogic;
};
