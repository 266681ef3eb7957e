#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/ServiceFrame.h"

namespace sdk {

using StringMap = std::map<std::string, std::string>;

// The ad-mediation SDK: set-up, consent, and a rewarded-video placement that reloads itself.
// Its events may arrive on any thread.
class AdMediation {
 public:
  enum class Consent { Unknown, Personalized, Nonpersonalized };  // Unknown: not given yet
  enum class Location { Unknown = 0, InEu = 1, OutsideEu = 2 };

  struct InitListener {
    std::function<void()> onSuccess;
    std::function<void(const std::string& message)> onFail;
  };
  struct DownloadListener {
    std::function<void(const std::string& placement, const std::string& info, const std::string& file)> onStart,
        onPause, onFinish, onFail, onInstalled;
    std::function<void(const std::string& placement, const std::string& info, long long total, long long current,
                       const std::string& file, const std::string& app)>
        onUpdate;
  };
  // The auto-loading rewarded-video client's eight events; `info` is the callback information as
  // JSON text.
  struct RewardedHandlers {
    std::function<void(const std::string& placement)> onLoad;
    std::function<void(const std::string& placement, const std::string& code, const std::string& message)> onLoadFail;
    std::function<void(const std::string& placement, const std::string& info)> onStart;
    std::function<void(const std::string& placement, const std::string& info)> onEnd;
    std::function<void(const std::string& placement, const std::string& info, const std::string& message)> onFail;
    std::function<void(const std::string& placement, const std::string& info)> onClick;
    std::function<void(const std::string& placement, const std::string& info)> onReward;
    std::function<void(const std::string& placement, const std::string& info)> onClose;
  };

  virtual ~AdMediation() = default;

  virtual void SetChannel(const std::string& channel) = 0;
  virtual void SetSubChannel(const std::string& subChannel) = 0;
  virtual void SetCustomData(const StringMap& data) = 0;
  virtual void SetPlacementCustomData(const std::string& placement, const StringMap& data) = 0;
  virtual void SetDebugLog(bool on) = 0;
  virtual Consent GetConsent() = 0;
  virtual bool IsEuTraffic() = 0;
  virtual void GetUserLocation(std::function<void(Location)> answer) = 0;
  virtual void ShowConsentDialog() = 0;
  virtual void SetDownloadListener(DownloadListener listener) = 0;
  virtual void Init(const std::string& appId, const std::string& appKey, InitListener listener) = 0;

  // The handlers are added to those already there (like the SDK's events): the returned token
  // takes them away again.
  virtual int AddRewardedHandlers(RewardedHandlers handlers) = 0;
  virtual void RemoveRewardedHandlers(int token) = 0;
  // Starts (or restarts) loading each placement; a placement reloads itself after each show.
  virtual void AddAutoLoadPlacements(const std::vector<std::string>& placements) = 0;
  virtual void RemoveAutoLoadPlacement(const std::string& placement) = 0;
  virtual bool IsAutoReady(const std::string& placement) = 0;
  virtual void ShowAuto(const std::string& placement, const StringMap& extra) = 0;
  virtual void SetLocalExtra(const std::string& placement, const StringMap& extra) = 0;
  virtual void EntryScenario(const std::string& placement, const std::string& scenario) = 0;
  virtual std::string StatusText(const std::string& placement) = 0;

  // A simulated SDK's video is drawn by the game (a real SDK shows its own): the frames left of
  // the video playing now, -1 when none plays. SkipPlaying ends that video at once as skipped
  // (no reward, its close event). A real SDK plays nothing of this kind: -1 and nothing.
  virtual int PlayingFramesLeft() const { return -1; }
  virtual void SkipPlaying() {}
};

// A deterministic, frame-driven ad SDK (options "ad.*" of SimulatorOptions, read when it is
// made). Set-up answers one frame after Init. A registered placement is ready `readyFrames`
// frames after it was registered or its last video closed (never with the outcome "never");
// a shown video plays `watchFrames` frames and then, by the outcome, raises the reward event
// (once or twice, a frame apart; on a thread of its own when asked), the failure event, or
// nothing (skip), and closes. The location is answered one frame after the question.
class AdMediationSimulator : public AdMediation, public FrameClient {
 public:
  enum class Outcome { Reward, Skip, Fail, Never };
  struct Config {
    int readyFrames = 30;
    int watchFrames = 90;
    Outcome outcome = Outcome::Reward;
    int rewardEvents = 1;
    bool rewardThread = false;
    bool initFail = false;
    bool eu = false;
    Consent consent = Consent::Unknown;
    static Config FromOptions();
  };

  static std::shared_ptr<AdMediationSimulator> Make(Config config);

  void SetChannel(const std::string&) override {}
  void SetSubChannel(const std::string&) override {}
  void SetCustomData(const StringMap&) override {}
  void SetPlacementCustomData(const std::string&, const StringMap&) override {}
  void SetDebugLog(bool) override {}
  Consent GetConsent() override;
  bool IsEuTraffic() override;
  void GetUserLocation(std::function<void(Location)> answer) override;
  void ShowConsentDialog() override;
  void SetDownloadListener(DownloadListener) override {}
  void Init(const std::string& appId, const std::string& appKey, InitListener listener) override;
  int AddRewardedHandlers(RewardedHandlers handlers) override;
  void RemoveRewardedHandlers(int token) override;
  void AddAutoLoadPlacements(const std::vector<std::string>& placements) override;
  void RemoveAutoLoadPlacement(const std::string& placement) override;
  bool IsAutoReady(const std::string& placement) override;
  void ShowAuto(const std::string& placement, const StringMap& extra) override;
  void SetLocalExtra(const std::string&, const StringMap&) override {}
  void EntryScenario(const std::string&, const std::string&) override {}
  std::string StatusText(const std::string& placement) override;
  int PlayingFramesLeft() const override;
  void SkipPlaying() override;

  void OnServiceFrame() override;

  int ConsentDialogsShown() const { return consentDialogs_; }
  int InitCalls() const { return initCalls_; }
  int HandlerSets() const;

 private:
  explicit AdMediationSimulator(Config config) : config_(config) {}
  struct Placement {
    int framesToReady = 0;
    bool ready = false;
    int playing = -1;      // frames left of the shown video; -1 when none plays
    int rewardsLeft = 0;   // reward events still to raise, one a frame
  };
  std::vector<RewardedHandlers> HandlersCopy() const;
  void Raise(const std::function<void(const RewardedHandlers&)>& event) const;
  void RaiseReward(const std::string& id, Placement& placement);
  void Close(const std::string& id, Placement& placement);

  Config config_;
  bool inited_ = false;
  bool initPending_ = false;
  InitListener initListener_;
  std::vector<std::function<void(Location)>> locationQuestions_;
  std::map<std::string, Placement> placements_;
  mutable std::mutex handlersMutex_;
  std::map<int, RewardedHandlers> handlers_;
  int nextToken_ = 1;
  int consentDialogs_ = 0;
  int initCalls_ = 0;
};

// The process's ad SDK: the one set last, else a simulator made from the options.
AdMediation& GetAdMediation();
void SetAdMediation(std::shared_ptr<AdMediation> sdk);

}  // namespace sdk
