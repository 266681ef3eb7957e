#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The simulated rewarded video as the player sees it (EUILogicType 61, tip layer, above every
// screen): a full-screen overlay with the seconds left and a skip button, opened by the ad
// mediation when the simulated SDK starts a video (a real SDK shows its own). It closes when the
// video has played (the reward, or nothing, follows as the simulator's settings say); skip ends
// the video at once without a reward and says so in a red toast. The backdrop takes every tap.
class AdVideoUI : public UIScreen<AdVideoUI, EUILogicType::AdVideoUI> {
 public:
  static constexpr std::string_view kBackdrop = "bg";
  static constexpr std::string_view kTitle = "info/title";
  static constexpr std::string_view kSeconds = "info/time";
  static constexpr std::string_view kSkip = "info/skip/Button";
  static constexpr std::string_view kSkipLabel = "info/skip/Button/Label";
  static constexpr std::array kWidgets = {kBackdrop, kTitle, kSeconds, kSkip, kSkipLabel};

  // The game's frames a second: the simulator counts its video in frames.
  static constexpr int kFramesPerSecond = 30;
  // The seconds shown for `framesLeft` frames still to play (rounded up, at least 1 while any
  // frame is left; 0 when none plays).
  static int SecondsLeft(int framesLeft);

  void Awake(UIBehaviourBase* ui) override;
  // Each frame: the seconds left; the overlay closes once no video plays.
  void Tick();
  void Skip(engine::GameObject* button);
  void CloseUI() override;

 private:
  bool closing_ = false;
};
