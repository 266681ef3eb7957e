#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/UIScreen.h"

namespace engine::ui {
class Label;
}

// The revive offer (EUILogicType 49), opened by the controller after the first defeat of a run
// outside the trial: within a six-second countdown (real seconds: the offer runs at time scale
// 1) the party revives for a rewarded video (30 % of its hit points) or for 30 diamonds (full),
// or the player gives up and the result screen follows. The battle waits in its End state.
class FuhuoUI : public UIScreen<FuhuoUI, EUILogicType::FuhuoUI> {
 public:
  static constexpr std::string_view kPanel = "info";
  static constexpr std::string_view kVideo = "info/Button";
  static constexpr std::string_view kDiamonds = "info/Button1";
  static constexpr std::string_view kGiveUp = "B/info/Sprite2/Button";
  static constexpr std::string_view kCount = "info/count";
  static constexpr std::array kWidgets = {kPanel, kVideo, kDiamonds, kGiveUp, kCount};

  static constexpr float kSeconds = 6.0f;
  static constexpr int kDiamondPrice = 30;

  // The countdown label's text for the seconds left: the whole seconds, 5 down to 0.
  static std::string CountText(float secondsLeft);

  float ctime = kSeconds;
  engine::Ref<engine::ui::Label> countdown;
  // The countdown is stopped: a video is showing, or the offer is closing.
  bool pause = false;

  void Awake(UIBehaviourBase* ui) override;
  // The countdown, once per frame; at 0 the offer closes and the result screen follows 0.2 s
  // later.
  void Update();
  // Revive for a video: when a video is shown the countdown stops for good.
  void movie(engine::GameObject* button);
  // The video's reward for the offer it was asked for: the party revives at 30 % and the round
  // starts again 1 s later at the chosen speed. A reward that arrives once that offer is closed
  // (the player gave up or revived for diamonds), or once the battle no longer waits, is ignored.
  void MovieBack(int offer);
  // Revive for diamonds: a red toast below 30, else 30 spent and the party back at full.
  void qiYue(engine::GameObject* button);
  // Give up: the offer closes and the result screen opens 0.2 s later.
  void Jiesuan(engine::GameObject* button);
  // The panel shrinks and the screen closes 0.15 s later; the countdown stops.
  void Close(engine::GameObject* button);

  // The serial of the offer now open (each set-up starts a new one).
  int Offer() const { return offer_; }
  bool Closing() const { return closing_; }

 private:
  void Revive(float pct);
  int offer_ = 0;
  bool closing_ = false;
};
