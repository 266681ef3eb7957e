#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ServicesFixture.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/SimulatorOptions.h"
#include "services/AdBuff.h"
#include "services/AdManager.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsBridge.h"
#include "services/FallbackVideoAds.h"
#include "services/ServiceComponents.h"

namespace {

class RewardedVideoTest : public ServicesFixture {
 public:
  // The agreement given: the two components attached and through their first frame.
  void Agree() {
    ServiceComponents::Attach();
    bed.step();
    ASSERT_NE(AdMediationManager::Instance.Get(), nullptr);
    ASSERT_NE(AnalyticsBridge::Instance.Get(), nullptr);
  }
  AdManager& Ads() {
    AdManager* manager = AdManager::Instance();
    EXPECT_NE(manager, nullptr);
    return *manager;
  }
};

TEST_F(RewardedVideoTest, TheSecondShowAdReplacesTheFirstAndOneRewardRunsItAfterOneChargeEvent) {
  Agree();
  ads->ready = true;
  std::vector<std::string> runs;
  size_t chargesWhenRun = 0;
  EXPECT_TRUE(Ads().ShowAd([&] { runs.push_back("first"); }));
  EXPECT_TRUE(Ads().ShowAd([&] {
    runs.push_back("second");
    chargesWhenRun = analytics->Charges().size();
  }));
  EXPECT_EQ(ads->Count("ShowAuto"), 2);
  EXPECT_EQ(ads->lastExtra, (sdk::StringMap{{"Scenario", kScenario}}));
  bed.step(3);
  EXPECT_TRUE(runs.empty());  // nothing before the reward

  ads->RaiseReward(kPlacement);
  bed.step();
  EXPECT_EQ(runs, std::vector<std::string>{"second"});
  ASSERT_EQ(analytics->Charges().size(), 1u);
  EXPECT_EQ(chargesWhenRun, 1u);  // the event went out before the action ran
  const sdk::Analytics::Charge charge = analytics->Charges()[0];
  EXPECT_EQ(charge.amount, 100);
  EXPECT_EQ(charge.currency, "CNY");
  EXPECT_EQ(charge.product, "");
  EXPECT_EQ(charge.payment, "");
  EXPECT_EQ(charge.orderId, AnalyticsBridge::OrderId());  // the same frame's game time
  EXPECT_EQ(charge.orderId, AnalyticsBridge::TimeText(static_cast<float>(engine::Time::GameTime())) +
                                engine::Application::DeviceUniqueIdentifier());
  ExpectNoSecretLogged();
}

TEST_F(RewardedVideoTest, ARewardRaisedOnAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
  Agree();
  ads->ready = true;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  int runs = 0;
  ASSERT_TRUE(Ads().ShowAd([&] {
    ++runs;
    ranOn = std::this_thread::get_id();
  }));
  std::thread sdkThread([&] { ads->RaiseReward(kPlacement); });
  sdkThread.join();
  EXPECT_EQ(runs, 0);  // the SDK's thread only raised the flag
  EXPECT_TRUE(AdMediationManager::Instance.Get()->Breward.load());
  bed.step();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_FALSE(AdMediationManager::Instance.Get()->Breward.load());
}

TEST_F(RewardedVideoTest, ADuplicatedRewardGrantsOnceAndARewardWithoutAShowSendsNothing) {
  Agree();
  ads->RaiseReward(kPlacement);  // no action was ever stored
  bed.step();
  EXPECT_TRUE(analytics->Charges().empty());

  ads->ready = true;
  int grants = 0;
  ASSERT_TRUE(Ads().ShowAd([&] { ++grants; }));
  ads->RaiseReward(kPlacement);
  ads->RaiseReward(kPlacement);  // twice before one check: one run
  bed.step();
  ads->RaiseReward(kPlacement);  // again in a later frame, with no new ShowAd
  bed.step();
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(analytics->Charges().size(), 1u);
  EXPECT_FALSE(Ads().HasPendingAction());
}

TEST_F(RewardedVideoTest, NoVideoReadyGivesFalseAndOneReloadWithoutStackingTheHandlers) {
  Agree();
  EXPECT_EQ(ads->Count("AddAutoLoadPlacements"), 1);
  EXPECT_EQ(ads->HandlerSets(), 1);
  int grants = 0;
  EXPECT_FALSE(Ads().ShowAd([&] { ++grants; }));
  EXPECT_EQ(ads->Count("AddAutoLoadPlacements"), 2);  // one reload request for the one show
  EXPECT_EQ(ads->Count("ShowAuto"), 0);
  EXPECT_FALSE(Ads().ShowAd([&] { ++grants; }));
  EXPECT_FALSE(Ads().ShowAd([&] { ++grants; }));
  EXPECT_EQ(ads->HandlerSets(), 1);  // replaced each time
  bed.step();
  EXPECT_EQ(grants, 0);
  ads->RaiseReward(kPlacement);  // a reward arriving later runs the pending action, once
  bed.step();
  EXPECT_EQ(grants, 1);
}

TEST_F(RewardedVideoTest, WithoutTheAdComponentShowAdStoresTheActionAndShowsNothing) {
  int grants = 0;
  EXPECT_FALSE(Ads().ShowAd([&] { ++grants; }));
  EXPECT_TRUE(Ads().HasPendingAction());
  EXPECT_TRUE(ads->Calls().empty());
  AnalyticsBridge::AddAD("");  // before the agreement: nothing, no error
  EXPECT_TRUE(analytics->Charges().empty());
}

TEST_F(RewardedVideoTest, ThreeBuildsOfTheGateSetTheSdksUpOnce) {
  for (int build = 0; build < 3; ++build) {
    ServiceComponents::Attach();
    bed.step(2);
  }
  engine::GameObject* appMain = bed.find("AppMain");
  ASSERT_NE(appMain, nullptr);
  EXPECT_EQ(appMain->GetComponents<AdMediationManager>().size(), 1u);
  EXPECT_EQ(appMain->GetComponents<AnalyticsBridge>().size(), 1u);
  EXPECT_EQ(ads->Count("Init"), 1);
  EXPECT_EQ(ads->HandlerSets(), 1);
  EXPECT_EQ(analytics->StartCalls(), 1);
  EXPECT_EQ(ads->lastAppId, kAppId);
  EXPECT_EQ(ads->lastAppKey, kAppKey);
  EXPECT_EQ(analytics->AppId(), kAnalyticsId);
  EXPECT_EQ(analytics->User(), engine::Application::DeviceUniqueIdentifier());
  EXPECT_EQ(analytics->Version(), engine::Application::Version());
  EXPECT_FALSE(analytics->LogEnabled());

  ads->ready = true;
  int grants = 0;
  ASSERT_TRUE(AdManager::Instance()->ShowAd([&] { ++grants; }));
  ads->RaiseReward(kPlacement);
  bed.step();
  EXPECT_EQ(grants, 1);
  ExpectNoSecretLogged();
}

TEST_F(RewardedVideoTest, AMissingSettingWithTheSimulatorOffTurnsTheVideosOffAndSaysSo) {
  ServiceSettings::Set("ads.appKey", "");
  sdk::SimulatorOptions::Set("ad.simulate", "0");
  Agree();
  EXPECT_FALSE(AdMediationManager::Instance.Get()->IsOn());
  EXPECT_TRUE(ads->Calls().empty());  // the SDK is never touched
  ads->ready = true;
  EXPECT_FALSE(AdManager::Instance()->ShowAd([] {}));
  EXPECT_FALSE(AdManager::Instance()->ShowAd([] {}));
  EXPECT_EQ(bed.log().Count("AdMediationManager: settings ads.appKey missing; rewarded video is off"), 1);
  bed.step();
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"视频服务未开启", "视频服务未开启"}));  // never silence
  ExpectNoSecretLogged();
  sdk::SimulatorOptions::ResetForTesting();
}

