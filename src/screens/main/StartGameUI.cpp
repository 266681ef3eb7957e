/*
 * Fades a splash out on a tap and then closes it.
 */
#include "screens/main/StartGameUI.h"

#include "engine/ui/Tween.h"
#include "ui/UIBehaviourBase.h"

void StartGameUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kNext), [this](engine::GameObject* go) { StartGame(go); });
}

void StartGameUI::StartGame(engine::GameObject*) {
  UIBehaviourBase* ui = uibase.Get();
  engine::GameObject* root = gameObject.Get();
  if (ui == nullptr || root == nullptr) return;
  // The fade and the delayed close share kFadeSeconds, so the splash closes when its alpha reaches
  // 0.
  if (auto* fade = engine::ui::TweenAlpha::Begin(root, kFadeSeconds, 0.0f)) fade->from = 1.0f;
  ui->BehaviourInvoke([this] { CloseUI(); }, kFadeSeconds);
}
