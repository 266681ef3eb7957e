/*
 * Turns a value from 0 to 1 into the look of a foreground widget. Changes go through SetValue,
 * which clamps, redraws and then reports; Update calls it once a frame while the value is off its
 * target, so the steps on the way reach onChange too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprite.h"

namespace engine::ui {

Slider::Slider(const Slider& other)
    : Behaviour(other),
      foreground(other.foreground),
      AimValue(other.AimValue),
      AimSpeed(other.AimSpeed),
      value_(other.value_),
      fullWidth_(other.fullWidth_) {}

void Slider::OnCloned(const CloneMap& map) { foreground = map.Remap(foreground); }

void Slider::SetValue(float value) {
  // std::clamp would let NaN through, and no comparison in Update would then move the value off
  // it.
  if (std::isnan(value)) return;
  value = std::clamp(value, 0.0f, 1.0f);
  const bool changed = value != value_;
  value_ = value;
  ApplyForeground();
  if (!changed) return;
  if (auto callback = onChange) callback(value_);  // a copy: it may replace itself
}

void Slider::Awake() { ApplyForeground(); }

void Slider::ApplyForeground() {
  Widget* bar = foreground.Get();
  if (bar == nullptr) return;
  if (auto* sprite = dynamic_cast<Sprite*>(bar); sprite != nullptr && sprite->type == Sprite::Type::Filled) {
    sprite->fillAmount = value_;
    return;
  }
  // Taken before the first resize, since afterwards the width is already scaled: 200 at value 0.25
  // becomes 50, and 0.5 must then give 100, not 25.
  if (fullWidth_ < 0) fullWidth_ = bar->width;
  bar->width = static_cast<int>(std::lround(static_cast<float>(fullWidth_) * value_));
}

void Slider::Update() {
  if (AimValue <= 0) return;
  if (AimValue > 1) AimValue = 1;
  const float value = value_;
  if (value < AimValue) {
    if (value + AimSpeed >= AimValue) {
      SetValue(AimValue);
      AimValue = -1;
    } else {
      SetValue(value + AimSpeed);
    }
  } else if (value > AimValue) {
    if (value - AimSpeed <= AimValue) {
      SetValue(AimValue);
      AimValue = -1;
    } else {
      SetValue(value - AimSpeed);
    }
  }
}

}  // namespace engine::ui
