/*
 * Turns pointer events into short position tweens on a target, which is the button itself unless
 * another is set. The first event or Start, whichever comes first, records the resting position
 * that later moves return to. Disabling puts the target back there at once.
 */
#include "ui/UIButtonPosition.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"

void UIButtonPosition::FirstUse() {
  // Stands before the guard, so it runs even when an event came ahead of Start. Hover and press
  // then share one position, whatever hover was set to.
  hover = pressed;
  if (mStarted) return;
  mStarted = true;
  if (!tweenTarget) tweenTarget = GetTransform();
  // Recorded once, before the first tween; reading it later could catch the target in mid-move and
  // shift its resting place.
  if (engine::Transform* target = tweenTarget.Get()) mScale = target->LocalPosition();
}

void UIButtonPosition::MoveTo(engine::Vector3 position) {
  engine::Transform* target = tweenTarget.Get();
  if (target == nullptr) return;
  if (auto* tween = engine::ui::TweenPosition::Begin(target->GetGameObject(), duration, position)) {
    tween->method = engine::ui::Tweener::Method::Linear;
  }
}

bool UIButtonPosition::PointerIsOver() const {
  if (engine::Engine::Current() == nullptr) return false;
  return engine::ui::UiSystem::Current().Hovered() == GetGameObject();
}

void UIButtonPosition::OnPointerHover(bool isOver) {
  if (!IsEnabled()) return;
  if (!mStarted) FirstUse();
  MoveTo(isOver ? hover : mScale);
}

void UIButtonPosition::OnPointerPress(bool isPressed) {
  if (!IsEnabled()) return;
  if (!mStarted) FirstUse();
  if (isPressed) {
    MoveTo(pressed);
    return;
  }
  // The pointer may have left while the button was held, so the release asks where it is now.
  const bool over = PointerIsOver();
  MoveTo(over ? hover : mScale);
  if (over) return;
  engine::GameObject* effect = GetGameObject()->FindChild("effect");
  if (effect == nullptr) return;
  effect->SetActive(true);
  if (auto* alpha = effect->GetComponent<engine::ui::TweenAlpha>()) {
    alpha->ResetToBeginning();
    alpha->PlayForward();
  }
}

void UIButtonPosition::OnPointerSelect(bool isSelected) {
  // Without a game controller, only a deselection acts (as a hover that ends).
  if (IsEnabled() && !isSelected) OnPointerHover(false);
}

void UIButtonPosition::OnEnable() {
  // Before the first use no resting position is known, so there is nothing to return to.
  if (mStarted) OnPointerHover(PointerIsOver());
}

void UIButtonPosition::OnDisable() {
  if (!mStarted) return;
  engine::Transform* target = tweenTarget.Get();
  if (target == nullptr) return;
  if (auto* tween = target->GetGameObject()->GetComponent<engine::ui::TweenPosition>()) {
    // Jumps to rest and stops the tween, so the target isn't left halfway while the button is
    // disabled.
    tween->SetValue(mScale);
    tween->SetEnabled(false);
  }
}
