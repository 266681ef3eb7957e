/*
 * Turns a request for a rewarded video into an SDK show, and the SDK's reward event into
 * AdManager's pending grant. Start picks one of three states (simulated, configured or off) and in
 * the first two initialises the SDK before it registers the placement. The two directions do not
 * meet in one call: ShowAD only starts a video, and the grant follows in a later Update once the
 * reward handler has raised the flag.
 */
#include "services/AdMediationManager.h"

#include <memory>

#include "core/ServiceSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/SimulatorOptions.h"
#include "services/AdManager.h"
#include "services/ServiceSdk.h"
#include "ui/PanelManager.h"

namespace {

// The ids the simulated video is set up with when no ad settings are given.
const std::string kSimulatedId = "simulated";

// The settings without which no video can be set up.
const std::vector<std::string> kRequired = {"ads.appId", "ads.appKey", "ads.rewardPlacement", "ads.scenario"};

// An empty key setting gives an empty map, so an unset option never sends an entry with a blank
// key. A set key with an empty value setting is still sent.
sdk::StringMap OneEntry(const std::string& keySetting, const std::string& valueSetting) {
  const std::string key = ServiceSettings::Get(keySetting);
  if (key.empty()) return {};
  return {{key, ServiceSettings::Get(valueSetting)}};
}

void LogInfo(const std::string& text) { engine::Log::Info("Developer " + text); }

}  // namespace

void AdMediationManager::Start() {
  Instance = this;
  ServiceSdk::PrepareSimulators();
  // The desktop build links no real SDK: without ad settings its simulator plays the videos
  // (under ids of its own) unless it is switched off ("ad.simulate" 0).
  simulated_ = !ServiceSdk::MissingSettings(kRequired).empty() && sdk::SimulatorOptions::GetFlag("ad.simulate");
  // One missing setting out of the four is enough to get here. The simulated id then takes the
  // place of the placement and scenario, and in initSDK of the app id and key, even if some of
  // them are set.
  if (simulated_) {
    on_ = true;
    placement_ = kSimulatedId;
    scenario_ = kSimulatedId;
    engine::Log::Info("AdMediationManager: no ad settings; the simulated rewarded video is on (--ad-simulate 0 "
                      "turns it off)");
  } else {
    on_ = ServiceSdk::HaveSettings("AdMediationManager", kRequired, "rewarded video");
    // Off means that the SDK is not touched from here on: neither set-up call below runs, and the
    // public methods that use the SDK return at their own on_ checks.
    if (!on_) return;
    placement_ = ServiceSettings::Get("ads.rewardPlacement");
    scenario_ = ServiceSettings::Get("ads.scenario");
  }
  initSDK();
  addAutoLoadAdPlacementID();
}

void AdMediationManager::Update() {
  // The exchange reads and clears in one step, so a reward raised between a separate read and
  // clear cannot be lost. Two rewards raised before the same frame give one ShowAdBack.
  if (Breward.exchange(false)) {
    if (AdManager* ads = AdManager::Instance()) ads->ShowAdBack();
  }
}

void AdMediationManager::OnDestroy() {
  if (handlersToken_ != 0) sdk::GetAdMediation().RemoveRewardedHandlers(handlersToken_);
  handlersToken_ = 0;
}

void AdMediationManager::initSDK() {
  if (!on_) return;
  sdk::AdMediation& ads = sdk::GetAdMediation();
  engine::Log::Info("Developer Version of the runtime: " + engine::Application::Version());
  engine::Log::Info("Developer init sdk");
  engine::Log::Info(" Developer Screen size : {" + std::to_string(engine::Application::ScreenWidth()) + ", " +
                     std::to_string(engine::Application::ScreenHeight()) + "}");
  // Channel, custom data and the download listener are handed over first and Init comes last, so
  // the SDK starts with them in place. These optional settings are read in simulated mode too.
  ads.SetChannel(ServiceSettings::Get("ads.channel"));
  ads.SetSubChannel(ServiceSettings::Get("ads.subChannel"));
  ads.SetCustomData(OneEntry("ads.customKey", "ads.customValue"));
  const std::string customPlacement = ServiceSettings::Get("ads.customPlacement");
  // Placement data is sent only when a placement is named; the map that goes with it may still be
  // empty, as OneEntry returns for an unset key.
  if (!customPlacement.empty()) {
    ads.SetPlacementCustomData(customPlacement, OneEntry("ads.placementCustomKey", "ads.placementCustomValue"));
  }
  ads.SetDebugLog(true);
  const sdk::AdMediation::Consent consent = ads.GetConsent();
  engine::Log::Info("Developer DataConsent: " + std::to_string(static_cast<int>(consent)));
  engine::Log::Info(std::string("Developer isEUTrafic: ") + (ads.IsEuTraffic() ? "True" : "False"));
  ads.GetUserLocation(&GetLocationListener::didGetUserLocation);
  ads.SetDownloadListener(AdDownloadListener::Make());
  ads.Init(simulated_ ? kSimulatedId : ServiceSettings::Get("ads.appId"),
           simulated_ ? kSimulatedId : ServiceSettings::Get("ads.appKey"), InitListener::Make());
}

// The pair is in the order success, failure. A failed set-up is only logged: on_ stays as Start
// left it, and whether a video can be shown still depends on IsAutoReady.
sdk::AdMediation::InitListener AdMediationManager::InitListener::Make() {
  return {[] { engine::Log::Info("Developer Develop callback SDK initSuccess"); },
          [](const std::string& message) { engine::Log::Error("Developer callback SDK initFail:" + message); }};
}

