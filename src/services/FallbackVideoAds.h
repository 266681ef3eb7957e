#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// A second rewarded-video provider on the engine's own video service: at its first frame it sets
// the service up with the game id of the build ("video.gameId", or "video.gameIdPaid" in the paid
// variant; missing: the service is off and never has a video). No flow of the game shows it.
class FallbackVideoAds : public engine::Behaviour {
 public:
  static inline engine::Ref<FallbackVideoAds> Instance;
  static constexpr const char* kPlacement = "rewardedVideo";

  std::string gameId;

  // False when the placement "rewardedVideo" is not ready; otherwise shows it with
  // HandleShowResult as its result callback and returns true.
  bool ShowVideoADS();
  // 2 finished: the pending reward (AdManager::ShowAdBack); 1 skipped: red toast "跳过广告";
  // 0 failed: red toast "播放失败"; any other value: nothing.
  void HandleShowResult(int result);

 protected:
  void Start() override;

 private:
  bool on_ = false;
};