// Without ad settings the desktop's simulator plays the videos under its own ids: a video not yet
// loaded says so, a loaded one shows the overlay with its seconds and grants at its end.
TEST_F(RewardedVideoTest, WithoutAdSettingsTheSimulatedVideoIsOnAndDrawnAsAnOverlay) {
  for (const char* key : {"ads.appId", "ads.appKey", "ads.rewardPlacement", "ads.scenario"}) ServiceSettings::Set(key, "");
  Agree();
  AdMediationManager* mediation = AdMediationManager::Instance.Get();
  ASSERT_NE(mediation, nullptr);
  EXPECT_TRUE(mediation->IsOn());
  EXPECT_TRUE(mediation->IsSimulated());
  EXPECT_TRUE(bed.log().Contains("the simulated rewarded video is on"));
  int grants = 0;
  EXPECT_FALSE(AdManager::Instance()->ShowAd([&] { ++grants; }));  // nothing loaded yet
  bed.step();
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"视频准备中"}));
  ads->ready = true;
  ads->playingFrames = 45;
  ASSERT_TRUE(AdManager::Instance()->ShowAd([&] { ++grants; }));
  for (int i = 0; i < 20 && !bed.find("/UIRoot_uipkg/Camera/UITips/AdVideoUI"); ++i) bed.step();
  ASSERT_NE(bed.find("/UIRoot_uipkg/Camera/UITips/AdVideoUI"), nullptr);
  EXPECT_EQ(bed.text("/UIRoot_uipkg/Camera/UITips/AdVideoUI/info/time"), "2");
  ads->playingFrames = -1;
  ads->RaiseReward("simulated");
  bed.run(1);
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(bed.active("/UIRoot_uipkg/Camera/UITips/AdVideoUI"));  // closed once the video has played
  // Skipped: the video ends at once without a reward, and the player is told.
  bed.run(5);  // the toasts before are gone
  ads->playingFrames = 90;
  ASSERT_TRUE(AdManager::Instance()->ShowAd([&] { ++grants; }));
  for (int i = 0; i < 20 && !bed.active("/UIRoot_uipkg/Camera/UITips/AdVideoUI"); ++i) bed.step();
  EXPECT_EQ(bed.text("/UIRoot_uipkg/Camera/UITips/AdVideoUI/info/time"), "3");
  ASSERT_TRUE(bed.tap("/UIRoot_uipkg/Camera/UITips/AdVideoUI/info/skip/Button"));
  bed.run(1);
  EXPECT_EQ(ads->Count("SkipPlaying"), 1);
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(bed.active("/UIRoot_uipkg/Camera/UITips/AdVideoUI"));
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"跳过广告"}));
}

