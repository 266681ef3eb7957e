#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A bar showing a value from 0 to 1 through its foreground widget (a filled sprite's fill, else
// the foreground's width as a part of its full width). A target AimValue above 0 makes the value
// step toward it by AimSpeed every frame (not every second) and snap onto it; AimValue then
// reads -1 again.
class Slider : public Behaviour {
 public:
  Slider() = default;
  Slider(const Slider& other);  // not the callback

  Ref<Widget> foreground;
  float AimValue = -1;
  float AimSpeed = 0.02f;
  std::function<void(float value)> onChange;

  float Value() const { return value_; }
  void SetValue(float value);  // clamped to 0..1

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void ApplyForeground();
  float value_ = 1;
  int fullWidth_ = -1;  // the foreground's width at value 1, taken on first use
};

}  // namespace engine::ui
