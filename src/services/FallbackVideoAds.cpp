/*
 * Shows the one placement of the engine's video service and turns its numeric result into a reward
 * or a toast. A finished video ends in AdManager::ShowAdBack, so it pays whatever action is
 * pending there and nothing if there is none.
 */
#include "services/FallbackVideoAds.h"

#include "core/ServiceSettings.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "sdk/VideoService.h"
#include "services/AdManager.h"
#include "services/ServiceSdk.h"
#include "ui/PopWordUI.h"

void FallbackVideoAds::Start() {
  const std::string key = GameData::bPay ? "video.gameIdPaid" : "video.gameId";
  Instance = this;
  ServiceSdk::PrepareSimulators();
  on_ = ServiceSdk::HaveSettings("FallbackVideoAds", {key}, "the engine's video service");
  if (!on_) return;
  gameId = ServiceSettings::Get(key);
  sdk::GetVideoService().Initialize(gameId, false);
}

bool FallbackVideoAds::ShowVideoADS() {
  if (!on_ || !sdk::GetVideoService().IsReady(kPlacement)) return false;
  // The callback holds a Ref instead of the bare pointer and acts only if Get() still finds the
  // component when the result comes.
  engine::Ref<FallbackVideoAds> self(this);
  sdk::GetVideoService().Show(kPlacement, [self](int result) {
    if (FallbackVideoAds* ads = self.Get()) ads->HandleShowResult(result);
  });
  return true;
}

void FallbackVideoAds::HandleShowResult(int result) {
  switch (result) {
    case 2:
      engine::Log::Info("The ad was successfully shown.");
      if (AdManager* ads = AdManager::Instance()) ads->ShowAdBack();
      break;
    case 1:
      engine::Log::Info("The ad was skipped before reaching the end.");
      PopWordUI::Instance().Pop("跳过广告", 1, 0, 0, 1);
      break;
    case 0:
      engine::Log::Error("The ad failed to be shown.");
      PopWordUI::Instance().Pop("播放失败", 1, 0, 0, 1);
      break;
    default:
      break;
  }
}
