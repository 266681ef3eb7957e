/*
 * Derives the current server second from one reported time plus the device ticks elapsed since
 * then, and turns it into calendar values. SetServerTime stores the baseline that the later
 * queries depend on. Current applies the zone and a fixed base, and the weekday, month and
 * rest-of-day queries build on its result.
 */
#include "core/dormant/ServerTimeManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

ServerTimeManager::TickSource& Ticks() {
  static ServerTimeManager::TickSource source;
  return source;
}

// 32-bit sums that wrap instead of overflowing.
int Add32(int a, int64_t b) {
  // Unsigned addition wraps by definition, where signed overflow would be undefined behaviour.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int64_t kCalendarBase = 946580400;
constexpr int64_t kInfoBase = 946598400;

}  // namespace

void ServerTimeManager::SetTickSource(TickSource source) { Ticks() = std::move(source); }

int32_t ServerTimeManager::TickCount() {
  if (Ticks()) return Ticks()();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
  // Keeps the low 32 bits, so the count turns negative after about 24.8 days of ticks and repeats
  // after about 49.7.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

void ServerTimeManager::SetServerTime(int servertime, int timezone) {
  ServerTime = servertime;
  ServerZone = timezone;
  // Must be taken together with ServerTime, since GetCurrentServerTime measures elapsed time from
  // this tick second.
  localTime = TickCount() / 1000;
}

// With ServerTime 1000 set at tick second 50, a call at tick second 80 gives 80 + 1000 - 50 =
// 1030.
int ServerTimeManager::GetCurrentServerTime() const {
  return Add32(Add32(TickCount() / 1000, ServerTime), -static_cast<int64_t>(localTime));
}

ServerCalendar ServerTimeManager::GetDateTimeBySeconds(double seconds) {
  int64_t total = static_cast<int64_t>(std::floor(seconds));
  // Rounds down for negative totals as well, so rest stays within 0 to 86399: -1 gives day -1 and
  // rest 86399, which is 23:59:59 on 1969-12-31.
  int64_t days = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
  int64_t rest = total - days * 86400;
  // Civil date from days since 1970-01-01 (proleptic Gregorian).
  int64_t z = days + 719468;
  // Years are counted from March here, which puts the leap day last. Day 0 gives era 4, doe
  // 135080, yoe 369, doy 306 and mp 10, hence 1 January 1970.
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  ServerCalendar out;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2 ? 1 : 0));
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest % 3600 / 60);
  out.second = static_cast<int>(rest % 60);
  return out;
}

ServerCalendar ServerTimeManager::Current() const {
  int value = Add32(Add32(GetCurrentServerTime(), static_cast<int64_t>(ServerZone) * 3600),
                    kCalendarBase);
  return GetDateTimeBySeconds(value);
}

// Returns 1 for Monday to 7 for Sunday. January and February count as months 13 and 14 of the year
// before: 2000-01-01 sums to 2518, leaves 5 modulo 7 and returns 6, Saturday.
int ServerTimeManager::CaculateWeekDay(int y, int m, int d) {
  if (m == 1 || m == 2) {
    m += 12;
    y -= 1;
  }
  int w = (d + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
  if (w < 0) w += 7;
  return w + 1;
}

int ServerTimeManager::GetWeekDay() const {
  ServerCalendar now = Current();
  return CaculateWeekDay(now.year, now.month, now.day);
}

// Ranges from 86400 at exactly midnight down to 1 at 23:59:59, never 0, so GetTodayLastTime can
// show "24:00:00".
int ServerTimeManager::GetTodayLastSecond() const {
  ServerCalendar now = Current();
  return 86400 - (now.hour * 3600 + now.minute * 60 + now.second);
}

std::string ServerTimeManager::GetTodayLastTime() const {
  int left = GetTodayLastSecond();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left % 3600 / 60, left % 60);
  return text;
}

int ServerTimeManager::GetTodayTimeStamp() const {
  return Add32(GetCurrentServerTime(), GetTodayLastSecond());
}

int ServerTimeManager::GetCurrentMonth() const { return Current().month; }

// Uses the device's own clock and zone, unlike GetCurrentMonth, which follows the server's.
int ServerTimeManager::GetClientDay() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

void ServerTimeManager::GetDataTimeInfo(int second, int& year, int& month, int& day, int& hour,
                                        int& minute) const {
  int value = Add32(Add32(second, static_cast<int64_t>(ServerZone) * 3600), kInfoBase);
  ServerCalendar at = GetDateTimeBySeconds(value);
  year = at.year;
  month = at.month;
  day = at.day;
  hour = at.hour;
  minute = at.minute;
}
