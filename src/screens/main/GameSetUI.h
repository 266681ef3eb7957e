#pragma once

#include "ui/UIScreen.h"

// The settings screen's logic (EUILogicType 15), frame part: opening and the two sound switches
// that write the preferences the sound channels read. The screen itself comes with the menu
// screens' issue.
class GameSetUI : public UIScreen<GameSetUI, EUILogicType::GameSetUI> {
 public:
  void Awake(UIBehaviourBase* ui) override;

  // "Music" "0" becomes "1" and the music plays; anything else becomes "0" and it stops.
  void musicSet();
  // "Sound" "0" becomes "1", anything else "0"; new sound effects start exactly when it is "1".
  void soundSet();
};
