#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// A clipping container: it sits on an object with a clipping Panel and moves its content (the
// object itself) by drags, keeping the clip window where it is on screen. Drags reach it on its
// own collider, through a DragScrollView on the items inside, or from any item inside that takes
// no drags of its own (a press on a button of the list that moves past the drag threshold).
//
// With clipping on, the view is bounded by its content (the widgets below it): a drag past the
// content's end moves the view at `overscrollResistance` of the pointer's travel, and once the
// drag ends the view springs back so that the clip window lies on the content again. Content
// shorter than the window stays where the view started.
class ScrollView : public Behaviour, public PointerHandler {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  Movement movement = Movement::Vertical;
  float overscrollResistance = 0.35f;
  float springRate = 12;  // share of the way back per second (unscaled time)

  // Moves the content by a world-space delta along the allowed axes, unbounded.
  void Scroll(Vector2 worldDelta);
  // A drag's move: as Scroll, resisted past the content's end.
  void DragBy(Vector2 worldDelta);
  // Back to the position the view had when it woke, clip window included.
  void ResetPosition();
  Panel* GetPanel() const;
  // The clip offsets that keep the clip window on the content (the start always among them).
  // False when the view has no clipping panel: it is not bounded then.
  bool OffsetLimits(Vector2& low, Vector2& high) const;
  // Moves the view inside its limits at once.
  void RestrictWithinBounds();
  bool Dragging() const { return dragging_; }

  void OnPointerDragStart() override { dragging_ = true; }
  void OnPointerDrag(Vector2 delta) override { DragBy(delta); }
  void OnPointerDragEnd() override { dragging_ = false; }
  bool TakesDrags() const override { return true; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // Moves the content by a local delta, the clip window staying in place on screen.
  void MoveLocal(Vector2 local);
  // Moves the clip window over the content by `by` (the content the other way).
  void MoveOffset(Vector2 by);
  Vector2 Restricted(Vector2 offset, Vector2 low, Vector2 high) const;

  Vector3 home_;
  bool homeTaken_ = false;
  bool dragging_ = false;
};

// Forwards the drags on an item to the scroll view above it.
class DragScrollView : public Component, public PointerHandler {
 public:
  void OnPointerDragStart() override;
  void OnPointerDrag(Vector2 delta) override;
  void OnPointerDragEnd() override;
  bool TakesDrags() const override { return true; }

 private:
  ScrollView* View() const;
};

}  // namespace engine::ui