// The consent dialog opens once per set-up for a user inside the EU with no level recorded.
TEST_F(RewardedVideoTest, TheConsentDialogOpensOnlyInsideTheEuWithoutARecordedLevel) {
  using Location = sdk::AdMediation::Location;
  using Consent = sdk::AdMediation::Consent;
  struct Case {
    Location location;
    Consent consent;
    int dialogs;
  };
  const Case cases[] = {
      {Location::InEu, Consent::Unknown, 1},
      {Location::InEu, Consent::Personalized, 0},
      {Location::InEu, Consent::Nonpersonalized, 0},
      {Location::OutsideEu, Consent::Unknown, 0},
      {Location::Unknown, Consent::Unknown, 0},
  };
  for (const Case& c : cases) {
    auto recording = std::make_shared<sdk::RecordingAdMediation>();
    recording->consent = c.consent;
    sdk::SetAdMediation(recording);
    AdMediationManager::GetLocationListener::didGetUserLocation(c.location);
    EXPECT_EQ(recording->Count("ShowConsentDialog"), c.dialogs)
        << static_cast<int>(c.location) << " " << static_cast<int>(c.consent);
  }
  // Through the set-up: the location question is asked once, and its answer opens the dialog once.
  sdk::SetAdMediation(ads);
  Agree();
  EXPECT_EQ(ads->Count("GetUserLocation"), 1);
  ads->AnswerLocation(Location::InEu);
  EXPECT_EQ(ads->Count("ShowConsentDialog"), 1);
}

