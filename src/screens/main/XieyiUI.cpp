/*
 * Handles the three buttons of a consent dialog. Agreeing closes it and passes control to MainUI
 * in two steps, refusing ends the application, and the link leaves the dialog open.
 */
#include "screens/main/XieyiUI.h"

#include "core/ServiceSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "screens/main/MainUI.h"
#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(XieyiUI);

void XieyiUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kAgree), [this](engine::GameObject* go) { Agree(go); });
  ui->AddClick(FindChild(kRefuse), [this](engine::GameObject* go) { Refuse(go); });
  ui->AddClick(FindChild(kLink), [this](engine::GameObject* go) { OpenAgreement(go); });
}

void XieyiUI::Agree(engine::GameObject*) {
  UIBehaviourBase* ui = uibase.Get();
  // Checked before CloseUI, so without a behaviour to carry the delayed start nothing happens and
  // the dialog stays.
  if (ui == nullptr) return;
  CloseUI();
  MainUI::Instance().addCommont();
  // The dialog is closed by now: the kit's start belongs to the game.
  ui->BehaviourInvoke([] { MainUI::Instance().StartShiming(); }, kKitDelay, UIBehaviourBase::InvokeLife::Game);
}

void XieyiUI::Refuse(engine::GameObject*) {
  CloseUI();
  engine::Application::Quit();
}

void XieyiUI::OpenAgreement(engine::GameObject*) {
  const std::string address = ServiceSettings::Get(kAddressSetting);
  // With no address set, the tap only logs a warning, and both answers remain available.
  if (address.empty()) {
    engine::Log::Warning("XieyiUI: no address of the user agreement is set (" + kAddressSetting + ")");
    return;
  }
  engine::Application::OpenURL(address);
}
