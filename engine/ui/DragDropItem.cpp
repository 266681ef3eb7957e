/*
 * Keeps a drag in step with the pointer: the start records the parent and sets dragging_, and
 * without that flag a move or an end does nothing. The parent noted at the start is what the base
 * release hook uses to put the item back.
 */
#include "engine/ui/DragDropItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

GameObject* DragDropItem::Surface() const {
  UiSystem& ui = UiSystem::Current();
  return ui.HitTest(ui.PointerPosition(), GetGameObject());
}

void DragDropItem::OnPointerDragStart() {
  Transform* parent = GetTransform()->Parent();
  parent_ = parent != nullptr ? parent->GetGameObject() : nullptr;
  dragging_ = true;
  OnDragDropStart();
}

void DragDropItem::OnPointerDrag(Vector2 delta) {
  if (!dragging_) return;
  Transform* transform = GetTransform();
  const Vector2 local = WorldDeltaToLocal(*transform, delta);
  const Vector3 p = transform->LocalPosition();
  transform->SetLocalPosition({p.x + local.x, p.y + local.y, p.z});
  OnDragDropMove(Surface());
}

void DragDropItem::OnPointerDragEnd() {
  if (!dragging_) return;
  // Cleared before the hook, so IsDragging() is already false inside OnDragDropRelease.
  dragging_ = false;
  OnDragDropRelease(Surface());
}

void DragDropItem::OnDragDropRelease(GameObject*) {
  GameObject* parent = parent_.Get();
  // Skips the reparenting when the item still hangs under its old parent or had none at the start.
  if (parent != nullptr && GetTransform()->Parent() != parent->GetTransform()) {
    GetTransform()->SetParent(parent->GetTransform(), true);
  }
}

}  // namespace engine::ui
