#include "services/AdManager.h"

#include "engine/core/Log.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsBridge.h"
#include "core/AppMainComponent.h"

AdManager* AdManager::Instance() { return AppMainComponent(instance, "AdManager"); }

void AdManager::Awake() { instance = this; }

bool AdManager::ShowAd(std::function<void()> back) {
  backaction = std::move(back);
  AdMediationManager* mediation = AdMediationManager::Instance.Get();
  if (mediation == nullptr) return false;
  return mediation->ShowAD();
}

void AdManager::ShowAdBack() {
  if (!backaction) return;
  // Taken out before it runs: one ShowAd yields at most one grant, however often the SDK reports.
  std::function<void()> action = std::move(backaction);
  backaction = nullptr;
  AnalyticsBridge::AddAD("");
  action();
}