TEST_F(RewardedVideoTest, TheFallbackResultsRewardOrToastAndAnythingElseDoesNothing) {
  engine::GameObject* appMain = bed.find("AppMain");
  ASSERT_NE(appMain, nullptr);
  auto* fallback = appMain->AddComponent<FallbackVideoAds>();
  bed.step();
  EXPECT_EQ(video->initializeCalls, 1);
  EXPECT_EQ(video->gameId, "1234567");
  EXPECT_FALSE(video->testMode);
  EXPECT_FALSE(fallback->ShowVideoADS());  // not ready

  struct Case {
    int result;
    int grants;
    std::vector<std::string> toasts;
    std::string log;
  };
  const Case cases[] = {
      {2, 1, {}, "The ad was successfully shown."},
      {1, 0, {"跳过广告"}, "The ad was skipped before reaching the end."},
      {0, 0, {"播放失败"}, "The ad failed to be shown."},
      {3, 0, {}, ""},
  };
  for (const Case& c : cases) {
    bed.run(5);  // the toasts of the case before are gone
    bed.log().Clear();
    int grants = 0;
    AdManager::Instance()->ShowAd([&] { ++grants; });
    video->ready = true;
    ASSERT_TRUE(fallback->ShowVideoADS());
    video->Report(c.result);
    EXPECT_EQ(grants, c.grants) << c.result;
    // The ad mediation is not there: the request itself says the service is off.
    std::vector<std::string> toasts{"视频服务未开启"};
    toasts.insert(toasts.end(), c.toasts.begin(), c.toasts.end());
    EXPECT_EQ(ToastTexts(), toasts) << c.result;
    if (!c.log.empty()) {
      EXPECT_TRUE(bed.log().Contains(c.log)) << c.result;
    }
    if (c.result != 2) AdManager::Instance()->ShowAdBack();  // clear the pending action for the next case
  }
}

// The whole road on the simulated SDK, driven by the game's own frame step: the settings' simulator
// section (overridden as the command line would) sets the frames; a doubled reward grants once.
TEST_F(RewardedVideoTest, ASimulatedVideoWatchedToItsEndGrantsOnceEvenWithTwoRewardEvents) {
  sdk::SetAdMediation(nullptr);  // the simulator, made from the options at first use
  ServiceSettings::Set("simulator.ad.readyFrames", "4");
  ServiceSettings::Set("simulator.ad.watchFrames", "6");
  sdk::SimulatorOptions::Set("ad.rewardEvents", "2");
  sdk::SimulatorOptions::Set("ad.rewardThread", "1");
  Agree();
  EXPECT_EQ(sdk::SimulatorOptions::Get("ad.readyFrames"), "4");
  int grants = 0;
  EXPECT_FALSE(Ads().ShowAd([&] { ++grants; }));  // not loaded yet
  bed.step(4);
  ASSERT_TRUE(Ads().ShowAd([&] { ++grants; }));
  bed.step(5);
  EXPECT_EQ(grants, 0);
  bed.step(1);
  EXPECT_EQ(grants, 1);
  bed.step(3);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(analytics->Charges().size(), 1u);
  EXPECT_EQ(bed.log().Count("Developer onReward------->"), 2);
  ExpectNoSecretLogged();
}

