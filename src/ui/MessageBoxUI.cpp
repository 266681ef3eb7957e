#include "ui/MessageBoxUI.h"

#include "data/text/Language.h"
#include "engine/ui/Label.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(MessageBoxUI);

namespace {

void SetLabel(engine::GameObject* go, const std::string& text) {
  if (go == nullptr) return;
  if (auto* label = go->GetComponent<engine::ui::Label>()) label->SetText(text);
}

void SetActive(engine::GameObject* go, bool active) {
  if (go != nullptr) go->SetActive(active);
}

}  // namespace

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
  SetLabel(FindChild(kInfoLabel), tipstr);
  SetActive(FindChild(kButtonOK), massageType == Tip);
  SetActive(FindChild(kButtonConfim), massageType == Confim);
  SetActive(FindChild(kButtonCancle), massageType == Confim);
  ui->AddClick(FindChild(kOKButton), [this](engine::GameObject* go) { BtnOKClick(go); });
  ui->AddClick(FindChild(kConfimButton), [this](engine::GameObject* go) { BtnConfimClick(go); });
  ui->AddClick(FindChild(kCancleButton), [this](engine::GameObject* go) { BtnCancleClick(go); });
  SetLabel(FindChild(kCancleLabel), Language::GetLanguage(Language::Cancle));
  SetLabel(FindChild(kConfimLabel), Language::GetLanguage(Language::queren));
  SetLabel(FindChild(kOKLabel), Language::GetLanguage(Language::queren));
}

void MessageBoxUI::BtnOKClick(engine::GameObject*) {
  CloseUI();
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
