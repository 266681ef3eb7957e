#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "ui/EUILogicType.h"

// Stand-in for the screen manager (its own issue replaces this file): it records which screens
// are open, by name, and logs each open and close; nothing is built.
class PanelManager : public engine::Behaviour {
 public:
  // The manager on "AppMain", added there when missing; nothing (logged) without "AppMain".
  static PanelManager* Instance();

  void CreatePanel(EUILogicType type);
  void CreatePanel(const std::string& name);
  void ClosePanel(EUILogicType type);
  void ClosePanel(const std::string& name);
  void CreateTipPanel(EUILogicType type, std::function<void()> callback = {});
  // Whether the screen is open.
  bool GetPanelState(std::string_view name) const;

  static std::string NameOf(EUILogicType type);

 private:
  static inline engine::Ref<PanelManager> _instance;
  std::vector<std::string> open_;
};
