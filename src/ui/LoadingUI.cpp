/*
 * Feeds a slider from the loading-progress event: set-up finds and zeroes the bar and then
 * subscribes, and Destroy unsubscribes with a handler built from the same object and method.
 */
#include "ui/LoadingUI.h"

#include "core/EventBase.h"
#include "core/GameEventMgr.h"
#include "core/GlobalVariable.h"
#include "engine/core/Log.h"

QUESSEL_SCREEN(LoadingUI);

void LoadingUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  engine::GameObject* bar = FindChild(kProgressBar);
  progressbar = bar != nullptr ? bar->GetComponent<engine::ui::Slider>() : nullptr;
  if (engine::ui::Slider* slider = progressbar.Get()) slider->SetValue(0);
  GameEventMgr::Instance().RegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                         HandlerEvent(this, &LoadingUI::UpdateProgressbar));
}

void LoadingUI::Destroy() {
  GameEventMgr::Instance().UnRegisterEvent(GlobalVariable::Event_LoadingProgressbar,
                                           HandlerEvent(this, &LoadingUI::UpdateProgressbar));
}

void LoadingUI::UpdateProgressbar(const std::any& param) {
  engine::ui::Slider* slider = progressbar.Get();
  if (slider == nullptr) return;
  // The pointer form of any_cast gives null for another type, so a double or an int leaves the bar
  // unchanged instead of throwing.
  if (const float* value = std::any_cast<float>(&param)) slider->SetValue(*value);
}
