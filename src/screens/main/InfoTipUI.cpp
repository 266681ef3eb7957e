/*
 * Shows one of two texts, picked by the index stored before the base Open. Awake hides both text
 * widgets and then shows the one that matches. Closing plays a shrink and removes the screen after
 * the same time.
 */
#include "screens/main/InfoTipUI.h"

#include "data/text/Language.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WidgetSteps.h"

QUESSEL_SCREEN(InfoTipUI);

namespace {

void ShowText(engine::GameObject* go, const std::string& text) {
  WidgetSteps::SetActive(go, true);
  WidgetSteps::SetText(go, text);
}

}  // namespace

std::string InfoTipUI::ArenaText(std::string text) {
  // The replacement has the same length, so the search goes on 3 characters later, just past the
  // new text. "1000" becomes "1500".
  for (size_t at = text.find("100"); at != std::string::npos; at = text.find("100", at + 3)) text.replace(at, 3, "150");
  return text;
}

void InfoTipUI::Open(int index) {
  tipindex = index;
  UILogicBase::Open();
}

void InfoTipUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kBackdrop), [this](engine::GameObject* go) { close(go); });
  engine::GameObject* arena = FindChild(kArenaText);
  engine::GameObject* boss = FindChild(kBossText);
  if (arena != nullptr) arena->SetActive(false);
  if (boss != nullptr) boss->SetActive(false);
  if (tipindex == kBossTip) ShowText(boss, Language::GetLanguage(kBossTextId));
  if (tipindex == kArenaTip) ShowText(arena, ArenaText(Language::GetLanguage(kArenaTextId)));
}

void InfoTipUI::close(engine::GameObject*) {
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  if (engine::GameObject* info = FindChild(kInfo)) {
    auto* shrink = engine::ui::TweenScale::Begin(info, kCloseSeconds, {0, 0, 0});
    // The start is set to full scale explicitly, so the shrink runs from 1 to 0.
    if (shrink != nullptr) shrink->from = {1, 1, 1};
  }
  if (engine::GameObject* backdrop = FindChild(kBackdrop)) backdrop->SetActive(false);
  ui->BehaviourInvoke([this] { CloseUI(); }, kCloseSeconds);
}
