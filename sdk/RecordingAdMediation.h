#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "sdk/AdMediation.h"

namespace sdk {

// An ad SDK for tests: records every call by name (with its first argument where it has one:
// "Init", "ShowAuto rv1", "AddAutoLoadPlacements rv1"), answers the ready query and the consent
// questions as told, and raises its events when the test says so, from whatever thread calls.
class RecordingAdMediation : public AdMediation {
 public:
  // ---- what the test controls ----
  bool ready = false;
  // What PlayingFramesLeft answers (a simulated video playing); SkipPlaying records and ends it.
  int playingFrames = -1;
  Consent consent = Consent::Unknown;
  bool eu = false;

  // Raises the event on every handler set now attached.
  void RaiseReward(const std::string& placement);
  void RaiseClose(const std::string& placement);
  void AnswerLocation(Location location);
  void FinishInit(bool success, const std::string& message = "");

  // ---- what it saw ----
  std::vector<std::string> Calls() const;
  int Count(const std::string& call) const;  // calls whose text equals `call` or begins with it + " "
  int HandlerSets() const;
  StringMap lastExtra;
  std::string lastAppId, lastAppKey;

  void SetChannel(const std::string& channel) override { Record("SetChannel", channel); }
  void SetSubChannel(const std::string& subChannel) override { Record("SetSubChannel", subChannel); }
  void SetCustomData(const StringMap&) override { Record("SetCustomData"); }
  void SetPlacementCustomData(const std::string& placement, const StringMap&) override {
    Record("SetPlacementCustomData", placement);
  }
  void SetDebugLog(bool on) override { Record("SetDebugLog", on ? "on" : "off"); }
  Consent GetConsent() override { return consent; }
  bool IsEuTraffic() override { return eu; }
  void GetUserLocation(std::function<void(Location)> answer) override;
  void ShowConsentDialog() override { Record("ShowConsentDialog"); }
  void SetDownloadListener(DownloadListener) override { Record("SetDownloadListener"); }
  void Init(const std::string& appId, const std::string& appKey, InitListener listener) override;
  int AddRewardedHandlers(RewardedHandlers handlers) override;
  void RemoveRewardedHandlers(int token) override;
  void AddAutoLoadPlacements(const std::vector<std::string>& placements) override;
  void RemoveAutoLoadPlacement(const std::string& placement) override { Record("RemoveAutoLoadPlacement", placement); }
  bool IsAutoReady(const std::string&) override { return ready; }
  void ShowAuto(const std::string& placement, const StringMap& extra) override;
  void SetLocalExtra(const std::string& placement, const StringMap&) override { Record("SetLocalExtra", placement); }
  void EntryScenario(const std::string& placement, const std::string&) override { Record("EntryScenario", placement); }
  std::string StatusText(const std::string&) override { return R"({"state":"recorded"})"; }
  int PlayingFramesLeft() const override { return playingFrames; }
  void SkipPlaying() override {
    Record("SkipPlaying");
    playingFrames = -1;
  }

 private:
  void Record(const std::string& name, const std::string& argument = "");
  std::vector<RewardedHandlers> HandlersCopy() const;

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::map<int, RewardedHandlers> handlers_;
  int nextToken_ = 1;
  std::vector<std::function<void(Location)>> locationQuestions_;
  InitListener initListener_;
};

}  // namespace sdk
