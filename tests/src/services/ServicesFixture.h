#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/ServiceSettings.h"
#include "engine/ui/Label.h"
#include "sdk/AdMediation.h"
#include "sdk/AgeCheckKit.h"
#include "sdk/Analytics.h"
#include "sdk/MailTransport.h"
#include "sdk/RecordingAdMediation.h"
#include "sdk/ServiceFrame.h"
#include "sdk/SimulatorOptions.h"
#include "sdk/Store.h"
#include "sdk/VideoService.h"
#include "services/ServiceSdk.h"

// The game booted to its main screen with recording SDKs and a full set of service settings
// (made-up account values); each case gets its own.
class ServicesFixture : public UiFixture {
 public:
  static constexpr const char* kAppId = "a1b2c3d4e5f6a7";
  static constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
  static constexpr const char* kPlacement = "b1c2d3e4f5a6b7";
  static constexpr const char* kScenario = "c1d2e3f4a5b6c7";
  static constexpr const char* kAnalyticsId = "q9w8e7r6t5y4u3i2";

  ServicesFixture() {
    ResetSdks();
    ads = std::make_shared<sdk::RecordingAdMediation>();
    analytics = std::make_shared<sdk::RecordingAnalytics>();
    video = std::make_shared<sdk::RecordingVideoService>();
    sdk::SetAdMediation(ads);
    sdk::SetAnalytics(analytics);
    sdk::SetVideoService(video);
    ServiceSettings::Set("ads.appId", kAppId);
    ServiceSettings::Set("ads.appKey", kAppKey);
    ServiceSettings::Set("ads.rewardPlacement", kPlacement);
    ServiceSettings::Set("ads.scenario", kScenario);
    ServiceSettings::Set("ads.channel", "test");
    ServiceSettings::Set("analytics.appId", kAnalyticsId);
    ServiceSettings::Set("analytics.channel", "test");
    ServiceSettings::Set("video.gameId", "1234567");
  }
  ~ServicesFixture() override { ResetSdks(); }

  // Also covers what a test swapped in itself, such as its own mail transport, even when that test
  // stopped early.
  static void ResetSdks() {
    sdk::SetAdMediation(nullptr);
    sdk::SetAnalytics(nullptr);
    sdk::SetVideoService(nullptr);
    sdk::SetAgeCheckKit(nullptr);
    // Sends still under way have to end before their transport is taken out. A transport that
    // blocks must be released by then, or this wait doesn't end.
    sdk::WaitForBackgroundMail();
    sdk::SetMailTransport(nullptr);
    sdk::SetStore(nullptr);
    sdk::ResetServiceFrameForTesting();
    sdk::SimulatorOptions::ResetForTesting();
    ServiceSettings::Reload();
    ServiceSdk::ResetForTesting();
  }

  // No log line holds an account value.
  void ExpectNoSecretLogged() {
    for (const engine::LogMessage& message : bed.log().Messages()) {
      // The channel is left out of the search: a word as common as "test" could turn up in
      // harmless lines.
      for (const char* secret : {kAppId, kAppKey, kPlacement, kScenario, kAnalyticsId}) {
        EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
      }
    }
  }

  std::shared_ptr<sdk::RecordingAdMediation> ads;
  std::shared_ptr<sdk::RecordingAnalytics> analytics;
  std::shared_ptr<sdk::RecordingVideoService> video;
};
