#include "screens/main/GMUI.h"

#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(GMUI);

namespace {

// The panel is a developer's tool: a template without one of its parts is no error.
engine::GameObject* Part(const UILogicBase& logic, std::string_view path) {
  engine::Transform* root = logic.transform.Get();
  engine::Transform* found = root != nullptr ? root->Find(path) : nullptr;
  return found != nullptr ? found->GetGameObject() : nullptr;
}

void ShowPanel(const UILogicBase& logic, bool shown) {
  if (engine::GameObject* panel = Part(logic, GMUI::kPanel)) panel->SetActive(shown);
}

}  // namespace

void GMUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ShowPanel(*this, false);
  ui->AddClick(Part(*this, kOpen), [this](engine::GameObject*) { ShowPanel(*this, true); });
  ui->AddClick(Part(*this, kClose), [this](engine::GameObject*) { ShowPanel(*this, false); });
  ui->AddClick(Part(*this, kItem), [](engine::GameObject*) {});
}
