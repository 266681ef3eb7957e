#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// A clipping container: it sits on an object with a clipping Panel and moves its content (the
// object itself) by drags, keeping the clip window where it is on screen. Drags reach it on its
// own collider or through a DragScrollView on the items inside.
class ScrollView : public Behaviour, public PointerHandler {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  Movement movement = Movement::Vertical;

  // Moves the content by a world-space delta along the allowed axes.
  void Scroll(Vector2 worldDelta);
  // Back to the position the view had when it woke, clip window included.
  void ResetPosition();
  Panel* GetPanel() const;

  void OnPointerDrag(Vector2 delta) override { Scroll(delta); }

 protected:
  void Awake() override;

 private:
  Vector3 home_;
  bool homeTaken_ = false;
};

// Forwards the drags on an item to the scroll view above it.
class DragScrollView : public Component, public PointerHandler {
 public:
  void OnPointerDrag(Vector2 delta) override;
};

}  // namespace engine::ui
