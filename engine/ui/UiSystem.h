#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Button;
class PointerHandler;
class Tweener;
class UiRoot;

// The widget toolkit's part of one engine's frame: the input camera, which dispatches queued
// pointer events at the input step (hit test, press, release, click, hover, drag), and the tween
// pass at the waits step. One per engine, made on first use.
//
// Hit testing: every active object with an enabled BoxCollider that contains the pointer, and
// whose clipping panels above it contain it too, is a candidate; the topmost wins, ordered by its
// panel's sorting order, then the panel's depth, then the widget depth (its own widget's, else
// the lowest of the enabled widgets below it, else 0); on a tie the one met later in hierarchy
// order (drawn later) wins. A picture (sprite or texture) of unrelated panels (neither inside the
// other: another screen) drawn above the winner at that point covers it: the press lands on that
// picture, as the player sees it, and reaches no collider. Off the screen nothing is hit. One
// pointer; positions are screen pixels, origin bottom-left.
class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;
  static UiSystem& For(Engine& engine);
  static UiSystem& Current();

  // ---- input camera ----
  enum class PointerKind { Down, Move, Up };
  void QueuePointer(PointerKind kind, Vector2 pixels);
  // The topmost object under a screen pixel; objects inside `ignore`'s subtree are seen through.
  GameObject* HitTest(Vector2 pixels, const GameObject* ignore = nullptr) const;
  Vector3 ScreenToWorld(Vector2 pixels) const;
  Vector2 WorldToScreen(Vector3 world) const;

  GameObject* Hovered() const { return hovered_.Get(); }
  GameObject* Pressed() const { return pressed_.Get(); }
  GameObject* Dragged() const { return dragging_ ? pressed_.Get() : nullptr; }
  // While dragging: what the drag moves (the pressed object, or the scroll view it lies in).
  GameObject* DragTarget() const { return dragging_ ? dragTarget_.Get() : nullptr; }
  // While dragging: the object under the pointer, seen through the dragged object.
  GameObject* DragSurface() const { return surface_.Get(); }
  // The object of the last press (none when the press hit nothing).
  GameObject* Selected() const { return selected_.Get(); }
  // Whether the selected object is an interface widget: it exists and is not the UI root.
  bool IsUISelected() const { return uiSelected_; }
  Vector2 PointerPosition() const { return pointer_; }
  // Pixels the pointer must travel while pressed before a drag starts.
  float dragThreshold = 5;
  // Press listeners: each is called with the press position in pixels at every press (a tap
  // effect hooks in here), in the order they were added, before the pressed object hears of it.
  // AddPressListener answers the id RemovePressListener takes.
  int AddPressListener(std::function<void(Vector2 pixels)> listener) { return pressListeners_.Add(std::move(listener)); }
  bool RemovePressListener(int id) { return pressListeners_.Remove(id); }

  // The button whose click handlers are running, if any (the "other button" rule).
  Button* ClickingButton() const;
  void SetClickingButton(Button* button);

  // ---- tweens ----
  void AddTween(Tweener* tween);
  size_t RunningTweenCount() const;

  // ---- roots ----
  void AddRoot(UiRoot* root);
  UiRoot* Root() const;

  void OnInput() override;
  void OnWaits() override;

 private:
  struct PointerEvent {
    PointerKind kind;
    Vector2 pixels;
  };
  void Down(Vector2 pixels);
  void Move(Vector2 pixels);
  void Up(Vector2 pixels);
  void SetHover(GameObject* object);
  // Sends `call` to every pointer handler of `target`; exceptions are logged.
  static void Send(GameObject* target, const std::function<void(PointerHandler&)>& call);
  Vector2 ToUnits(Vector2 pixelDelta) const;

  Engine* engine_ = nullptr;
  std::vector<PointerEvent> queue_;
  Vector2 pointer_;
  Vector2 pressAt_;
  bool down_ = false;
  bool dragging_ = false;
  Ref<GameObject> pressed_;
  Ref<GameObject> hovered_;
  Ref<GameObject> selected_;
  Ref<GameObject> surface_;
  Ref<GameObject> dragTarget_;  // what the drag moves: the pressed object, or the list it is in
  bool uiSelected_ = false;
  Ref<Button> clicking_;
  std::vector<Ref<Tweener>> tweens_;
  std::vector<Ref<UiRoot>> roots_;
  Listeners<Vector2> pressListeners_;
};

}  // namespace engine::ui
