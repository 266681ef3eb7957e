#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

Panel* ScrollView::GetPanel() const { return GetGameObject()->GetComponent<Panel>(); }

void ScrollView::Awake() {
  home_ = GetTransform()->LocalPosition();
  homeTaken_ = true;
}

void ScrollView::Scroll(Vector2 worldDelta) {
  Vector2 local = WorldDeltaToLocal(*GetTransform(), worldDelta);
  if (movement == Movement::Horizontal) local.y = 0;
  if (movement == Movement::Vertical) local.x = 0;
  Vector3 p = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({p.x + local.x, p.y + local.y, p.z});
  if (Panel* panel = GetPanel()) {
    const Vector3 scale = GetTransform()->LocalScale();
    const float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;
    panel->clipOffset = {panel->clipOffset.x - local.x / sx, panel->clipOffset.y - local.y / sy};
  }
}

void ScrollView::ResetPosition() {
  if (!homeTaken_) return;
  GetTransform()->SetLocalPosition(home_);
  if (Panel* panel = GetPanel()) panel->clipOffset = {0, 0};
}

void DragScrollView::OnPointerDrag(Vector2 delta) {
  for (Transform* node = GetTransform(); node != nullptr; node = node->Parent()) {
    if (auto* view = node->GetGameObject()->GetComponent<ScrollView>()) {
      if (view->IsActiveAndEnabled()) view->Scroll(delta);
      return;
    }
  }
}

}  // namespace engine::ui
