#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

// The one component of type T on the persistent object "AppMain": the known one, else the one
// found there, else a new one added there. None (logged) when there is no "AppMain".
template <class T>
T* AppMainComponent(engine::Ref<T>& known, const std::string& owner) {
  if (T* component = known.Get()) return component;
  engine::GameObject* appMain = engine::GameObject::Find("AppMain");
  if (appMain == nullptr) {
    engine::Log::Error(owner + ": no AppMain to live on");
    return nullptr;
  }
  T* component = appMain->GetComponent<T>();
  if (component == nullptr) component = appMain->AddComponent<T>();
  known = component;
  return component;
}
