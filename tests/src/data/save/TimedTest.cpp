/*
 * Pins the clock to chosen seconds and checks the time-based rules against it: box and gift
 * cool-downs, and attempts that come back one per 600 seconds up to 6. The pattern is to set the
 * clock, stamp or spend, move the clock and read again. Stamps ahead of the clock are covered too,
 * since the clock may be set back.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"

namespace savetest {
namespace {

using TimedTest = SaveTest;

TEST_F(TimedTest, TheClockCountsFrom2010) {
  EXPECT_EQ(GameClock::FromUnixSeconds(GameClock::kEpoch2010), 0);
  EXPECT_EQ(GameClock::FromUnixSeconds(GameClock::kEpoch2010 + 86400), 86400);
  // 2^40 seconds does not fit in 32 bits, so the result stops at the largest int instead of
  // wrapping.
  EXPECT_EQ(GameClock::FromUnixSeconds(1LL << 40), std::numeric_limits<int32_t>::max());
  // An empty value hands the clock back to real time.
  GameClock::SetNow(std::nullopt);
  EXPECT_GT(GameClock::Now(), 500000000);  // after 2025
}

TEST_F(TimedTest, AdvertisementBoxCoolDowns) {
  struct Row {
    bool pay;
    int index;
    int stamp;
    int now;
    int left;
  };
  // Time left is stamp plus cool-down less now. With the clock set back, 5000 + 1200 - 3800 = 2400
  // still counts, but one second earlier the stamp lies more than a whole cool-down ahead and the
  // box reads as ready. Indexes 7 and -1 have no box and read 0.
  const std::vector<Row> rows = {
      {false, 1, 5000, 5000, 1200}, {false, 1, 5000, 6199, 1}, {false, 1, 5000, 6200, 0},
      {false, 1, 5000, 2000, 0},    {false, 1, 5000, 3800, 2400}, {false, 1, 5000, 3799, 0},
      {false, 2, 5000, 5000, 1800}, {false, 2, 5000, 6800, 0},  {true, 1, 5000, 5000, 3600},
      {true, 2, 5000, 5000, 7200},  {false, 1, 0, 100000, 0},   {false, 7, 5000, 5000, 0},
      {false, -1, 5000, 5000, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.index) + " at " + std::to_string(row.now));
    GameData::bPay = row.pay;
    GameClock::SetNow(row.stamp);
    data().SetMovieBoxCDTime(row.index);
    if (row.index == 1 || row.index == 2) {
      EXPECT_EQ(data().timeStap[static_cast<size_t>(row.index)], row.stamp);
      data().timeStap[static_cast<size_t>(row.index)] = row.stamp;
    }
    GameClock::SetNow(row.now);
    EXPECT_EQ(data().GetMovieBoxCDTime(row.index), row.left);
  }
}

TEST_F(TimedTest, GiftCoolDown) {
  GameClock::SetNow(5000);
  data().SetGiftTime();
  const std::vector<std::pair<int, int>> rows = {{5000, 1200}, {6199, 1}, {6200, 0}, {3800, 2400}, {3799, 0}, {99999, 0}};
  for (const auto& [now, left] : rows) {
    GameClock::SetNow(now);
    EXPECT_EQ(data().GetGiftTime(), left) << now;
  }
}

TEST_F(TimedTest, AttemptsAreSpentAndRefilled) {
  data().Init();
  GameData& g = data();
  GameClock::SetNow(5000);
  // The first attempt spent from a full set starts the refill clock.
  g.DelBossTimes();
  EXPECT_EQ(g.BossTimes, 5);
  EXPECT_EQ(g.BossTimesAddTime, 5000);
  // 599 of the 600 seconds have passed, so one is left and nothing is given yet.
  GameClock::SetNow(5599);
  EXPECT_EQ(GameData::RefillTimes(g.BossTimes, g.BossTimesAddTime), 1);
  EXPECT_EQ(g.BossTimes, 5);
  // 1250 seconds cover two refills, but only one attempt is missing. A full set clears the stamp
  // to 0.
  GameClock::SetNow(6250);
  GameData::RefillTimes(g.BossTimes, g.BossTimesAddTime);
  EXPECT_EQ(g.BossTimes, 6);
  EXPECT_EQ(g.BossTimesAddTime, 0);

  g.BossTimes = 2;
  g.BossTimesAddTime = 5000;
  // 1800 seconds give three attempts, 2 + 3 = 5, and the stamp moves on by those three periods to
  // 6800.
  GameClock::SetNow(6800);
  EXPECT_EQ(GameData::RefillTimes(g.BossTimes, g.BossTimesAddTime), 600);
  EXPECT_EQ(g.BossTimes, 5);
  EXPECT_EQ(g.BossTimesAddTime, 6800);

  g.BossTimesAddTime = 9000;  // a stamp ahead of the clock
  EXPECT_EQ(GameData::RefillTimes(g.BossTimes, g.BossTimesAddTime), 600);
  EXPECT_EQ(g.BossTimesAddTime, 6800);

  g.BossTimes = 0;
  g.BossTimesAddTime = 6000;
  // Spending with none left changes nothing. It does not refill either, though 800 seconds have
  // passed since the stamp.
  g.DelBossTimes();
  EXPECT_EQ(g.BossTimes, 0);
  EXPECT_EQ(g.BossTimesAddTime, 6000);

  // The slime attempts start at 0 with stamp 0 and read 6 the first time they are refilled.
  EXPECT_EQ(g.ShilaimuTimes, 0);
  GameData::RefillTimes(g.ShilaimuTimes, g.ShilaimuTimesAddTime);
  EXPECT_EQ(g.ShilaimuTimes, 6);
  GameClock::SetNow(7000);
  g.DelShilaimuTimes();
  EXPECT_EQ(g.ShilaimuTimes, 5);
  EXPECT_EQ(g.ShilaimuTimesAddTime, 7000);
  // The time from the smallest int to 7000 does not fit in an int, and the count must still come
  // back to 6.
  g.ShilaimuTimesAddTime = std::numeric_limits<int>::min();  // any stamp is accepted
  GameData::RefillTimes(g.ShilaimuTimes, g.ShilaimuTimesAddTime);
  EXPECT_EQ(g.ShilaimuTimes, 6);
}

}  // namespace
}  // namespace savetest
