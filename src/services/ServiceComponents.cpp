/*
 * Looks up "AppMain" by name on each call and keeps no state of its own: the components found on
 * that object are the record of what is attached, so a repeated call adds nothing.
 */
#include "services/ServiceComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsBridge.h"

namespace ServiceComponents {

void Attach() {
  engine::GameObject* appMain = engine::GameObject::Find("AppMain");
  if (appMain == nullptr) {
    engine::Log::Error("ServiceComponents: no AppMain to attach the services to");
    return;
  }
  if (appMain->GetComponent<AnalyticsBridge>() == nullptr) appMain->AddComponent<AnalyticsBridge>();
  if (appMain->GetComponent<AdMediationManager>() == nullptr) appMain->AddComponent<AdMediationManager>();
}

}  // namespace ServiceComponents
