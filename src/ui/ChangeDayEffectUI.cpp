/*
 * Plays a timed full-screen fade and removes it again. Open stores the length and creates the
 * panel, Awake starts both tweens and a timer of that length, and OnShowEnd closes the panel by
 * name.
 */
#include "ui/ChangeDayEffectUI.h"

#include <algorithm>

#include "core/TimerManager.h"
#include "engine/ui/Tween.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(ChangeDayEffectUI);

void ChangeDayEffectUI::Open(float seconds) {
  // Set before the panel is created, because Awake derives the picture's delay and the closing
  // timer from it.
  showTime = seconds;
  if (PanelManager* panels = PanelManager::Instance()) panels->CreateTipPanel(EUILogicType::ChangeDayEffectUI);
}

void ChangeDayEffectUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  engine::GameObject* root = gameObject.Get();
  if (auto* cover = root->GetComponent<engine::ui::TweenAlpha>()) {
    cover->from = 0;
    cover->to = 1;
    cover->duration = kFadeSeconds;
    cover->delay = 0;
    cover->ResetToBeginning();
    cover->PlayForward();
  }
  if (engine::GameObject* picture = FindChild(kPicture)) {
    if (auto* fade = picture->GetComponent<engine::ui::TweenAlpha>()) {
      fade->from = 1;
      fade->to = 0;
      fade->duration = kFadeSeconds;
      // For showTime 1.0 the picture waits 0.6 s and is gone at 1.0; below 0.4 the delay stays 0
      // and the panel closes before the fade ends.
      fade->delay = std::max(0.0f, showTime - kFadeSeconds);
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
  // OnShowEnd closes by this stored name and needs no access to the root object.
  closingName_ = root->Name();
  TimerManager::Instance().Schedule(showTime, TimerTickCallback(this, &ChangeDayEffectUI::OnShowEnd), true);
}

void ChangeDayEffectUI::OnShowEnd(Timer* timer) {
  TimerManager::Instance().Dispose(timer->onTimerTick);
  if (PanelManager* panels = PanelManager::Instance()) panels->CloseTipPanel(closingName_);
}
