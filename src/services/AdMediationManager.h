#pragma once

#include <atomic>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "sdk/AdMediation.h"

// Drives the ad-mediation SDK: sets it up, keeps the rewarded-video placement loading, shows it
// on request, and turns the SDK's reward event (which may come on any thread) into the flag
// Breward, checked once a frame on the main thread. Attached to "AppMain" once per process behind
// the main screen's agreement gate (ServiceComponents::Attach). Its identifiers and key come from
// the settings "ads.*"; when one is missing the SDK is never set up and no video is ever ready.
// The account's identifiers and key are never logged.
class AdMediationManager : public engine::Behaviour {
 public:
  // Set at its first frame.
  static inline engine::Ref<AdMediationManager> Instance;

  // Raised by the reward event, cleared by the per-frame check (one exchange).
  std::atomic<bool> Breward{false};

  // The placement's video is ready: shows it and returns true. Otherwise asks the SDK to load
  // the placement again and returns false.
  bool ShowAD();
  void showAutoAd();
  void initSDK();
  // Attaches the eight handlers (replacing the set attached before) and registers the placement
  // for automatic loading.
  void addAutoLoadAdPlacementID();
  void removeAutoLoadAdPlacementID();
  void autoReadyForPlacementID();

  bool IsOn() const { return on_; }
  // Set up without ad settings: the simulator's video under its own ids, drawn by the game.
  bool IsSimulated() const { return simulated_; }

  // The SDK's listeners, plain objects handed to it; they only log (and the location one may open
  // the consent dialog).
  struct InitListener {
    static sdk::AdMediation::InitListener Make();
  };
  struct GetLocationListener {
    static void didGetUserLocation(sdk::AdMediation::Location location);
  };
  struct AdDownloadListener {
    static sdk::AdMediation::DownloadListener Make();
  };

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  sdk::AdMediation::RewardedHandlers Handlers();

  bool on_ = false;
  bool simulated_ = false;
  int handlersToken_ = 0;  // 0: none attached
  std::string placement_;
  std::string scenario_;
};
