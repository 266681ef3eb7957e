#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/LocalNotifications.h"

// Schedules the device's local notifications at an hour and minute, daily or on one weekday,
// once or repeating; lives on the persistent "AppMain" object. Nothing in the game obtains it
// yet, and its registration operation RegisterPush is empty.
class LocalPushManager : public engine::Behaviour {
 public:
  bool physical_get = true;
  bool physical_full = true;
  bool guild = true;

  // The component on "AppMain", added there when missing (nullptr, logged, without "AppMain").
  static LocalPushManager* GetInstance();

  // Type 1, 2, 3 set the switches; type 100 with state false cancels every notification.
  void SetLocalPush(int type, bool state);
  void CancelAllLocalPush();
  void RegisterLocalPush(int id, const std::string& title, const std::string& content, int hour,
                         int minute);
  void RegisterRepeatLocalPush(int id, const std::string& title, const std::string& content,
                               int hour, int minute, int week, int64_t interval);
  void RetisterTestPush();
  sdk::NotificationContent CreateNFC(const std::string& title, const std::string& content, int hour,
                                     int minute) const;
  // Milliseconds from the device's local clock to the next hour:minute (on weekday week, Sunday
  // 0 to Saturday 6, when it is not 0).
  int64_t DelayTime(int hour, int minute, int week) const;
  void RegisterPush() {}

  // The device's local clock; replaceable for tests.
  using Clock = std::function<std::tm()>;
  static void SetClock(Clock clock);
  static std::tm Now();

 protected:
  void Start() override {}
  void OnApplicationFocus(bool focused) override { (void)focused; }
};
