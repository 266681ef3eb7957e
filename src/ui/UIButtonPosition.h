#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerHandler.h"

// Moves a button's target to local positions as the pointer hovers, presses and releases it:
// toward `pressed` while pressed, `hover` while over, and back to its resting position. A release
// away from the button replays the alpha tween of its child "effect".
class UIButtonPosition : public engine::Behaviour, public engine::ui::PointerHandler {
 public:
  engine::Ref<engine::Transform> tweenTarget;  // itself when none
  engine::Vector3 hover{0, 38, 0};
  engine::Vector3 pressed{0, 38, 0};
  float duration = 0.1f;
  engine::Vector3 mScale;  // the target's resting local position
  bool mStarted = false;

  void OnPointerHover(bool isOver) override;
  void OnPointerPress(bool isPressed) override;
  void OnPointerSelect(bool isSelected) override;

 protected:
  void Start() override { FirstUse(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override { tweenTarget = map.Remap(tweenTarget); }

 private:
  void FirstUse();
  void MoveTo(engine::Vector3 position);
  bool PointerIsOver() const;
};
