#pragma once

#include "ui/UIScreen.h"

class Timer;

// The full-screen fade (EUILogicType 9, tip layer): the cover fades in over 0.4 s, its picture
// "Sprite" fades out over the last 0.4 s of showTime, and the layer removes itself after showTime.
class ChangeDayEffectUI : public UIScreen<ChangeDayEffectUI, EUILogicType::ChangeDayEffectUI> {
 public:
  // The picture that fades out at the end.
  static constexpr std::string_view kPicture = "Sprite";
  static constexpr std::array kWidgets = {kPicture};

  // The total length of the next fade, in seconds.
  float showTime = 1.0f;

  static constexpr float kFadeSeconds = 0.4f;

  // The base's Open() stays callable beside this one.
  using UILogicBase::Open;
  void Open(float seconds);
  void Awake(UIBehaviourBase* ui) override;

 private:
  void OnShowEnd(Timer* timer);
  std::string closingName_;
};
