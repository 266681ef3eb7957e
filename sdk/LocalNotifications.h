#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

// What a local notification shows.
struct NotificationContent {
  std::string title;
  std::string text;
  bool sound = true;
  std::vector<int64_t> vibration;  // milliseconds: wait, vibrate, wait, vibrate ...
  int lightRed = 255, lightGreen = 255, lightBlue = 255, lightAlpha = 255;
  int lightOnMs = 0;
  int lightOffMs = 0;
  bool sticky = false;
  int64_t shownTime = 0;
};

struct ScheduledNotification {
  int id = 0;
  NotificationContent content;
  int64_t delayMs = 0;
  int64_t repeatMs = -1;  // -1: shown once
};

// Stand-in for the device's local-notification service: it records what is scheduled. A
// notification scheduled under an id that is already scheduled replaces it. Thread-safe.
class LocalNotifications {
 public:
  static void Schedule(int id, const NotificationContent& content, int64_t delayMs,
                       int64_t repeatMs);
  static void CancelAll();
  static std::vector<ScheduledNotification> Scheduled();
};

}  // namespace sdk
