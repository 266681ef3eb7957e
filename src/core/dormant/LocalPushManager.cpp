/*
 * Schedules local notifications for a time of day, daily or on a given weekday. The registering
 * methods build the content, turn the wanted time into a delay in milliseconds from now, and hand
 * both to the platform layer. The current time comes from a replaceable clock. The per-type flags
 * are only stored here; registering does not look at them.
 */
#include "core/dormant/LocalPushManager.h"

#include "engine/core/Object.h"
#include "core/AppMainComponent.h"

namespace {

LocalPushManager::Clock& TheClock() {
  static LocalPushManager::Clock clock;
  return clock;
}

engine::Ref<LocalPushManager>& Known() {
  static engine::Ref<LocalPushManager> known;
  return known;
}

}  // namespace

LocalPushManager* LocalPushManager::GetInstance() {
  return AppMainComponent(Known(), "LocalPushManager");
}

void LocalPushManager::SetClock(Clock clock) { TheClock() = std::move(clock); }

std::tm LocalPushManager::Now() {
  // An empty clock means the device's local time, so setting an empty function brings that back.
  if (TheClock()) return TheClock()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void LocalPushManager::SetLocalPush(int type, bool state) {
  switch (type) {
    case 1: physical_get = state; break;
    case 2: physical_full = state; break;
    case 3: guild = state; break;
    // Type 100 acts as a main switch: false cancels all notifications at once, while true changes
    // nothing and restores none.
    case 100:
      if (!state) CancelAllLocalPush();
      break;
    default: break;
  }
}

void LocalPushManager::CancelAllLocalPush() { sdk::LocalNotifications::CancelAll(); }

// The hour and minute do not enter the content; the timing rests on the delay passed beside it.
sdk::NotificationContent LocalPushManager::CreateNFC(const std::string& title,
                                                     const std::string& content, int hour,
                                                     int minute) const {
  (void)hour;
  (void)minute;
  sdk::NotificationContent nfc;
  nfc.title = title;
  nfc.text = content;
  nfc.sound = true;
  nfc.vibration = {200, 100, 100, 200, 200, 100};
  nfc.lightRed = 255;
  nfc.lightGreen = 0;
  nfc.lightBlue = 0;
  nfc.lightAlpha = 255;
  nfc.lightOnMs = 500;
  nfc.lightOffMs = 500;
  nfc.sticky = false;
  nfc.shownTime = 0;
  return nfc;
}

// First finds the seconds to the next hour:minute, today or tomorrow, then adds whole days to
// reach the weekday. A week of 0 skips the second step; other values are compared with tm_wday,
// where Monday is 1.
int64_t LocalPushManager::DelayTime(int hour, int minute, int week) const {
  std::tm now = Now();
  int64_t h = now.tm_hour, m = now.tm_min, s = now.tm_sec, d = now.tm_wday;
  int64_t t = 0;
  bool today = false;
  if (h < hour) {
    t = (hour - h) * 3600 + (minute - m) * 60 - s;
    today = true;
  } else if (h == hour && m < minute) {
    t = (minute - m) * 60 - s;
    today = true;
  } else if (h == hour) {
    // The current minute counts as passed, so at 8:30:10 a push for 8:30 waits 86390 seconds.
    t = 86400 - (m - minute) * 60 - s;
  } else {
    // At 22:15:30 a push for 8:30 gives 86400 + 1800 - 50400 - 900 - 30 = 36870 seconds, or
    // 10:14:30.
    t = 86400 + static_cast<int64_t>(minute) * 60 - (h - hour) * 3600 - m * 60 - s;
  }
  if (week == 0) return t * 1000;
  int64_t g = 0;
  if (today) {
    g = week - d + (week < d ? 7 : 0);
  } else if (week == d) {
    g = 6;
  } else if (week < d) {
    // Here t already reaches into tomorrow, so one day less is added. On Wednesday (3) with Monday
    // (1) wanted, 1 - 3 + 6 = 4 days after Thursday is Monday.
    g = week - d + 6;
  } else {
    g = week - d - 1;
  }
  return (t + g * 86400) * 1000;
}

void LocalPushManager::RegisterLocalPush(int id, const std::string& title,
                                         const std::string& content, int hour, int minute) {
  sdk::LocalNotifications::Schedule(id, CreateNFC(title, content, hour, minute),
                                    DelayTime(hour, minute, 0), -1);
}

void LocalPushManager::RegisterRepeatLocalPush(int id, const std::string& title,
                                               const std::string& content, int hour, int minute,
                                               int week, int64_t interval) {
  sdk::LocalNotifications::Schedule(id, CreateNFC(title, content, hour, minute),
                                    DelayTime(hour, minute, week), interval);
}

void LocalPushManager::RetisterTestPush() {
  std::tm now = Now();
  // The minute may pass 59: at 10:59:20 it is 61, and DelayTime still gives 2 * 60 - 20 = 100
  // seconds.
  RegisterRepeatLocalPush(100, "local 测试", "每隔十分钟发一次", now.tm_hour, now.tm_min + 2, 0,
                          600000);
}
