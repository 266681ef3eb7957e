#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// A tappable widget with its own click handlers, an integer tag and a click sound.
// A click less than 0.3 s of game time after the button's last click stamp is ignored; every
// other click is stamped, and when the button is enabled and no other button's click is being
// handled, its handlers run and then AudioName plays at volume 0.5 and pitch 1. An EventListener
// on the same object receives the same click without this guard.
class Button : public Behaviour, public PointerHandler {
 public:
  Button() = default;
  Button(const Button& other);  // not the handlers

  static constexpr float kClickGuard = 0.3f;
  static constexpr float kVolume = 0.5f;
  static constexpr float kPitch = 1.0f;

  bool isEnabled = true;
  int ButtonDataID = 0;
  std::string AudioName = "ui_dianji_soundpkg";
  float clickTime = 0;  // game time of the last click stamp
  std::vector<std::function<void()>> onClick;

  // Sets isEnabled and the object's collider with it (a disabled button lets taps through).
  void SetButtonEnabled(bool enabled);
  bool HasClickStamp() const { return stamped_; }
  // Delivers one click as the input camera would.
  void Click();

  void OnPointerClick() override { Click(); }

 private:
  bool stamped_ = false;
};

}  // namespace engine::ui
