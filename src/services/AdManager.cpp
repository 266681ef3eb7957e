#include "services/AdManager.h"

#include "core/AppMainComponent.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsBridge.h"
#include "ui/PopWordUI.h"

AdManager* AdManager::Instance() { return AppMainComponent(instance, "AdManager"); }

void AdManager::Awake() { instance = this; }

bool AdManager::ShowAd(std::function<void()> back) {
  backaction = std::move(back);
  AdMediationManager* mediation = AdMediationManager::Instance.Get();
  if (mediation != nullptr && mediation->ShowAD()) return true;
  // Never silence: the player hears why no video comes.
  const bool on = mediation != nullptr && mediation->IsOn();
  engine::Log::Info(on ? "AdManager: no video is ready yet" : "AdManager: the video service is off");
  PopWordUI::Instance().Pop(Language::GetLanguage(on ? Language::shipinzhunbeizhong : Language::shipinweikaiqi), 1,
                            0, 0, 1);
  return false;
}

void AdManager::ShowAdBack() {
  if (!backaction) return;
  // Taken out before it runs: one ShowAd yields at most one grant, however often the SDK reports.
  std::function<void()> action = std::move(backaction);
  backaction = nullptr;
  AnalyticsBridge::AddAD("");
  action();
}
