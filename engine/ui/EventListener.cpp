/*
 * Forwards each pointer event of an object to the std::function assigned for it, with the object
 * itself as the first argument; an event whose handler is empty is dropped.
 */
#include "engine/ui/EventListener.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

EventListener* EventListener::Get(GameObject* object) {
  if (object == nullptr) return nullptr;
  // Reuses the listener already there, so callers of Get on one object share its handlers, and a
  // later assignment to the same event replaces the earlier one.
  if (auto* listener = object->GetComponent<EventListener>()) return listener;
  return object->AddComponent<EventListener>();
}

// Each handler is copied before the call, so a handler may replace itself safely.
void EventListener::OnPointerClick() {
  if (auto h = onClick) h(GetGameObject());
}
void EventListener::OnPointerPress(bool pressed) {
  if (auto h = onPress) h(GetGameObject(), pressed);
}
void EventListener::OnPointerHover(bool over) {
  if (auto h = onHover) h(GetGameObject(), over);
}
void EventListener::OnPointerSelect(bool selected) {
  if (auto h = onSelect) h(GetGameObject(), selected);
}
void EventListener::OnPointerDragStart() {
  if (auto h = onDragStart) h(GetGameObject());
}
void EventListener::OnPointerDrag(Vector2 delta) {
  if (auto h = onDrag) h(GetGameObject(), delta);
}
void EventListener::OnPointerDragOver(GameObject* dragged) {
  // The first argument is the object under the pointer, the second the one being dragged.
  if (auto h = onDragOver) h(GetGameObject(), dragged);
}
void EventListener::OnPointerDragOut(GameObject* dragged) {
  if (auto h = onDragOut) h(GetGameObject(), dragged);
}
void EventListener::OnPointerDragEnd() {
  if (auto h = onDragEnd) h(GetGameObject());
}
void EventListener::OnPointerDrop(GameObject* dragged) {
  if (auto h = onDrop) h(GetGameObject(), dragged);
}

}  // namespace engine::ui
