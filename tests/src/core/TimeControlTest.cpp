/*
 * Checks TimeControl against the engine clock and the system clock. The engine clock moves by 1/32
 * s a step on the test bed, so game times are exact sums, while wall-clock results are compared
 * with readings taken around the call. The tests change the one global TimeControl, which the
 * fixture copies beforehand and puts back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "CoreFixture.h"
#include "core/TimeControl.h"
#include "engine/core/Time.h"

namespace {
class TimeControlTest : public CoreFixture {
 protected:
  void SetUp() override {
    saved = TimeControl::gInstance;
  }
  void TearDown() override {
    TimeControl::gInstance = saved;
    CoreFixture::TearDown();
  }
  TimeControl saved;
};
}  // namespace

TEST_F(TimeControlTest, GetTimeFollowsTheScaledGameClock) {
  TimeControl& time = TimeControl::gInstance;
  bed.step(4);
  EXPECT_FLOAT_EQ(time.GetTime(), 0.125f);
  engine::Time::SetTimeScale(0.0f);
  // Scale 0 holds game time at 4/32 while real time goes on to 12/32 = 0.375.
  bed.step(8);
  EXPECT_FLOAT_EQ(time.GetTime(), 0.125f);
  EXPECT_FLOAT_EQ(time.GetRealTime(), 0.375f);
  engine::Time::SetTimeScale(2.0f);
  // At scale 2 a step counts 2/32 = 0.0625, so two steps bring 0.125 to 0.25.
  bed.step(2);
  EXPECT_FLOAT_EQ(time.GetTime(), 0.25f);
  EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.0625f);
}

TEST_F(TimeControlTest, DoubleSpeedWorksOnTheEngineTimeScale) {
  TimeControl& time = TimeControl::gInstance;
  time.SetDoubleSpeed(false);
  engine::Time::SetTimeScale(1.5f);
  // Switching doubles or halves whatever scale the engine has, even one set past TimeControl: 1.5
  // becomes 3. SetTimeScale takes the plain scale and applies the factor itself, so 1 gives 2
  // while double speed is on.
  time.ToggleDoubleSpeed();
  EXPECT_TRUE(time.DoubleSpeed());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 3.0f);
  time.SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
  time.ToggleDoubleSpeed();
  EXPECT_FALSE(time.DoubleSpeed());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  time.SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(TimeControlTest, StartUpRecordAndClockConversions) {
  using namespace std::chrono;
  TimeControl& time = TimeControl::gInstance;
  const int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  time.InitializeTimecontrol();
  const int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_GE(time.Now(), before);
  // The extra millisecond leaves room for the time that passes between the readings.
  EXPECT_LE(time.Now(), after + 1);

  EXPECT_EQ(TimeControl::ToUnixTime(TimeControl::DateTime{}), 0);
  EXPECT_EQ(TimeControl::ToUnixTime(TimeControl::DateTime(sys_days(year(2010) / 1 / 1))), 1262304000000);
  EXPECT_EQ(TimeControl::MinDateTime(), TimeControl::DateTime(sys_days(year(1) / 1 / 1)));
  // Counted from 1970 with a server offset: the local time since 1970 (within a zone's offset of
  // UTC) plus the offset.
  time.SetM_startTime(TimeControl::DateTime{});
  time.SetServerStartTime(5000);
  const int64_t utc = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  const int64_t day = 24LL * 3600 * 1000;
  // A day of tolerance covers the machine's zone offset, which is less than 24 hours.
  EXPECT_NEAR(static_cast<double>(time.NowTime() - 5000), static_cast<double>(utc), day);
  // The argument 1.0 is counted as one hour, 3,600,000 ms, on top of the offset of 5000.
  EXPECT_NEAR(static_cast<double>(TimeControl::ToUnixTime(time.NowDateTime(1.0))),
              static_cast<double>(utc + 5000 + 3600 * 1000), day);
}
