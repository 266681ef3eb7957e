#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The one entry of rewarded videos: ShowAd takes the reward as an action, which runs on the main
// thread once the ad service reports that the video earned its reward, after one analytics event.
// A component on "AppMain", made on first use by Instance(); it lives for the whole run.
class AdManager : public engine::Behaviour {
 public:
  // The component, set when it wakes.
  static inline engine::Ref<AdManager> instance;
  // The known component, else the one on "AppMain", else a new one added there; nullptr (logged)
  // without an "AppMain".
  static AdManager* Instance();

  // Stores `back` as the pending reward action, replacing an earlier one, and asks the
  // ad-mediation component to show a video. True when a video was ready and its show was asked
  // for; false when none was ready, or while no ad-mediation component exists (the action stays
  // pending and runs only if a later reward arrives). A false answer is told to the player by a
  // red toast: the video is still loading, or the video service is off.
  bool ShowAd(std::function<void()> back);
  // The reward: takes the pending action out, reports it (AnalyticsBridge::AddAD with "") and runs
  // it. Nothing, and no report, without a pending action, so a reward reported twice for one
  // video grants once. Main thread only.
  void ShowAdBack();
  bool HasPendingAction() const { return static_cast<bool>(backaction); }

 protected:
  void Awake() override;

 private:
  std::function<void()> backaction;
};
