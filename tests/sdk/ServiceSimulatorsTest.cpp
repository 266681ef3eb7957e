/*
 * Drives the simulated ad, video and age-check services by hand, one service frame at a time, and
 * checks in which frame each callback arrives. Nothing advances by real time: a test sets a
 * configuration, makes the simulator, and calls Frames to move it on. The frame clients, the queue
 * of posted work and the simulator options are shared by the whole process, so the fixture resets
 * them around each test. The last tests check the option sources and the posted-work queue
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sdk/AdMediation.h"
#include "sdk/AgeCheckKit.h"
#include "sdk/ServiceFrame.h"
#include "sdk/SimulatorOptions.h"
#include "sdk/VideoService.h"

namespace {

// Each case starts with no frame clients, no posted work and no options.
class ServiceSimulators : public ::testing::Test {
 protected:
  ServiceSimulators() { Reset(); }
  ~ServiceSimulators() override { Reset(); }
  // Also called inside tests that loop over several configurations, so that one round's simulator
  // and options do not reach into the next.
  static void Reset() {
    sdk::ResetServiceFrameForTesting();
    sdk::SimulatorOptions::ResetForTesting();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) sdk::RunServiceFrame();
  }
};

// What an ad SDK's client saw, frame by frame.
struct AdEvents {
  std::vector<std::string> events;
  // Rewards are counted apart from the event list because they may arrive on another thread; the
  // counter is atomic, the vector is not.
  std::atomic<int> rewards{0};
  std::thread::id rewardThread;
  // The handlers capture this, so the AdEvents object must stay in place for as long as the
  // simulator may call them.
  sdk::AdMediation::RewardedHandlers Handlers() {
    sdk::AdMediation::RewardedHandlers h;
    h.onLoad = [this](const std::string&) { events.push_back("load"); };
    h.onStart = [this](const std::string&, const std::string&) { events.push_back("start"); };
    h.onEnd = [this](const std::string&, const std::string&) { events.push_back("end"); };
    h.onFail = [this](const std::string&, const std::string&, const std::string&) { events.push_back("fail"); };
    h.onReward = [this](const std::string&, const std::string&) {
      ++rewards;
      rewardThread = std::this_thread::get_id();
    };
    h.onClose = [this](const std::string&, const std::string&) { events.push_back("close"); };
    return h;
  }
};

// The handlers are added before the placement is, so that they also hear its first load.
std::shared_ptr<sdk::AdMediationSimulator> StartedAds(sdk::AdMediationSimulator::Config config, AdEvents& events) {
  auto ads = sdk::AdMediationSimulator::Make(config);
  ads->Init("id", "key", {});
  ads->AddRewardedHandlers(events.Handlers());
  ads->AddAutoLoadPlacements({"p"});
  return ads;
}

TEST_F(ServiceSimulators, AVideoIsReadyAfterItsFramesAndRewardsAfterItsWatch) {
  sdk::AdMediationSimulator::Config config;
  config.readyFrames = 3;
  config.watchFrames = 4;
  AdEvents events;
  auto ads = StartedAds(config, events);
  Frames(2);
  EXPECT_FALSE(ads->IsAutoReady("p"));  // frame 1 finished the set-up; frames 1 to 3 count down
  Frames(1);
  EXPECT_TRUE(ads->IsAutoReady("p"));
  ads->ShowAuto("p", {});
  EXPECT_FALSE(ads->IsAutoReady("p"));
  // With a watch of four frames, the third pays nothing and the fourth pays the reward and closes
  // the video.
  Frames(3);
  EXPECT_EQ(events.rewards, 0);
  Frames(1);
  EXPECT_EQ(events.rewards, 1);
  EXPECT_EQ(events.rewardThread, std::this_thread::get_id());
  EXPECT_EQ(events.events, (std::vector<std::string>{"load", "start", "end", "close"}));
  Frames(3);
  EXPECT_TRUE(ads->IsAutoReady("p"));  // it loaded itself again
}

TEST_F(ServiceSimulators, OutcomesEndTheVideoAsTold) {
  using Outcome = sdk::AdMediationSimulator::Outcome;
  // One configuration and what it must produce: the rewards after two frames, and the events in
  // order.
  struct Case {
    Outcome outcome;
    int rewardEvents;
    bool thread;
    int rewards;
    std::vector<std::string> events;
  };
  // In the first row two reward events keep the video open for a second frame, so no reload shows
  // up yet; the other rows close after one frame and have room for another load.
  const Case cases[] = {
      {Outcome::Reward, 2, false, 2, {"load", "start", "end", "close"}},
      // Closed in the first frame: loaded again (one frame) in the second.
      {Outcome::Reward, 1, true, 1, {"load", "start", "end", "close", "load"}},
      {Outcome::Skip, 1, false, 0, {"load", "start", "close", "load"}},
      {Outcome::Fail, 1, false, 0, {"load", "start", "fail", "close", "load"}},
  };
  for (const Case& c : cases) {
    Reset();
    sdk::AdMediationSimulator::Config config;
    config.readyFrames = 1;
    config.watchFrames = 1;
    config.outcome = c.outcome;
    config.rewardEvents = c.rewardEvents;
    config.rewardThread = c.thread;
    AdEvents events;
    auto ads = StartedAds(config, events);
    Frames(1);
    ASSERT_TRUE(ads->IsAutoReady("p"));
    ads->ShowAuto("p", {});
    Frames(1);
    // The first frame brings one reward at most: for the row with two rewards, min(2, 1) = 1 here
    // and 2 after the next frame.
    EXPECT_EQ(events.rewards, std::min(c.rewards, 1)) << static_cast<int>(c.outcome);
    Frames(1);
    EXPECT_EQ(events.rewards, c.rewards);  // a second reward event comes a frame later
    EXPECT_EQ(events.events, c.events) << static_cast<int>(c.outcome);
    // Skip and Fail never set rewardThread, so the thread is compared only where a reward was due.
    if (c.thread && c.rewards > 0) {
      EXPECT_NE(events.rewardThread, std::this_thread::get_id());
    }
  }
}

TEST_F(ServiceSimulators, NeverReadyAndAFailedSetUpShowNothing) {
  // The failed set-up runs with the Reward outcome, so only the set-up can be what keeps the video
  // away; the other round sets up normally and uses Never.
  for (bool initFail : {false, true}) {
    Reset();
    sdk::AdMediationSimulator::Config config;
    config.readyFrames = 0;
    config.outcome = initFail ? sdk::AdMediationSimulator::Outcome::Reward : sdk::AdMediationSimulator::Outcome::Never;
    config.initFail = initFail;
    AdEvents events;
    bool failed = false;
    auto ads = sdk::AdMediationSimulator::Make(config);
    ads->Init("id", "key", {nullptr, [&](const std::string&) { failed = true; }});
    ads->AddRewardedHandlers(events.Handlers());
    ads->AddAutoLoadPlacements({"p"});
    Frames(20);
    EXPECT_FALSE(ads->IsAutoReady("p"));
    EXPECT_EQ(failed, initFail);
    // Showing a placement that is not ready does nothing at all: not even a fail or close event
    // follows.
    ads->ShowAuto("p", {});
    Frames(200);
    EXPECT_TRUE(events.events.empty());
  }
}

TEST_F(ServiceSimulators, RemovedHandlersHearNothing) {
  sdk::AdMediationSimulator::Config config;
  config.readyFrames = 0;
  AdEvents kept, removed;
  auto ads = sdk::AdMediationSimulator::Make(config);
  ads->Init("id", "key", {});
  // The token names this one handler set, so removing it leaves the other in place.
  const int token = ads->AddRewardedHandlers(removed.Handlers());
  ads->AddRewardedHandlers(kept.Handlers());
  ads->RemoveRewardedHandlers(token);
  EXPECT_EQ(ads->HandlerSets(), 1);
  ads->AddAutoLoadPlacements({"p"});
  // With readyFrames at 0 the video loads within the first frame.
  Frames(1);
  EXPECT_EQ(kept.events, std::vector<std::string>{"load"});
  EXPECT_TRUE(removed.events.empty());
}

TEST_F(ServiceSimulators, TheEngineVideoServiceReportsItsResultOnTheQueue) {
  sdk::VideoServiceSimulator::Config config;
  config.readyFrames = 2;
  config.watchFrames = 2;
  config.result = sdk::VideoService::Skipped;
  auto video = sdk::VideoServiceSimulator::Make(config);
  EXPECT_FALSE(video->IsReady("rewardedVideo"));
  video->Initialize("1234567", false);
  Frames(2);
  ASSERT_TRUE(video->IsReady("rewardedVideo"));
  std::vector<int> results;
  video->Show("rewardedVideo", [&](int result) { results.push_back(result); });
  // A watch of two frames: nothing after the first, the result once after the second.
  Frames(1);
  EXPECT_TRUE(results.empty());
  Frames(1);
  EXPECT_EQ(results, std::vector<int>{sdk::VideoService::Skipped});
}

TEST_F(ServiceSimulators, TheKitReportsItsCodesInSequenceThenRepeatsTheLast) {
  // The options must be set before FromOptions reads them.
  sdk::SimulatorOptions::Set("kit.codes", "9002,1050");
  sdk::SimulatorOptions::Set("kit.frames", "2");
  auto kit = sdk::AgeCheckKitSimulator::Make(sdk::AgeCheckKitSimulator::Settings::FromOptions());
  std::vector<int> codes;
  kit->Start("before init");  // no handler yet: nothing
  kit->Init({"client", true, true}, [&](int code, const std::string&) { codes.push_back(code); });
  // Each start answers after two frames, so the count is still start after one and start + 1 after
  // two. The third start finds no third code and gets 1050 again.
  for (int start = 0; start < 3; ++start) {
    kit->Start("device");
    Frames(1);
    EXPECT_EQ(codes.size(), static_cast<size_t>(start));
    Frames(1);
    ASSERT_EQ(codes.size(), static_cast<size_t>(start + 1));
  }
  EXPECT_EQ(codes, (std::vector<int>{9002, 1050, 1050}));
}

TEST_F(ServiceSimulators, OptionsComeFromTheCommandLineOverTheSettingsOverTheDefaults) {
  EXPECT_EQ(sdk::SimulatorOptions::Get("ad.readyFrames"), "30");
  sdk::SimulatorOptions::SetFromSettings("ad.readyFrames", "12");
  EXPECT_EQ(sdk::SimulatorOptions::GetInt("ad.readyFrames", 0), 12);
  // The argument array needs writable char pointers, which the strings' data() gives and literals
  // would not.
  std::string program = "quessel", name = "--ad-ready-frames", value = "7", other = "--frames";
  char* argv[] = {program.data(), name.data(), value.data(), other.data()};
  // The result is the number of arguments taken: 2 for an option and its value, 0 for a name that
  // is not a simulator option, -1 when the value is missing.
  EXPECT_EQ(sdk::SimulatorOptions::TakeCommandLine(4, argv, 1), 2);
  EXPECT_EQ(sdk::SimulatorOptions::TakeCommandLine(4, argv, 3), 0);
  EXPECT_EQ(sdk::SimulatorOptions::TakeCommandLine(2, argv, 1), -1);  // no value
  // The command line's 7 beats the 12 from the settings, and the failed call before it changed
  // nothing.
  EXPECT_EQ(sdk::SimulatorOptions::GetInt("ad.readyFrames", 0), 7);
  // Text that is not a number makes GetInt return the fallback it was given.
  sdk::SimulatorOptions::Set("ad.watchFrames", "lots");
  EXPECT_EQ(sdk::SimulatorOptions::GetInt("ad.watchFrames", 90), 90);
  EXPECT_EQ(sdk::SimulatorOptions::CommandLineName("ad.rewardThread"), "--ad-reward-thread");
  EXPECT_NE(sdk::SimulatorOptions::HelpText().find("--ad-outcome"), std::string::npos);
}

TEST_F(ServiceSimulators, PostedWorkRunsInOrderOnTheFrameAndWorkPostedMeanwhileWaits) {
  std::vector<int> order;
  std::thread other([&] { sdk::PostToMainThread([&] { order.push_back(1); }); });
  // Joining here fixes the order: 1 is in the queue before 2 is posted.
  other.join();
  sdk::PostToMainThread([&] {
    order.push_back(2);
    sdk::PostToMainThread([&] { order.push_back(3); });
  });
  // Posted between 2 and 4 to show that a throwing task does not keep later ones from running.
  sdk::PostToMainThread([] { throw std::runtime_error("posted work failed"); });
  sdk::PostToMainThread([&] { order.push_back(4); });
  EXPECT_THROW(sdk::RunServiceFrame(), std::runtime_error);  // the rest ran first
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
  // The one still waiting is 3, which was posted while the frame was already running its work.
  EXPECT_EQ(sdk::PendingMainThreadWork(), 1);
  sdk::RunServiceFrame();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
}

}  // namespace
