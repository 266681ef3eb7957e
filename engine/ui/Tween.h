#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

class UiSystem;

// A value animated from `from` to `to` over `duration` seconds after `delay`. Tweens advance in
// the engine's waits step while enabled: playing is being enabled, and a finished Once tween
// disables itself and then runs onFinished. With ignoreTimeScale (the default) they run on real
// time, so a screen can fade in while the game is paused.
class Tweener : public Behaviour {
 public:
  enum class Style { Once, Loop, PingPong };
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut };

  Tweener() = default;
  Tweener(const Tweener& other);  // not the callback, not the progress

  Style style = Style::Once;
  Method method = Method::Linear;
  // Key frames (time, value) over 0..1, joined by straight lines; when given they replace the
  // method's curve.
  std::vector<Vector2> curve;
  float duration = 1;
  float delay = 0;
  int tweenGroup = 0;
  bool ignoreTimeScale = true;
  std::function<void()> onFinished;

  float Factor() const { return factor_; }
  bool IsForward() const { return forward_; }
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction (the delay counts again), applied at once.
  void ResetToBeginning();
  // Applies the value at `factor` (0..1 of the curve input).
  void Sample(float factor, bool finished);
  float Evaluate(float factor) const;

  // The tween of type T in `group` on an object; nullptr when none.
  template <class T>
  static T* Find(const GameObject* object, int group) {
    if (object == nullptr) return nullptr;
    for (T* tween : object->GetComponents<T>()) {
      if (tween->tweenGroup == group) return tween;
    }
    return nullptr;
  }

 protected:
  friend class UiSystem;
  virtual void Apply(float value, bool finished) = 0;
  void OnEnable() override;
  // Gets or adds the T of an object and starts it from the beginning over `seconds`.
  template <class T>
  static T* Prepare(GameObject* object, float seconds) {
    if (object == nullptr) return nullptr;
    T* tween = object->GetComponent<T>();
    if (tween == nullptr) tween = object->AddComponent<T>();
    tween->style = Style::Once;
    tween->duration = seconds;
    tween->delay = 0;
    tween->started_ = false;
    tween->factor_ = 0;
    tween->forward_ = true;
    tween->SetEnabled(true);
    return tween;
  }
  // Prepare, then run from `from` to `to`.
  template <class T, class V>
  static T* Launch(GameObject* object, float seconds, V from, V to) {
    T* tween = Prepare<T>(object, seconds);
    if (tween == nullptr) return nullptr;
    tween->from = from;
    tween->to = to;
    return tween;
  }

 private:
  void Advance();  // one frame of the waits step
  float factor_ = 0;
  float delayLeft_ = 0;
  bool forward_ = true;
  bool started_ = false;
  bool registered_ = false;
};

// Local position (or world position with worldSpace).
class TweenPosition : public Tweener {
 public:
  Vector3 from, to;
  bool worldSpace = false;
  Vector3 Value() const;
  void SetValue(Vector3 value);
  static TweenPosition* Begin(GameObject* object, float seconds, Vector3 to);

 protected:
  void Apply(float value, bool finished) override;
};

class TweenScale : public Tweener {
 public:
  Vector3 from = Vector3::One(), to = Vector3::One();
  static TweenScale* Begin(GameObject* object, float seconds, Vector3 to);

 protected:
  void Apply(float value, bool finished) override;
};

// Local Euler angles, each axis on its own.
class TweenRotation : public Tweener {
 public:
  Vector3 from, to;
  static TweenRotation* Begin(GameObject* object, float seconds, Vector3 to);

 protected:
  void Apply(float value, bool finished) override;
};

// The alpha of the widget on the object, else of its panel.
class TweenAlpha : public Tweener {
 public:
  float from = 1, to = 1;
  float Value() const;
  void SetValue(float alpha);
  static TweenAlpha* Begin(GameObject* object, float seconds, float to);

 protected:
  void Apply(float value, bool finished) override;
};

// The colour of the widget on the object.
class TweenColor : public Tweener {
 public:
  Color from, to;
  static TweenColor* Begin(GameObject* object, float seconds, Color to);

 protected:
  void Apply(float value, bool finished) override;
};

}  // namespace engine::ui
