#include "core/dormant/LocalPushManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"

namespace {

std::tm At(int wday, int hour, int minute, int second) {
  std::tm t{};
  t.tm_wday = wday;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

class LocalPush : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("AppMain");
    push_ = LocalPushManager::GetInstance();
    ASSERT_NE(push_, nullptr);
    sdk::LocalNotifications::CancelAll();
  }
  void TearDown() override {
    LocalPushManager::SetClock(nullptr);
    sdk::LocalNotifications::CancelAll();
  }
  void ClockAt(std::tm now) {
    LocalPushManager::SetClock([now] { return now; });
  }
  engine::testing::TestBed bed_;
  LocalPushManager* push_ = nullptr;
};

struct DelayCase {
  const char* name;
  std::tm now;
  int hour, minute, week;
  int64_t seconds;
};

TEST_F(LocalPush, DelayToTheNextOccurrence) {
  const DelayCase cases[] = {
      {"later today", At(3, 8, 30, 15), 9, 0, 0, 30 * 60 - 15},
      {"later this hour", At(3, 9, 10, 5), 9, 20, 0, 10 * 60 - 5},
      {"exactly now is tomorrow", At(3, 9, 20, 7), 9, 20, 0, 86400 - 7},
      {"passed this hour", At(3, 9, 30, 0), 9, 20, 0, 86400 - 600},
      {"passed today", At(3, 22, 0, 0), 9, 0, 0, 86400 - 13 * 3600},
      {"weekly, own day, ahead", At(3, 8, 0, 0), 9, 0, 3, 3600},
      {"weekly, own day, passed", At(3, 10, 0, 0), 9, 0, 3, 7 * 86400 - 3600},
      {"weekly, later day, ahead", At(1, 8, 0, 0), 9, 0, 4, 3 * 86400 + 3600},
      {"weekly, earlier day, ahead", At(5, 8, 0, 0), 9, 0, 2, 4 * 86400 + 3600},
      {"weekly, later day, passed", At(1, 10, 0, 0), 9, 0, 4, 3 * 86400 - 3600},
      {"weekly, earlier day, passed", At(5, 10, 0, 0), 9, 0, 2, 4 * 86400 - 3600},
  };
  for (const DelayCase& c : cases) {
    ClockAt(c.now);
    EXPECT_EQ(push_->DelayTime(c.hour, c.minute, c.week), c.seconds * 1000) << c.name;
  }
}

TEST_F(LocalPush, RegistrationsReachTheService) {
  ClockAt(At(2, 20, 58, 30));
  push_->RetisterTestPush();
  push_->RegisterLocalPush(7, "t", "x", 21, 0);
  auto scheduled = sdk::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].id, 100);
  EXPECT_EQ(scheduled[0].content.title, "local 测试");
  EXPECT_EQ(scheduled[0].content.text, "每隔十分钟发一次");
  EXPECT_EQ(scheduled[0].delayMs, (120 - 30) * 1000);
  EXPECT_EQ(scheduled[0].repeatMs, 600000);
  EXPECT_EQ(scheduled[1].repeatMs, -1);
  EXPECT_EQ(scheduled[1].delayMs, 90 * 1000);
  const auto& nfc = scheduled[1].content;
  EXPECT_TRUE(nfc.sound);
  EXPECT_EQ(nfc.vibration, (std::vector<int64_t>{200, 100, 100, 200, 200, 100}));
  EXPECT_EQ((std::vector<int>{nfc.lightRed, nfc.lightGreen, nfc.lightBlue, nfc.lightAlpha}),
            (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(nfc.lightOnMs, 500);
  EXPECT_EQ(nfc.lightOffMs, 500);
  EXPECT_FALSE(nfc.sticky);
}

TEST_F(LocalPush, SwitchesAndCancelling) {
  push_->RegisterLocalPush(1, "t", "x", 1, 0);
  push_->SetLocalPush(100, true);
  EXPECT_EQ(sdk::LocalNotifications::Scheduled().size(), 1u);
  push_->SetLocalPush(1, false);
  push_->SetLocalPush(2, false);
  push_->SetLocalPush(3, false);
  push_->SetLocalPush(4, false);
  EXPECT_FALSE(push_->physical_get || push_->physical_full || push_->guild);
  push_->SetLocalPush(100, false);
  EXPECT_TRUE(sdk::LocalNotifications::Scheduled().empty());
  EXPECT_EQ(LocalPushManager::GetInstance(), push_);
}

}  // namespace
