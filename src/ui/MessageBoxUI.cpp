/*
 * Stores a message, a box type and a callback, then has the panel manager create the screen. The
 * values must be stored first, because Awake reads the text and the type while the screen is set
 * up. A click closes the box and then reports to the caller.
 */
#include "ui/MessageBoxUI.h"

#include "data/text/Language.h"
#include "engine/ui/Label.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WidgetSteps.h"

using WidgetSteps::SetText;
using WidgetSteps::SetActive;

QUESSEL_SCREEN(MessageBoxUI);

void MessageBoxUI::OpenMassageTip(const std::string& message, std::function<void()> back) {
  tipstr = message;
  back_tip = std::move(back);
  massageType = Tip;
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::MessageBoxUI);
}

void MessageBoxUI::OpenMassageConfim(const std::string& message, ActionBoolBack back) {
  tipstr = message;
  back_confim = std::move(back);
  massageType = Confim;
  if (PanelManager* panels = PanelManager::Instance()) panels->CreatePanel(EUILogicType::MessageBoxUI);
}

void MessageBoxUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  SetText(FindChild(kInfoLabel), tipstr);
  // Tip shows the OK group alone; Confim shows the other two groups instead.
  SetActive(FindChild(kButtonOK), massageType == Tip);
  SetActive(FindChild(kButtonConfim), massageType == Confim);
  SetActive(FindChild(kButtonCancle), massageType == Confim);
  ui->AddClick(FindChild(kOKButton), [this](engine::GameObject* go) { BtnOKClick(go); });
  ui->AddClick(FindChild(kConfimButton), [this](engine::GameObject* go) { BtnConfimClick(go); });
  ui->AddClick(FindChild(kCancleButton), [this](engine::GameObject* go) { BtnCancleClick(go); });
  SetText(FindChild(kCancleLabel), Language::GetLanguage(Language::Cancle));
  SetText(FindChild(kConfimLabel), Language::GetLanguage(Language::queren));
  SetText(FindChild(kOKLabel), Language::GetLanguage(Language::queren));
}

void MessageBoxUI::BtnOKClick(engine::GameObject*) {
  CloseUI();
  // The callback runs from a copy, since it may open another box and so replace back_tip while it
  // is still running. Closing first keeps CloseUI from closing that new box.
  if (auto back = back_tip) back();
}

void MessageBoxUI::BtnConfimClick(engine::GameObject*) {
  CloseUI();
  if (auto back = back_confim) back(true);
}

void MessageBoxUI::BtnCancleClick(engine::GameObject*) {
  CloseUI();
  if (auto back = back_confim) back(false);
}
