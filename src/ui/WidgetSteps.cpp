/*
 * Wraps label, activation and lookup calls in null checks so that steps can be chained: SetText on
 * the result of a Child that found nothing simply does nothing.
 */
#include "ui/WidgetSteps.h"

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

namespace WidgetSteps {

void SetText(engine::GameObject* go, const std::string& text) {
  if (go == nullptr) return;
  if (auto* label = go->GetComponent<engine::ui::Label>()) label->SetText(text);
}

void SetActive(engine::GameObject* go, bool active) {
  if (go != nullptr) go->SetActive(active);
}

engine::GameObject* Child(engine::GameObject* go, std::string_view path) {
  if (go == nullptr) return nullptr;
  engine::Transform* found = go->GetTransform()->Find(path);
  return found != nullptr ? found->GetGameObject() : nullptr;
}

}  // namespace WidgetSteps
