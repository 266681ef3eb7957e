#pragma once

#include <array>
#include <string_view>

#include "ui/UIScreen.h"

// The contract, a battle event (EUILogicType 42): accepting costs every living hero 30 % of its
// maximum hit points (never its last one) for +10 attack; either way the battle then resumes.
// No flow of the game opens it.
class QiyueUI : public UIScreen<QiyueUI, EUILogicType::QiyueUI> {
 public:
  static constexpr std::string_view kDecline = "B/info/Sprite2/Button";
  static constexpr std::string_view kAccept = "info/Button";
  static constexpr std::string_view kInfo = "info";
  static constexpr std::array kWidgets = {kDecline, kAccept, kInfo};
  static constexpr int kAttackBonus = 10;
  static constexpr float kCloseSeconds = 0.15f;

  void Awake(UIBehaviourBase* ui) override;
  // Accepts the contract, then closes.
  void qiYue(engine::GameObject* go);
  // Hands control back to the battle and closes.
  void Close(engine::GameObject* go);

 private:
  bool closing_ = false;
};
