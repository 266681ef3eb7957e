#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"

// Keeps a server's clock in step with the device's tick counter and answers calendar questions
// in the server's zone. Nothing in the game sets the server time yet. Sums are 32-bit and wrap,
// as the server's protocol has them.
struct ServerCalendar {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Made on first use of Instance(); nothing in the game uses it yet.
class ServerTimeManager : public Singleton<ServerTimeManager> {
 public:
  ServerTimeManager() = default;

  int ServerTime = 0;   // seconds, the server's epoch
  int ServerZone = 0;   // hours
  int localTime = 0;    // tick seconds when SetServerTime ran

  void SetServerTime(int servertime, int timezone);
  int GetCurrentServerTime() const;
  static ServerCalendar GetDateTimeBySeconds(double seconds);
  int GetWeekDay() const;
  static int CaculateWeekDay(int y, int m, int d);
  int GetTodayLastSecond() const;
  std::string GetTodayLastTime() const;
  int GetTodayTimeStamp() const;
  int GetCurrentMonth() const;
  static int GetClientDay();
  void GetDataTimeInfo(int second, int& year, int& month, int& day, int& hour, int& minute) const;

  // The device's tick count in milliseconds (32-bit, wrapping); replaceable for tests.
  using TickSource = std::function<int32_t()>;
  static void SetTickSource(TickSource source);
  static int32_t TickCount();

 private:
  ServerCalendar Current() const;
};
