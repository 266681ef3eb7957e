#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Drives the input camera as a player's finger would, for tests and scripted play: each gesture
// queues pointer events at an object's place on screen and runs frames through `step`.
class InputDriver {
 public:
  explicit InputDriver(std::function<void()> step) : step_(std::move(step)) {}

  // The screen pixel of an object's collider centre (its position when it has no collider).
  static Vector2 ScreenPointOf(const GameObject& object);
  // The screen pixel of a point `offset` local units away from the object's collider centre.
  static Vector2 ScreenPointOf(const GameObject& object, Vector2 offset);
  // Whether a press at the object's point reaches the object (or something inside it).
  static bool Reaches(const GameObject& object);
  // Why a press at the object's point does not reach it, as a player would see it: off the
  // screen, nothing there answers, or what covers it; "" when it does reach it.
  static std::string Unreachable(const GameObject& object);
  static std::string Unreachable(const GameObject& object, Vector2 pixels);
  // "path: reason" for every enabled button below `screen` that a tap at its centre does not
  // reach; a button scrolled out of its list's window is left out (scrolling shows it).
  static std::vector<std::string> UnreachableButtons(const GameObject& screen);

  // Press and release at the object in one frame. False (and nothing sent) without an object;
  // otherwise whether the press reached it.
  bool Tap(GameObject* object);
  bool TapAt(Vector2 pixels);
  // Press at the object and run a frame; Release lifts the pointer where it is.
  bool Press(GameObject* object);
  void Release();
  // Press at `from`, move to `to` in `moves` frames, release there.
  bool Drag(GameObject* from, GameObject* to, int moves = 4);

  // A label's text, else an input field's value; "" for none.
  static std::string TextOf(const GameObject* object);
  // The subtree as lines: name, active flag, local position, text, sprite or texture names.
  static std::string Dump(const GameObject& object);

 private:
  std::function<void()> step_;
};

}  // namespace engine::ui
