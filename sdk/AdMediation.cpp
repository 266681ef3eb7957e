/*
 * Simulates a rewarded-ad service whose time is counted in frames. Init, location questions and
 * placements are only recorded when called; OnServiceFrame later answers them and moves each
 * placement from loading to ready. ShowAuto starts playback at once, and later frames bring the
 * end, the reward and the close, after which loading starts over. Events go to a copy of the
 * registered handler sets, taken under a mutex that does not cover the placements. The accessors
 * at the end hold the instance the program uses, with a simulator built from options as the
 * default.
 */
#include "sdk/AdMediation.h"

#include <algorithm>
#include <thread>

#include "sdk/CurrentInstance.h"
#include "sdk/SimulatorOptions.h"

namespace sdk {

namespace {
const std::string kInfo = R"({"network":"simulator"})";
}  // namespace

AdMediationSimulator::Config AdMediationSimulator::Config::FromOptions() {
  Config config;
  config.readyFrames = static_cast<int>(SimulatorOptions::GetInt("ad.readyFrames", config.readyFrames));
  config.watchFrames = static_cast<int>(SimulatorOptions::GetInt("ad.watchFrames", config.watchFrames));
  const std::string outcome = SimulatorOptions::Get("ad.outcome");
  // Text that matches none of the three leaves the default outcome in place.
  if (outcome == "skip") config.outcome = Outcome::Skip;
  if (outcome == "fail") config.outcome = Outcome::Fail;
  if (outcome == "never") config.outcome = Outcome::Never;
  // Clamped to one or two: 5 gives 2, while 0 or -3 gives 1, so a rewarded video has at least one
  // reward event.
  config.rewardEvents = SimulatorOptions::GetInt("ad.rewardEvents", 1) >= 2 ? 2 : 1;
  config.rewardThread = SimulatorOptions::GetFlag("ad.rewardThread");
  config.initFail = SimulatorOptions::GetFlag("ad.initFail");
  config.eu = SimulatorOptions::GetFlag("ad.eu");
  const long long consent = SimulatorOptions::GetInt("ad.consent", 0);
  config.consent = consent == 1 ? Consent::Personalized : consent == 2 ? Consent::Nonpersonalized : Consent::Unknown;
  // Negative counts would stall the frame logic: framesToReady would never equal 0, so nothing
  // would load, and a negative playing means "not playing", so a started video would never end.
  if (config.readyFrames < 0) config.readyFrames = 0;
  if (config.watchFrames < 0) config.watchFrames = 0;
  return config;
}

std::shared_ptr<AdMediationSimulator> AdMediationSimulator::Make(Config config) {
  std::shared_ptr<AdMediationSimulator> simulator(new AdMediationSimulator(config));
  // Set-up, loading and playback advance in OnServiceFrame, so the simulator has to be registered
  // for frames.
  AddFrameClient(simulator);
  return simulator;
}

AdMediation::Consent AdMediationSimulator::GetConsent() { return config_.consent; }
bool AdMediationSimulator::IsEuTraffic() { return config_.eu; }

void AdMediationSimulator::GetUserLocation(std::function<void(Location)> answer) {
  // Empty functions are dropped here, which lets OnServiceFrame call the queued ones unchecked.
  if (answer) locationQuestions_.push_back(std::move(answer));
}

void AdMediationSimulator::ShowConsentDialog() { ++consentDialogs_; }

// A second call before the next frame replaces the listener, and one answer follows, though both
// calls are counted.
void AdMediationSimulator::Init(const std::string& appId, const std::string& appKey, InitListener listener) {
  (void)appId;
  (void)appKey;
  ++initCalls_;
  initListener_ = std::move(listener);
  initPending_ = true;
}

int AdMediationSimulator::AddRewardedHandlers(RewardedHandlers handlers) {
  std::lock_guard lock(handlersMutex_);
  const int token = nextToken_++;
  handlers_[token] = std::move(handlers);
  return token;
}

void AdMediationSimulator::RemoveRewardedHandlers(int token) {
  std::lock_guard lock(handlersMutex_);
  handlers_.erase(token);
}

int AdMediationSimulator::HandlerSets() const {
  std::lock_guard lock(handlersMutex_);
  return static_cast<int>(handlers_.size());
}

// Copying lets Raise call handlers with the mutex released, so a handler can add or remove sets
// without deadlock. A set removed during an event may still receive that event.
std::vector<AdMediation::RewardedHandlers> AdMediationSimulator::HandlersCopy() const {
  std::lock_guard lock(handlersMutex_);
  std::vector<RewardedHandlers> copy;
  for (auto& [token, handlers] : handlers_) copy.push_back(handlers);
  return copy;
}

void AdMediationSimulator::Raise(const std::function<void(const RewardedHandlers&)>& event) const {
  for (const RewardedHandlers& handlers : HandlersCopy()) event(handlers);
}

void AdMediationSimulator::AddAutoLoadPlacements(const std::vector<std::string>& placements) {
  for (const std::string& id : placements) {
    Placement& placement = placements_[id];
    if (placement.playing >= 0 || placement.ready) continue;  // loaded or playing: nothing to restart
    // A placement that is still loading starts its count again.
    placement.framesToReady = config_.readyFrames;
  }
}

void AdMediationSimulator::RemoveAutoLoadPlacement(const std::string& placement) { placements_.erase(placement); }

bool AdMediationSimulator::IsAutoReady(const std::string& placement) {
  auto it = placements_.find(placement);
  return inited_ && it != placements_.end() && it->second.ready;
}

void AdMediationSimulator::ShowAuto(const std::string& id, const StringMap& extra) {
  (void)extra;
  if (!IsAutoReady(id)) return;
  Placement& placement = placements_[id];
  // The state changes before onStart is raised, so a handler that calls ShowAuto again for this id
  // is turned away by IsAutoReady.
  placement.ready = false;
  placement.playing = config_.watchFrames;
  Raise([&](const RewardedHandlers& h) {
    if (h.onStart) h.onStart(id, kInfo);
  });
}

std::string AdMediationSimulator::StatusText(const std::string& placement) {
  auto it = placements_.find(placement);
  if (it == placements_.end()) return R"({"state":"unknown"})";
  if (it->second.playing >= 0) return R"({"state":"playing"})";
  return it->second.ready ? R"({"state":"ready"})" : R"({"state":"loading"})";
}

// Gives the largest count among the placements: -1 means nothing is playing, 0 that a video ends
// at the next service frame.
int AdMediationSimulator::PlayingFramesLeft() const {
  int left = -1;
  for (const auto& entry : placements_) left = std::max(left, entry.second.playing);
  return left;
}

// Closes without onEnd or onReward, whatever outcome is configured.
void AdMediationSimulator::SkipPlaying() {
  for (auto& entry : placements_) {
    const auto& id = entry.first;
    auto& placement = entry.second;
    if (placement.playing < 0) continue;
    placement.playing = -1;
    Close(id, placement);
  }
}

void AdMediationSimulator::OnServiceFrame() {
  if (initPending_) {
    initPending_ = false;
    // Set before onSuccess, and before the placements advance below, so a readyFrames of 0 or 1
    // can load in this same frame.
    inited_ = !config_.initFail;
    if (inited_ && initListener_.onSuccess) initListener_.onSuccess();
    if (!inited_ && initListener_.onFail) initListener_.onFail("simulated set-up failure");
  }
  std::vector<std::function<void(Location)>> questions;
  // Swapped out first, so a question asked from inside an answer waits for the next frame and does
  // not change the list being walked.
  questions.swap(locationQuestions_);
  for (auto& answer : questions) answer(config_.eu ? Location::InEu : Location::OutsideEu);

  for (auto& entry : placements_) {
    // Named references, not a structured binding: the handlers below capture them.
    const auto& id = entry.first;
    auto& placement = entry.second;
    // A second reward comes one frame after the first, and the placement does nothing else in that
    // frame.
    if (placement.rewardsLeft > 0) {
      RaiseReward(id, placement);
      continue;
    }
    // With watchFrames 3 the count goes to 2, 1 and 0, so the third frame after ShowAuto ends the
    // video. A count of 0 skips the decrement and ends on the next frame.
    if (placement.playing > 0 && --placement.playing > 0) continue;
    if (placement.playing == 0) {  // the video has played its frames (or was zero frames long)
      placement.playing = -1;
      switch (config_.outcome) {
        case Outcome::Reward:
          Raise([&](const RewardedHandlers& h) {
            if (h.onEnd) h.onEnd(id, kInfo);
          });
          placement.rewardsLeft = config_.rewardEvents;  // the first now, a second one next frame
          RaiseReward(id, placement);
          break;
        case Outcome::Fail:
          Raise([&](const RewardedHandlers& h) {
            if (h.onFail) h.onFail(id, kInfo, "simulated playback failure");
          });
          Close(id, placement);
          break;
        case Outcome::Skip:
        case Outcome::Never:
          Close(id, placement);
          break;
      }
      continue;
    }
    // While the outcome is Never, a placement stays in loading and raises no onLoad.
    if (!inited_ || placement.ready || config_.outcome == Outcome::Never) continue;
    if (placement.framesToReady > 0) --placement.framesToReady;
    if (placement.framesToReady == 0) {
      // Set before onLoad, so a handler can call ShowAuto for this id right away.
      placement.ready = true;
      Raise([&](const RewardedHandlers& h) {
        if (h.onLoad) h.onLoad(id);
      });
    }
  }
}

// onClose follows the last reward. With two events, one frame raises onEnd and onReward, the next
// onReward and onClose.
void AdMediationSimulator::RaiseReward(const std::string& id, Placement& placement) {
  --placement.rewardsLeft;
  auto reward = [this, &id] {
    Raise([&](const RewardedHandlers& h) {
      if (h.onReward) h.onReward(id, kInfo);
    });
  };
  // The join also keeps the references captured by the lambda valid. A handler must not wait for
  // the frame thread, which is blocked here until it returns.
  if (config_.rewardThread) {
    std::thread(reward).join();  // raised elsewhere, but within this frame: still deterministic
  } else {
    reward();
  }
  if (placement.rewardsLeft == 0) Close(id, placement);
}

void AdMediationSimulator::Close(const std::string& id, Placement& placement) {
  Raise([&](const RewardedHandlers& h) {
    if (h.onClose) h.onClose(id, kInfo);
  });
  // The callers have already set playing to -1, so later frames count down to ready again.
  placement.framesToReady = config_.readyFrames;  // the placement loads itself again
}

namespace {
// A function-local static is built on first use, so calls made during static initialization of
// other files still find it constructed.
CurrentInstance<AdMediation>& TheCurrent() {
  static CurrentInstance<AdMediation> current;
  return current;
}
}  // namespace

AdMediation& GetAdMediation() {
  return TheCurrent().Get([]() -> std::shared_ptr<AdMediation> {
    return AdMediationSimulator::Make(AdMediationSimulator::Config::FromOptions());
  });
}

void SetAdMediation(std::shared_ptr<AdMediation> value) { TheCurrent().Set(std::move(value)); }

}  // namespace sdk
