#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// The per-object receiver of pointer events for code: one handler per event, replaced (never
// added to) by assignment. Handlers get the object they are bound to. Copies of an object start
// without handlers.
class EventListener : public Component, public PointerHandler {
 public:
  EventListener() = default;
  EventListener(const EventListener& other) : Component(other) {}

  using ObjectHandler = std::function<void(GameObject*)>;
  using FlagHandler = std::function<void(GameObject*, bool)>;
  ObjectHandler onClick;
  FlagHandler onPress;
  FlagHandler onHover;
  FlagHandler onSelect;
  ObjectHandler onDragStart;
  std::function<void(GameObject*, Vector2 delta)> onDrag;
  std::function<void(GameObject*, GameObject* dragged)> onDragOver;
  std::function<void(GameObject*, GameObject* dragged)> onDragOut;
  ObjectHandler onDragEnd;
  std::function<void(GameObject*, GameObject* dragged)> onDrop;

  // The listener of an object, added when missing; nullptr for no object.
  static EventListener* Get(GameObject* object);

  void OnPointerClick() override;
  void OnPointerPress(bool pressed) override;
  void OnPointerHover(bool over) override;
  void OnPointerSelect(bool selected) override;
  void OnPointerDragStart() override;
  void OnPointerDrag(Vector2 delta) override;
  void OnPointerDragOver(GameObject* dragged) override;
  void OnPointerDragOut(GameObject* dragged) override;
  void OnPointerDragEnd() override;
  bool TakesDrags() const override { return onDragStart || onDrag || onDragEnd; }
  void OnPointerDrop(GameObject* dragged) override;
};

}  // namespace engine::ui
