#include "ui/PanelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

PanelManager* PanelManager::Instance() {
  if (PanelManager* existing = _instance.Get()) return existing;
  engine::GameObject* host = engine::GameObject::Find("AppMain");
  if (host == nullptr) {
    engine::Log::Error("PanelManager: there is no AppMain to live on");
    return nullptr;
  }
  PanelManager* manager = host->GetComponent<PanelManager>();
  if (manager == nullptr) manager = host->AddComponent<PanelManager>();
  _instance = manager;
  return manager;
}

std::string PanelManager::NameOf(EUILogicType type) {
  switch (type) {
    case EUILogicType::LoginUI: return "LoginUI";
    case EUILogicType::LoadingUI: return "LoadingUI";
    case EUILogicType::MainUI: return "MainUI";
    case EUILogicType::MessageBoxUI: return "MessageBoxUI";
    case EUILogicType::GMUI: return "GMUI";
    case EUILogicType::PopWordUI: return "PopWordUI";
  }
  return "";
}

void PanelManager::CreatePanel(EUILogicType type) { CreatePanel(NameOf(type)); }

void PanelManager::CreatePanel(const std::string& name) {
  engine::Log::Info("PanelManager: open " + name);
  if (!GetPanelState(name)) open_.push_back(name);
}

void PanelManager::ClosePanel(EUILogicType type) { ClosePanel(NameOf(type)); }

void PanelManager::ClosePanel(const std::string& name) {
  engine::Log::Info("PanelManager: close " + name);
  std::erase(open_, name);
}

void PanelManager::CreateTipPanel(EUILogicType type, std::function<void()> callback) {
  CreatePanel(NameOf(type));
  if (callback) callback();
}

bool PanelManager::GetPanelState(std::string_view name) const {
  return std::find(open_.begin(), open_.end(), name) != open_.end();
}
