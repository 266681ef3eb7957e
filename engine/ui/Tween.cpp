/*
 * Runs the tweens: a tween joins UiSystem when first enabled, and Advance moves its factor, the
 * place between 0 and 1 in the run. Evaluate bends that factor by the key frames or the method,
 * and the kind's Apply mixes `from` and `to` with the result and writes it to the transform,
 * widget or panel. The Begin functions reuse the object's tween of that type or add one, start it
 * from the object's current value and return it for further setup. A null object gives nullptr.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {
constexpr float kPi = 3.14159265358979323846f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
}  // namespace

// registered_ stays false in the copy too, so the copy adds itself to UiSystem when it is enabled.
Tweener::Tweener(const Tweener& other)
    : Behaviour(other),
      style(other.style),
      method(other.method),
      curve(other.curve),
      duration(other.duration),
      delay(other.delay),
      tweenGroup(other.tweenGroup),
      ignoreTimeScale(other.ignoreTimeScale) {}

void Tweener::OnEnable() {
  if (registered_) return;
  registered_ = true;
  UiSystem::Current().AddTween(this);
}

// The factor is kept, so a reversal half-way runs back from where it stands.
void Tweener::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = forward_ ? 0.0f : 1.0f;
  Sample(factor_, false);
}

float Tweener::Evaluate(float factor) const {
  float f = std::clamp(factor, 0.0f, 1.0f);
  if (!curve.empty()) {
    if (f <= curve.front().x) return curve.front().y;
    for (size_t i = 1; i < curve.size(); ++i) {
      const Vector2 a = curve[i - 1], b = curve[i];
      // The keys before b were passed, so a.x < f <= b.x: keys (0, 0) and (0.5, 1) give 0.5 at f =
      // 0.25.
      if (f <= b.x) {
        const float span = b.x - a.x;
        return span > 0 ? Lerp(a.y, b.y, (f - a.x) / span) : b.y;
      }
    }
    return curve.back().y;
  }
  switch (method) {
    case Method::Linear: return f;
    case Method::EaseIn: return 1.0f - std::sin(0.5f * kPi * (1.0f - f));
    case Method::EaseOut: return std::sin(0.5f * kPi * f);
    case Method::EaseInOut: return f - std::sin(f * 2.0f * kPi) / (2.0f * kPi);
  }
  return f;
}

void Tweener::Sample(float factor, bool finished) { Apply(Evaluate(factor), finished); }

void Tweener::Advance() {
  float dt = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // The frame's time beyond the delay counts for the run: 0.01 s left and a 0.03 s frame leave
    // dt = 0.02.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  // A zero duration crosses the whole range in one step.
  const float step = duration > 0 ? dt / duration : 1.0f;
  factor_ += forward_ ? step : -step;

  if (style == Style::Loop) {
    // Keeps the overshoot: 1.25 goes on at 0.25, and in reverse -0.25 goes on at 0.75.
    if (factor_ > 1) factor_ -= std::floor(factor_);
    if (factor_ < 0) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1) {
      // Mirrored at the end: 1.25 becomes 0.75 on the way back. The bound catches a step longer
      // than a whole run.
      factor_ = std::max(0.0f, 2.0f - factor_);
      forward_ = false;
    } else if (factor_ < 0) {
      factor_ = std::min(1.0f, -factor_);
      forward_ = true;
    }
  }
  const bool done = style == Style::Once && (forward_ ? factor_ >= 1 : factor_ <= 0);
  if (!done) {
    Sample(factor_, false);
    return;
  }
  factor_ = forward_ ? 1.0f : 0.0f;
  Sample(factor_, true);
  // Disabled before the callback, so that a Play made in it is not undone. Clearing started_ makes
  // the delay count again next time.
  SetEnabled(false);
  started_ = false;
  if (auto callback = onFinished) callback();  // a copy: it may set a new one
}

// ---- the kinds --------------------------------------------------------------------------------

Vector3 TweenPosition::Value() const {
  return worldSpace ? GetTransform()->Position() : GetTransform()->LocalPosition();
}

void TweenPosition::SetValue(Vector3 value) {
  if (worldSpace) {
    GetTransform()->SetPosition(value);
  } else {
    GetTransform()->SetLocalPosition(value);
  }
}

void TweenPosition::Apply(float value, bool) { SetValue(Lerp(from, to, value)); }

TweenPosition* TweenPosition::Begin(GameObject* object, float seconds, Vector3 to) {
  auto* tween = Prepare<TweenPosition>(object, seconds);
  if (tween == nullptr) return nullptr;
  // Value follows the tween's own worldSpace, which Prepare leaves as it was on a reused tween.
  tween->from = tween->Value();
  tween->to = to;
  return tween;
}

void TweenScale::Apply(float value, bool) {
  GetTransform()->SetLocalScale(Lerp(from, to, value));
}

TweenScale* TweenScale::Begin(GameObject* object, float seconds, Vector3 to) {
  // Needed besides the check in Prepare, because the transform is read before Launch is entered.
  if (object == nullptr) return nullptr;
  return Launch<TweenScale>(object, seconds, object->GetTransform()->LocalScale(), to);
}

void TweenRotation::Apply(float value, bool) {
  // Plain numbers per axis: from 350 to 10 the angle passes 180 instead of crossing 360.
  GetTransform()->SetLocalEulerAngles(Lerp(from, to, value));
}

TweenRotation* TweenRotation::Begin(GameObject* object, float seconds, Vector3 to) {
  if (object == nullptr) return nullptr;
  return Launch<TweenRotation>(object, seconds, object->GetTransform()->LocalEulerAngles(), to);
}

float TweenAlpha::Value() const {
  if (auto* widget = GetGameObject()->GetComponent<Widget>()) return widget->Alpha();
  if (auto* panel = GetGameObject()->GetComponent<Panel>()) return panel->alpha;
  return 1;
}

void TweenAlpha::SetValue(float alpha) {
  if (auto* widget = GetGameObject()->GetComponent<Widget>()) {
    widget->SetAlpha(alpha);
  } else if (auto* panel = GetGameObject()->GetComponent<Panel>()) {
    panel->alpha = alpha;
  }
}

void TweenAlpha::Apply(float value, bool) { SetValue(Lerp(from, to, value)); }

TweenAlpha* TweenAlpha::Begin(GameObject* object, float seconds, float to) {
  auto* tween = Prepare<TweenAlpha>(object, seconds);
  if (tween == nullptr) return nullptr;
  tween->from = tween->Value();
  tween->to = to;
  return tween;
}

void TweenColor::Apply(float value, bool) {
  if (auto* widget = GetGameObject()->GetComponent<Widget>()) {
    widget->color = {Lerp(from.r, to.r, value), Lerp(from.g, to.g, value),
                     Lerp(from.b, to.b, value), Lerp(from.a, to.a, value)};
  }
}

TweenColor* TweenColor::Begin(GameObject* object, float seconds, Color to) {
  if (object == nullptr) return nullptr;
  auto* widget = object->GetComponent<Widget>();
  // Without a widget Apply writes nothing, so the start colour has no effect then.
  return Launch<TweenColor>(object, seconds, widget != nullptr ? widget->color : Color{}, to);
}

}  // namespace engine::ui
