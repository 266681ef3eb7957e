/*
 * Scrolls by moving the view's own transform and shifting the panel's clip offset the other way,
 * so the content slides while the window stays put. MoveLocal makes both changes, and drags,
 * springs and bounds corrections go through it. OffsetLimits derives the allowed offsets from the
 * widgets below, and LateUpdate eases an offset outside them back once no drag is on.
 * DragScrollView hands an object's drag events to the nearest view at or above it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

Panel* ScrollView::GetPanel() const { return GetGameObject()->GetComponent<Panel>(); }

void ScrollView::Awake() {
  home_ = GetTransform()->LocalPosition();
  homeTaken_ = true;
}

void ScrollView::MoveLocal(Vector2 local) {
  if (movement == Movement::Horizontal) local.y = 0;
  if (movement == Movement::Vertical) local.x = 0;
  Vector3 p = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({p.x + local.x, p.y + local.y, p.z});
  if (Panel* panel = GetPanel()) {
    const Vector3 scale = GetTransform()->LocalScale();
    const float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;
    // The position is in the parent's units and the clip offset in the view's own, hence the
    // division: at scale 2 a move of 10 changes the offset by -5, which is 10 back in the parent.
    // A zero scale counts as 1 to avoid dividing by it.
    panel->clipOffset = {panel->clipOffset.x - local.x / sx, panel->clipOffset.y - local.y / sy};
  }
}

void ScrollView::Scroll(Vector2 worldDelta) { MoveLocal(WorldDeltaToLocal(*GetTransform(), worldDelta)); }

bool ScrollView::OffsetLimits(Vector2& low, Vector2& high) const {
  Panel* panel = GetPanel();
  // False means there are no limits, and the callers then leave the offset alone.
  if (panel == nullptr || !panel->clipping) return false;
  // The content's box in the view's own space.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  // Measured in the view's own space, the box does not change as the view scrolls, so the limits
  // hold for the whole movement.
  const Matrix4 toLocal = GetTransform()->WorldToLocal();
  for (Widget* widget : GetGameObject()->GetComponentsInChildren<Widget>()) {
    if (!widget->IsEnabled() || widget->GetGameObject() == GetGameObject()) continue;
    const Matrix4 m = toLocal * widget->GetTransform()->LocalToWorld();
    const Vector2 a = widget->LocalMin(), b = widget->LocalMax();
    // All four corners are needed, as a rotated widget can have its extremes at any of them.
    for (const Vector2 corner : {a, b, Vector2{a.x, b.y}, Vector2{b.x, a.y}}) {
      const Vector3 p = m.MultiplyPoint({corner.x, corner.y, 0});
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  low = high = Vector2{};  // the start: offset 0
  if (x0 > x1) return true;  // no content: only the start
  const Vector2 half = panel->clipSize * 0.5f;
  // The window (clipCenter + offset, half its size each way) within the content, the start kept.
  const float loX = x0 + half.x - panel->clipCenter.x, hiX = x1 - half.x - panel->clipCenter.x;
  // A window 100 high centred at 0 over content from -300 to 50 gives loY = -250 and hiY = 0, so
  // the offset may run from -250 to 0. If the content is smaller than the window, loY exceeds hiY
  // and the axis stays at 0.
  const float loY = y0 + half.y - panel->clipCenter.y, hiY = y1 - half.y - panel->clipCenter.y;
  if (loX <= hiX) {
    low.x = std::min(loX, 0.0f);
    high.x = std::max(hiX, 0.0f);
  }
  if (loY <= hiY) {
    low.y = std::min(loY, 0.0f);
    high.y = std::max(hiY, 0.0f);
  }
  return true;
}

Vector2 ScrollView::Restricted(Vector2 offset, Vector2 low, Vector2 high) const {
  return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::DragBy(Vector2 worldDelta) {
  Vector2 local = WorldDeltaToLocal(*GetTransform(), worldDelta);
  Vector2 low, high;
  Panel* panel = GetPanel();
  if (panel != nullptr && OffsetLimits(low, high)) {
    // The clip offset moves against the content: past an end, the drag is resisted.
    const Vector2 next = panel->clipOffset - local;
    // Each axis is judged alone, so a drag past the end of one still moves freely along the other.
    if (next.x < low.x || next.x > high.x) local.x *= overscrollResistance;
    if (next.y < low.y || next.y > high.y) local.y *= overscrollResistance;
  }
  MoveLocal(local);
}

void ScrollView::MoveOffset(Vector2 by) {
  const Vector3 scale = GetTransform()->LocalScale();
  // Multiplies by the scale that MoveLocal divides by, so the clip offset changes by exactly `by`
  // on an axis that is free to move and has a non-zero scale.
  MoveLocal({-by.x * scale.x, -by.y * scale.y});
}

void ScrollView::RestrictWithinBounds() {
  Panel* panel = GetPanel();
  Vector2 low, high;
  if (panel == nullptr || !OffsetLimits(low, high)) return;
  // Corrects in one jump, where LateUpdate spreads the same correction over frames.
  MoveOffset(Restricted(panel->clipOffset, low, high) - panel->clipOffset);
}

void ScrollView::LateUpdate() {
  if (dragging_) return;
  Panel* panel = GetPanel();
  Vector2 low, high;
  if (panel == nullptr || !OffsetLimits(low, high)) return;
  const Vector2 back = Restricted(panel->clipOffset, low, high) - panel->clipOffset;
  if (std::fabs(back.x) < 0.01f && std::fabs(back.y) < 0.01f) return;
  if (std::fabs(back.x) < 0.5f && std::fabs(back.y) < 0.5f) {
    MoveOffset(back);  // close enough: settle exactly
    return;
  }
  // Covers a share of the remaining way each frame, so it slows towards the end: a springRate of 8
  // over 0.05 s takes 0.4 of it, leaving 60 of 100. The cap at 1 stops a long frame from
  // overshooting.
  MoveOffset(back * std::min(1.0f, springRate * Time::UnscaledDeltaTime()));
}

void ScrollView::ResetPosition() {
  // Before Awake there is no home to return to, so the position is left as it is.
  if (!homeTaken_) return;
  GetTransform()->SetLocalPosition(home_);
  if (Panel* panel = GetPanel()) panel->clipOffset = {0, 0};
}

ScrollView* DragScrollView::View() const {
  for (Transform* node = GetTransform(); node != nullptr; node = node->Parent()) {
    if (auto* view = node->GetGameObject()->GetComponent<ScrollView>()) {
      // The search ends at the nearest view even when it is inactive or disabled: the drag is then
      // dropped, not passed to a view further up.
      return view->IsActiveAndEnabled() ? view : nullptr;
    }
  }
  return nullptr;
}

void DragScrollView::OnPointerDragStart() {
  if (ScrollView* view = View()) view->OnPointerDragStart();
}

void DragScrollView::OnPointerDrag(Vector2 delta) {
  if (ScrollView* view = View()) view->DragBy(delta);
}

void DragScrollView::OnPointerDragEnd() {
  if (ScrollView* view = View()) view->OnPointerDragEnd();
}

}  // namespace engine::ui
