/*
 * Links a screen's logic to its live object. Open looks up the table row and has PanelManager
 * create the panel; Awake then stores the handles that the other methods read, and Destroy empties
 * them. CloseUI goes by the stored name instead of a handle.
 */
#include "ui/UILogicBase.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/PanelManager.h"
#include "ui/ScreenTable.h"
#include "ui/UIBehaviourBase.h"

const engine::Object* UILogicBase::LifeObject() const {
  const UIBehaviourBase* ui = uibase.Get();
  return ui != nullptr ? ui->Life() : nullptr;
}

void UILogicBase::Open() {
  const ScreenRow* row = ScreenTable::Find(LogicType());
  // A logic without a row, or whose row has no layer, opens nothing and logs nothing.
  if (row == nullptr || row->layer == ScreenLayer::None) return;
  PanelManager* panels = PanelManager::Instance();
  if (panels == nullptr) return;
  if (row->layer == ScreenLayer::Tip) {
    panels->CreateTipPanel(row->type);
  } else {
    panels->CreatePanel(row->type);
  }
}

void UILogicBase::OpenFor(int id) {
  const ScreenRow* row = ScreenTable::Find(LogicType());
  const std::string name = row != nullptr ? std::string(row->name) : "a screen";
  engine::Log::Error(name + " opens on no record (" + std::to_string(id) + ")");
}

void UILogicBase::Awake(UIBehaviourBase* ui) {
  // All handles and the name are set here, so FindChild finds nothing in an override that has not
  // yet called this.
  uibase = ui;
  gameObject = ui != nullptr ? ui->GetGameObject() : nullptr;
  UIName = gameObject ? gameObject->Name() : std::string();
  transform = gameObject ? gameObject->GetTransform() : nullptr;
}

void UILogicBase::Destroy() {
  uibase.Reset();
  gameObject.Reset();
  transform.Reset();
}

void UILogicBase::CloseUI() {
  // The action is cleared before the close request, so it is no longer set while the panel is
  // being closed.
  if (UIBehaviourBase* ui = uibase.Get()) ui->UpdateAction = nullptr;
  if (PanelManager* panels = PanelManager::Instance()) panels->ClosePanel(UIName);
}

void UILogicBase::SetShown(bool shown) const {
  if (engine::GameObject* root = gameObject.Get()) root->SetActive(shown);
}

engine::GameObject* UILogicBase::FindChild(std::string_view path) const {
  engine::Transform* root = transform.Get();
  // An unbound logic returns nullptr silently; only a path missing from a live screen is logged.
  if (root == nullptr) return nullptr;
  engine::Transform* found = root->Find(path);
  if (found == nullptr) {
    engine::Log::Error(UIName + " child not found: " + std::string(path));
    return nullptr;
  }
  return found->GetGameObject();
}
