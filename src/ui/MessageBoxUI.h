#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The modal message box (EUILogicType 3): one button (Tip) or confirm and cancel (Confim). Each
// opening stores its text, its type and its own callback; a box already shown keeps what its
// set-up showed, and its buttons run the callback stored for them at the time of the click.
class MessageBoxUI : public UIScreen<MessageBoxUI, EUILogicType::MessageBoxUI> {
 public:
  enum EMassageType : int32_t { Tip = 0, Confim = 1 };
  using ActionBoolBack = std::function<void(bool)>;


  // Widget paths below the screen root.
  static constexpr std::string_view kInfoLabel = "infoLabel";
  static constexpr std::string_view kButtonOK = "ButtonOK";
  static constexpr std::string_view kButtonConfim = "ButtonConfim";
  static constexpr std::string_view kButtonCancle = "ButtonCancle";
  static constexpr std::string_view kOKButton = "ButtonOK/Button";
  static constexpr std::string_view kConfimButton = "ButtonConfim/Button";
  static constexpr std::string_view kCancleButton = "ButtonCancle/Button";
  static constexpr std::string_view kOKLabel = "ButtonOK/Button/Label";
  static constexpr std::string_view kConfimLabel = "ButtonConfim/Button/Label";
  static constexpr std::string_view kCancleLabel = "ButtonCancle/Button/Label";
  static constexpr std::array kWidgets = {kInfoLabel,    kButtonOK, kButtonConfim, kButtonCancle, kOKButton,
                                          kConfimButton, kCancleButton, kOKLabel, kConfimLabel, kCancleLabel};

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
