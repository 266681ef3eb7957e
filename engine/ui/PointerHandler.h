#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Receives the pointer events of the input camera. A component of an object with a BoxCollider
// that also derives from this interface gets the events of its object; the input camera sends
// each event to the components of the hit object only, in component order.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerPress(bool pressed) { (void)pressed; }
  virtual void OnPointerClick() {}
  virtual void OnPointerHover(bool over) { (void)over; }
  // A press selected this object (true), or selected another one after it (false).
  virtual void OnPointerSelect(bool selected) { (void)selected; }
  virtual void OnPointerDragStart() {}
  // `delta` is in UI units of the root (screen pixels times the pixel size adjustment).
  virtual void OnPointerDrag(Vector2 delta) { (void)delta; }
  // While something is dragged the pointer entered (over) or left (out) this object.
  virtual void OnPointerDragOver(GameObject* dragged) { (void)dragged; }
  virtual void OnPointerDragOut(GameObject* dragged) { (void)dragged; }
  virtual void OnPointerDragEnd() {}
  virtual void OnPointerDrop(GameObject* dragged) { (void)dragged; }
  // Whether this handler does something with drags. A press moved past the drag threshold on an
  // object none of whose handlers takes drags drags the scroll view above it instead (a list
  // scrolls whatever button of it the finger started on).
  virtual bool TakesDrags() const { return false; }
};

}  // namespace engine::ui
