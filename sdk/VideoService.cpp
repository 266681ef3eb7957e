/*
 * Simulates a video that loads, plays and loads again, driven by frame countdowns. Initialize
 * starts the load, Show turns a ready video into a playing one, and OnServiceFrame advances
 * whichever countdown is running. Results are posted to the main-thread queue, so onResult never
 * runs inside Show itself.
 */
#include "sdk/VideoService.h"

#include "sdk/CurrentInstance.h"
#include "sdk/SimulatorOptions.h"

namespace sdk {

VideoServiceSimulator::Config VideoServiceSimulator::Config::FromOptions() {
  Config config;
  config.readyFrames = static_cast<int>(SimulatorOptions::GetInt("video.readyFrames", config.readyFrames));
  config.watchFrames = static_cast<int>(SimulatorOptions::GetInt("video.watchFrames", config.watchFrames));
  config.result = static_cast<int>(SimulatorOptions::GetInt("video.result", config.result));
  if (config.readyFrames < 0) config.readyFrames = 0;
  if (config.watchFrames < 0) config.watchFrames = 0;
  return config;
}

std::shared_ptr<VideoServiceSimulator> VideoServiceSimulator::Make(Config config) {
  std::shared_ptr<VideoServiceSimulator> simulator(new VideoServiceSimulator(config));
  AddFrameClient(simulator);
  return simulator;
}

void VideoServiceSimulator::Initialize(const std::string& gameId, bool testMode) {
  (void)gameId;
  (void)testMode;
  // A repeated call must not restart the load or disturb a running video.
  if (initialized_) return;
  initialized_ = true;
  framesToReady_ = config_.readyFrames;
}

bool VideoServiceSimulator::IsReady(const std::string& placement) {
  (void)placement;
  return ready_;
}

void VideoServiceSimulator::Show(const std::string& placement, std::function<void(int)> onResult) {
  if (!IsReady(placement)) {
    // Also the path for a Show during a running video, as ready_ is false then; that video's
    // callback stays in place.
    if (onResult) PostToMainThread([onResult] { onResult(Failed); });
    return;
  }
  ready_ = false;
  playing_ = config_.watchFrames;
  onResult_ = std::move(onResult);
}

void VideoServiceSimulator::OnServiceFrame() {
  // With watchFrames 2 the first pass leaves 1 and returns, and the second reaches 0 and reports.
  // A show of 0 frames skips the decrement and reports on the next pass.
  if (playing_ > 0 && --playing_ > 0) return;
  if (playing_ == 0) {
    playing_ = -1;
    if (onResult_) PostToMainThread([callback = std::move(onResult_), result = config_.result] { callback(result); });
    // A moved-from std::function is in an unspecified state, so it is cleared explicitly.
    onResult_ = nullptr;
    framesToReady_ = config_.readyFrames;
    return;
  }
  if (framesToReady_ < 0 || ready_) return;
  if (framesToReady_ > 0) --framesToReady_;
  if (framesToReady_ == 0) {
    ready_ = true;
    framesToReady_ = -1;
  }
}

namespace {
CurrentInstance<VideoService>& TheCurrent() {
  static CurrentInstance<VideoService> current;
  return current;
}
}  // namespace

VideoService& GetVideoService() {
  return TheCurrent().Get([]() -> std::shared_ptr<VideoService> {
    return VideoServiceSimulator::Make(VideoServiceSimulator::Config::FromOptions());
  });
}

void SetVideoService(std::shared_ptr<VideoService> value) { TheCurrent().Set(std::move(value)); }

}  // namespace sdk
