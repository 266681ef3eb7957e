#include "core/dormant/ServerTimeManager.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

struct WeekdayCase {
  int y, m, d, expected;
};

class ServerClockWeekday : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(ServerClockWeekday, MondayIsOneSundayIsSeven) {
  const WeekdayCase& c = GetParam();
  EXPECT_EQ(ServerTimeManager::CaculateWeekDay(c.y, c.m, c.d), c.expected)
      << c.y << "-" << c.m << "-" << c.d;
}

INSTANTIATE_TEST_SUITE_P(Dates, ServerClockWeekday,
                         ::testing::Values(WeekdayCase{2024, 1, 1, 1}, WeekdayCase{2024, 2, 29, 4},
                                           WeekdayCase{2024, 3, 3, 7}, WeekdayCase{2000, 1, 1, 6},
                                           WeekdayCase{1970, 1, 1, 4},
                                           WeekdayCase{2023, 12, 31, 7},
                                           WeekdayCase{2025, 6, 17, 2}));

class ServerClock : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerTimeManager::SetTickSource([this] { return ticks_; });
    ResetSingletonsForTesting();
    clock_ = &ServerTimeManager::Instance();
  }
  void TearDown() override {
    ServerTimeManager::SetTickSource(nullptr);
    ResetSingletonsForTesting();
  }
  int32_t ticks_ = 0;
  ServerTimeManager* clock_ = nullptr;
};

TEST_F(ServerClock, IsOneInstance) {
  EXPECT_EQ(&ServerTimeManager::Instance(), clock_);
  EXPECT_THROW(ServerTimeManager(), std::logic_error);
}

TEST_F(ServerClock, WithoutServerTimeTheClockIsTheUptime) {
  ticks_ = 123456;
  EXPECT_EQ(clock_->GetCurrentServerTime(), 123);
}

TEST_F(ServerClock, FollowsTheTicksFromTheLastSetting) {
  ticks_ = 5000;
  clock_->SetServerTime(1000, 8);
  EXPECT_EQ(clock_->localTime, 5);
  ticks_ = 65999;
  EXPECT_EQ(clock_->GetCurrentServerTime(), 1060);
}

TEST_F(ServerClock, CalendarAnswersInTheServersZone) {
  // C = server time + zone x 3600 + 946580400; server time 0, zone 0 gives 1999-12-30 19:00:00.
  clock_->SetServerTime(0, 0);
  EXPECT_EQ(clock_->GetCurrentMonth(), 12);
  EXPECT_EQ(clock_->GetWeekDay(), 4);  // a Thursday
  EXPECT_EQ(clock_->GetTodayLastSecond(), 5 * 3600);
  EXPECT_EQ(clock_->GetTodayLastTime(), "05:00:00");
  EXPECT_EQ(clock_->GetTodayTimeStamp(), 5 * 3600);

  // Five hours on is midnight: a whole day is left.
  clock_->SetServerTime(5 * 3600, 0);
  EXPECT_EQ(clock_->GetTodayLastTime(), "24:00:00");
  EXPECT_EQ(clock_->GetWeekDay(), 5);

  clock_->SetServerTime(5 * 3600 + 14 * 3600 + 54 * 60 + 57, 0);
  EXPECT_EQ(clock_->GetTodayLastTime(), "09:05:03");
  clock_->SetServerTime(5 * 3600 - 3600, 0);
  EXPECT_EQ(clock_->GetTodayLastTime(), "01:00:00");
  clock_->SetServerTime(0, -5);
  EXPECT_EQ(clock_->GetTodayLastTime(), "10:00:00");
}

TEST_F(ServerClock, DateInfoUsesItsOwnBase) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  clock_->SetServerTime(0, 0);
  clock_->GetDataTimeInfo(0, y, mo, d, h, mi);  // 946598400 is 1999-12-31 00:00
  EXPECT_EQ((std::vector<int>{y, mo, d, h, mi}), (std::vector<int>{1999, 12, 31, 0, 0}));
  clock_->SetServerTime(0, 8);
  clock_->GetDataTimeInfo(3600 + 120, y, mo, d, h, mi);
  EXPECT_EQ((std::vector<int>{y, mo, d, h, mi}), (std::vector<int>{1999, 12, 31, 9, 2}));
}

TEST(ServerClockCalendar, SecondsFromNineteenSeventy) {
  ServerCalendar c = ServerTimeManager::GetDateTimeBySeconds(1709164800.0 + 3661);
  EXPECT_EQ((std::vector<int>{c.year, c.month, c.day, c.hour, c.minute, c.second}),
            (std::vector<int>{2024, 2, 29, 1, 1, 1}));
  c = ServerTimeManager::GetDateTimeBySeconds(-1);
  EXPECT_EQ((std::vector<int>{c.year, c.month, c.day, c.hour}), (std::vector<int>{1969, 12, 31, 23}));
}

TEST(ServerClockCalendar, LargeServerTimesWrapInsteadOfFailing) {
  ServerTimeManager::SetTickSource([] { return 0; });
  ResetSingletonsForTesting();
  ServerTimeManager& clock = ServerTimeManager::Instance();
  clock.SetServerTime(2147483000, 12);
  EXPECT_NO_FATAL_FAILURE(clock.GetWeekDay());
  EXPECT_GE(clock.GetWeekDay(), 1);
  EXPECT_LE(clock.GetWeekDay(), 7);
  ServerTimeManager::SetTickSource(nullptr);
  ResetSingletonsForTesting();
}

TEST(ServerClockCalendar, ClientDayIsAMonthDay) {
  int day = ServerTimeManager::GetClientDay();
  EXPECT_GE(day, 1);
  EXPECT_LE(day, 31);
}

}  // namespace
