#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// A widget the player drags: it follows the pointer, and after every move it reports the object
// under the pointer (seen through itself) to OnDragDropMove. On release it goes back under the
// parent it was dragged from, keeping its place on screen, and OnDragDropRelease gets the
// object under the pointer. Subclasses override the three hooks and call the base first.
class DragDropItem : public Behaviour, public PointerHandler {
 public:
  bool IsDragging() const { return dragging_; }

  void OnPointerDragStart() override;
  void OnPointerDrag(Vector2 delta) override;
  void OnPointerDragEnd() override;
  bool TakesDrags() const override { return true; }

 protected:
  virtual void OnDragDropStart() {}
  virtual void OnDragDropMove(GameObject* surface) { (void)surface; }
  virtual void OnDragDropRelease(GameObject* surface);

 private:
  GameObject* Surface() const;
  Ref<GameObject> parent_;
  bool dragging_ = false;
};

}  // namespace engine::ui