// The settings file may write the simulators' numbers as JSON numbers; the command line wins.
TEST(ServiceSettingsFile, SimulatorNumbersInTheFileReachTheSimulators) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("services-settings-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"ads": {"appId": "x"}, "simulator": {"ad": {"readyFrames": 12, "watchFrames": 7,
                                                               "rewardThread": true, "outcome": "skip"}}})";
  ::setenv("QUESSEL_SETTINGS", file.c_str(), 1);
  ServicesFixture::ResetSdks();
  sdk::SimulatorOptions::Set("ad.watchFrames", "3");  // as given on the command line
  ServiceSdk::PrepareSimulators();
  EXPECT_EQ(ServiceSettings::Get("simulator.ad.readyFrames"), "12");
  EXPECT_EQ(sdk::SimulatorOptions::GetInt("ad.readyFrames", 0), 12);
  EXPECT_EQ(sdk::SimulatorOptions::GetInt("ad.watchFrames", 0), 3);
  EXPECT_TRUE(sdk::SimulatorOptions::GetFlag("ad.rewardThread"));
  EXPECT_EQ(sdk::SimulatorOptions::Get("ad.outcome"), "skip");
  EXPECT_EQ(ServiceSettings::Get("ads"), "");  // an object reads as nothing
  ::unsetenv("QUESSEL_SETTINGS");
  ServicesFixture::ResetSdks();
  std::filesystem::remove(file);
}

// A settings file past its bound is refused unread, with a line naming it; the values are "".
TEST(ServiceSettingsFile, AFileLargerThanTheBoundIsIgnoredWithALogLine) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("services-huge-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"mail": {"server": "smtp.example.test"}, "pad": ")" << std::string(1 << 20, 'x')
                      << R"("})";
  ::setenv("QUESSEL_SETTINGS", file.c_str(), 1);
  engine::LogCapture log;
  ServiceSettings::Reload();
  EXPECT_EQ(ServiceSettings::Get("mail.server"), "");
  EXPECT_TRUE(log.Contains("ServiceSettings: " + file.string() + " is larger than 1048576 bytes; settings ignored"));
  ::unsetenv("QUESSEL_SETTINGS");
  ServiceSettings::Reload();
  std::filesystem::remove(file);
}

TEST(AnalyticsBridge, TheOrderIdWritesTheGameTimeAsAShortDecimal) {
  EXPECT_EQ(AnalyticsBridge::TimeText(12.5f), "12.5");
  EXPECT_EQ(AnalyticsBridge::TimeText(0.0f), "0");
  EXPECT_EQ(AnalyticsBridge::TimeText(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(AnalyticsBridge::TimeText(100.0f), "100");
}

TEST(AdBuff, RewardsAddToTheirClocksOrStartThem) {
  ResetSingletonsForTesting();
  GameData& data = GameData::Instance();
  int attackResets = 0;
  AdBuff::SetHeroAttackReset([&] { ++attackResets; });
  struct Case {
    int type;
    float before;
    float after;
  };
  const Case cases[] = {
      {1, 100, 701}, {1, 0, 601}, {1, -5, 601}, {2, 0, 301}, {2, 10, 311}, {3, 0, 301}, {3, 1, 302},
  };
  for (const Case& c : cases) {
    data.DoubleSpeedTime = data.DoubleGoldTime = data.DoubleAttackTime = 0;
    float* clock = c.type == 1 ? &data.DoubleSpeedTime : c.type == 2 ? &data.DoubleGoldTime : &data.DoubleAttackTime;
    *clock = c.before;
    EXPECT_TRUE(AdBuff::Grant(data, c.type));
    EXPECT_EQ(*clock, c.after) << c.type << " " << c.before;
  }
  EXPECT_EQ(attackResets, 2);  // each hero-attack reward
  data.DoubleSpeedTime = data.DoubleGoldTime = data.DoubleAttackTime = 0;
  EXPECT_FALSE(AdBuff::Grant(data, 4));
  EXPECT_EQ(data.DoubleSpeedTime + data.DoubleGoldTime + data.DoubleAttackTime, 0);
  AdBuff::SetHeroAttackReset(nullptr);
  ResetSingletonsForTesting();
}

}  // namespace
