#include "ui/MessageBoxUI.h"

#include "data/text/Language.h"
#include "engine/ui/Label.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"

namespace {

void SetLabel(engine::GameObject* go, const std::string& text) {
  if (go == nullptr) return;
  if (auto* label = go->GetComponent<engine::ui::Label>()) label->SetText(text);
}

void SetActive(engine::GameObject* go, bool active) {
  if (go != nullptr) go->SetActive(active);
}

}  // namespace

MessageBoxUI& MessageBoxUI::Instance() {
  static MessageBoxUI* _instance = new MessageBoxUI();  // lives to the end of the process
  return *_instance;
}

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
  SetLabel(FindChild("infoLabel"), tipstr);
  SetActive(FindChild("ButtonOK"), massageType == Tip);
  SetActive(FindChild("ButtonConfim"), massageType == Confim);
  SetActive(FindChild("ButtonCancle"), massageType == Confim);
  ui->AddClick(FindChild("ButtonOK/Button"), [this](engine::GameObject* go) { BtnOKClick(go); });
  ui->AddClick(FindChild("ButtonConfim/Button"), [this](engine::GameObject* go) { BtnConfimClick(go); });
  ui->AddClick(FindChild("ButtonCancle/Button"), [this](engine::GameObject* go) { BtnCancleClick(go); });
  SetLabel(FindChild("ButtonCancle/Button/Label"), Language::GetLanguage(Language::Cancle));
  SetLabel(FindChild("ButtonConfim/Button/Label"), Language::GetLanguage(Language::queren));
  SetLabel(FindChild("ButtonOK/Button/Label"), Language::GetLanguage(Language::queren));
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
