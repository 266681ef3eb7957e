#include "ui/LanguageUI.h"

#include <charconv>

#include "core/TimerManager.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"

QUESSEL_SCREEN(LanguageUI);

void LanguageUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kBackground), [this](engine::GameObject* go) { Close(go); });
  for (std::string_view button : kButtons) {
    ui->AddClick(FindChild(button), [this](engine::GameObject* go) { choice(go); });
  }
}

void LanguageUI::Close(engine::GameObject*) { CloseUI(); }

void LanguageUI::choice(engine::GameObject* go) {
  if (go == nullptr) return;
  const std::string& name = go->Name();
  int type = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), type);
  if (error != std::errc() || end != name.data() + name.size() || type < 1 || type > 3) {
    engine::Log::Error("LanguageUI choice: no language type " + name);
    return;
  }
  if (type == Language::Type) {
    CloseUI();
    return;
  }
  engine::PlayerPrefs::SetInt(Language::LanguageTag, type);
  Language::Type = type;
  ChangeDayEffectUI::Instance().Open(1.1f);
  // Both steps outlive this panel: the first closes every screen, this one included, and the
  // second opens the main screen after that. Once the language is stored they must both run.
  TimerManager::Instance().Schedule(0.3f, TimerTickCallback(this, &LanguageUI::OnChangeTable).Unbound(), true);
  TimerManager::Instance().Schedule(0.5f, TimerTickCallback(this, &LanguageUI::OnReopenMain).Unbound(), true);
}

void LanguageUI::OnChangeTable(Timer*) {
  TimerManager::Instance().Dispose(TimerTickCallback(this, &LanguageUI::OnChangeTable));
  Language::ChangeTableLanguage();
  if (PanelManager* panels = PanelManager::Instance()) panels->CloseAllPanel();
}

void LanguageUI::OnReopenMain(Timer*) {
  TimerManager::Instance().Dispose(TimerTickCallback(this, &LanguageUI::OnReopenMain));
  // Through the registry: the main screen's logic sits above this panel's folder.
  if (UILogicBase* main = UILogicManager::GetUILogic(EUILogicType::MainUI)) main->Open();
}
