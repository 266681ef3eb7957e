#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/UILogicBase.h"

// The modal message box (EUILogicType 3): one button (Tip) or confirm and cancel (Confim). Each
// opening stores its text, its type and its own callback; a box already shown keeps what its
// set-up showed, and its buttons run the callback stored for them at the time of the click.
class MessageBoxUI : public UILogicBase {
 public:
  enum EMassageType : int32_t { Tip = 0, Confim = 1 };
  using ActionBoolBack = std::function<void(bool)>;

  static MessageBoxUI& Instance();

  EMassageType massageType = Tip;
  std::string tipstr;
  std::function<void()> back_tip;
  ActionBoolBack back_confim;

  void OpenMassageTip(const std::string& message, std::function<void()> back = {});
  void OpenMassageConfim(const std::string& message, ActionBoolBack back = {});

  void Awake(UIBehaviourBase* ui) override;

  void BtnOKClick(engine::GameObject* go);
  void BtnConfimClick(engine::GameObject* go);
  void BtnCancleClick(engine::GameObject* go);
};