void AdMediationManager::GetLocationListener::didGetUserLocation(sdk::AdMediation::Location location) {
  engine::Log::Info("Developer callback didGetUserLocation(): " + std::to_string(static_cast<int>(location)));
  sdk::AdMediation& ads = sdk::GetAdMediation();
  // Both conditions must hold: a player located in the EU whose consent is already known is not
  // asked again, and one located elsewhere is not asked at all.
  if (location == sdk::AdMediation::Location::InEu && ads.GetConsent() == sdk::AdMediation::Consent::Unknown) {
    ads.ShowConsentDialog();
  }
}

sdk::AdMediation::DownloadListener AdMediationManager::AdDownloadListener::Make() {
  // Builds one handler per event name: event("Pause") logs "onDownloadPause", the information and
  // the file. The name is captured as a bare pointer, so only text that outlives the listener,
  // such as a string literal, may be passed.
  auto event = [](const char* name) {
    return [name](const std::string&, const std::string& info, const std::string& file) {
      LogInfo(std::string("onDownload") + name + " " + info + " " + file);
    };
  };
  sdk::AdMediation::DownloadListener listener;
  listener.onStart = event("Start");
  listener.onPause = event("Pause");
  listener.onFinish = event("Finish");
  listener.onFail = event("Fail");
  listener.onInstalled = event("Installed");
  // The progress event has a signature of its own, so the helper above does not fit. The log turns
  // the two numbers round: total 100 and current 40 read "40/100".
  listener.onUpdate = [](const std::string&, const std::string& info, long long total, long long current,
                         const std::string& file, const std::string& app) {
    LogInfo("onDownloadUpdate " + info + " " + std::to_string(current) + "/" + std::to_string(total) + " " + file +
            " " + app);
  };
  return listener;
}

// Each handler logs one line naming its event with the SDK's callback information (never the
// account's placement id); the reward handler also raises the flag. They may run on any thread:
// they touch only the log and the atomic flag, which outlives them (the SDK's handlers are taken
// away when the component goes).
sdk::AdMediation::RewardedHandlers AdMediationManager::Handlers() {
  std::atomic<bool>* flag = &Breward;
  sdk::AdMediation::RewardedHandlers h;
  h.onLoad = [](const std::string&) { LogInfo("onRewardedVideoAutoLoaded"); };
  h.onLoadFail = [](const std::string&, const std::string& code, const std::string& message) {
    LogInfo("onRewardedVideoAutoLoadFail code: " + code + " message: " + message);
  };
  h.onStart = [](const std::string&, const std::string& info) { LogInfo("onRewardedVideoPlayStart " + info); };
  h.onEnd = [](const std::string&, const std::string& info) { LogInfo("onRewardedVideoPlayEnd " + info); };
  h.onFail = [](const std::string&, const std::string& info, const std::string& message) {
    LogInfo("onRewardedVideoPlayFail " + info + " message: " + message);
  };
  h.onClick = [](const std::string&, const std::string& info) { LogInfo("onRewardedVideoClick " + info); };
  h.onReward = [flag](const std::string&, const std::string& info) {
    LogInfo("onReward------->" + info);
    flag->store(true);
  };
  // Closing a video grants nothing, nor does reaching its end: only onReward raises the flag.
  // Without that event AdManager's action stays pending.
  h.onClose = [](const std::string&, const std::string& info) { LogInfo("onRewardedVideoClose " + info); };
  return h;
}

// Runs at start and again whenever ShowAD finds no video ready, so it has to bear repeated calls;
// the stored token is what lets a repeat find the former handlers.
void AdMediationManager::addAutoLoadAdPlacementID() {
  if (!on_) return;
  sdk::AdMediation& ads = sdk::GetAdMediation();
  // Replaced, never stacked: a second set would raise the flag twice per reward.
  if (handlersToken_ != 0) ads.RemoveRewardedHandlers(handlersToken_);
  handlersToken_ = ads.AddRewardedHandlers(Handlers());
  ads.AddAutoLoadPlacements({placement_});
}

// Ends the automatic loading only. The reward handlers stay attached, so a reward that is still on
// its way reaches the flag.
void AdMediationManager::removeAutoLoadAdPlacementID() {
  if (on_) sdk::GetAdMediation().RemoveAutoLoadPlacement(placement_);
}

bool AdMediationManager::ShowAD() {
  if (!on_) return false;
  if (sdk::GetAdMediation().IsAutoReady(placement_)) {
    showAutoAd();
    return true;
  }
  // This prepares a later request, not the current one: the answer is false even if the video
  // becomes ready a moment afterwards.
  addAutoLoadAdPlacementID();
  return false;
}

void AdMediationManager::showAutoAd() {
  if (!on_) return;
  sdk::AdMediation& ads = sdk::GetAdMediation();
  // The show has to come before the frame check below, which asks about the video just started; a
  // negative count means that there is nothing for the game to draw.
  ads.ShowAuto(placement_, {{"Scenario", scenario_}});
  // A simulated video is the game's to draw: the overlay with its seconds and a skip.
  if (ads.PlayingFramesLeft() >= 0) {
    if (PanelManager* panels = PanelManager::Instance()) panels->CreateTipPanel(EUILogicType::AdVideoUI);
  }
}

// Asks for neither a load nor a show: it passes the extra data and the scenario to the SDK, and
// what it learns about readiness goes only to the log.
void AdMediationManager::autoReadyForPlacementID() {
  if (!on_) return;
  sdk::AdMediation& ads = sdk::GetAdMediation();
  ads.SetLocalExtra(placement_, {{"placement_custom_key", "placement_custom"}});
  ads.EntryScenario(placement_, scenario_);
  engine::Log::Info(std::string("Developer isReady auto ....") + (ads.IsAutoReady(placement_) ? "True" : "False"));
  engine::Log::Info("Developer checkAutoAdStatus ...." + ads.StatusText(placement_));
}
