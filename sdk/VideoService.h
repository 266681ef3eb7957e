#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ServiceFrame.h"

namespace sdk {

// The engine's own rewarded-video service: set-up with a game id, a ready query and a show whose
// result comes back once (Failed 0, Skipped 1, Finished 2) on the main thread.
class VideoService {
 public:
  enum Result { Failed = 0, Skipped = 1, Finished = 2 };
  virtual ~VideoService() = default;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) = 0;
  virtual void Show(const std::string& placement, std::function<void(int result)> onResult) = 0;
};

// Deterministic and frame-driven (options "video.*"): after Initialize every placement is ready
// `readyFrames` frames later; a show plays `watchFrames` frames and then reports its result
// through the main-thread queue; the placement loads again afterwards.
class VideoServiceSimulator : public VideoService, public FrameClient {
 public:
  struct Config {
    int readyFrames = 30;
    int watchFrames = 90;
    int result = Finished;
    static Config FromOptions();
  };
  static std::shared_ptr<VideoServiceSimulator> Make(Config config);

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placement) override;
  void Show(const std::string& placement, std::function<void(int result)> onResult) override;
  void OnServiceFrame() override;

 private:
  explicit VideoServiceSimulator(Config config) : config_(config) {}
  Config config_;
  bool initialized_ = false;
  int framesToReady_ = -1;  // -1: not loading
  bool ready_ = false;
  int playing_ = -1;
  std::function<void(int)> onResult_;
};

// For tests: records the calls, answers ready as told, and reports a result when asked.
class RecordingVideoService : public VideoService {
 public:
  bool ready = false;
  std::string gameId;
  bool testMode = true;
  int initializeCalls = 0;
  int showCalls = 0;
  std::function<void(int)> pending;

  void Initialize(const std::string& id, bool test) override {
    ++initializeCalls;
    gameId = id;
    testMode = test;
  }
  bool IsReady(const std::string&) override { return ready; }
  void Show(const std::string&, std::function<void(int)> onResult) override {
    ++showCalls;
    pending = std::move(onResult);
  }
  void Report(int result) {
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(result);
  }
};

VideoService& GetVideoService();
void SetVideoService(std::shared_ptr<VideoService> service);

}  // namespace sdk
