#pragma once

#include "engine/core/GameObject.h"
#include "ui/UILogicBase.h"

// A start splash that fades out when "next" is tapped. It has no screen-table row and its Open
// does nothing, so it is never built; its set-up and fade are kept as they are.
class StartGameUI : public UILogicBase {
 public:
  static constexpr std::string_view kNext = "next";
  static constexpr float kFadeSeconds = 1.0f;

  static StartGameUI& Instance() {
    static StartGameUI* const instance = new StartGameUI();  // lives to the end of the process
    return *instance;
  }

  // Does nothing.
  void Open() override {}
  void Awake(UIBehaviourBase* ui) override;
  // Fades the splash's alpha from 1 to 0 and closes it 1 s later.
  void StartGame(engine::GameObject* tapped);
};
