#pragma once

#include <chrono>
#include <cstdint>

// The game's small time utility: the wall-clock time recorded at start-up, the engine's game
// clocks, and a double-speed switch on the engine's time scale. One instance, gInstance, made by
// static initialisation; callers use it directly (it is not a Singleton<T>). The game calls
// InitializeTimecontrol (MainGame::OnStart) and GetTime (sound channels, battle colour effects);
// the rest has no caller in this version.
class TimeControl {
 public:
  // A date and time to the millisecond.
  using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
  // The earliest date and time the game represents: 0001-01-01 00:00:00.
  static constexpr DateTime MinDateTime() {
    return DateTime(std::chrono::sys_days(std::chrono::year(1) / 1 / 1));
  }

  static TimeControl gInstance;
  static TimeControl& Instance() { return gInstance; }

  constexpr TimeControl() = default;

  bool DoubleSpeed() const { return m_bDoubleSpeed; }
  void SetDoubleSpeed(bool on) { m_bDoubleSpeed = on; }
  int64_t Now() const { return m_Now; }
  void SetNow(int64_t now) { m_Now = now; }
  DateTime M_startTime() const { return m_startTime; }
  void SetM_startTime(DateTime time) { m_startTime = time; }
  int64_t ServerStartTime() const { return m_ServerStartTime; }
  void SetServerStartTime(int64_t ms) { m_ServerStartTime = ms; }

  // Now = whole milliseconds since 1970-01-01 00:00 UTC, read from the system clock.
  void InitializeTimecontrol();
  // The engine's scaled game time in seconds since start-up.
  float GetTime() const;
  // Real seconds since start-up, unaffected by the time scale.
  float GetRealTime() const;
  // The scaled duration of the current frame in seconds.
  float GetDeltaTime() const;
  // Sets the engine's time scale to fScale, or to 2 x fScale while double speed is on.
  void SetTimeScale(float fScale);
  // Halves the time scale when double speed is on, doubles it when off, then flips the switch.
  void ToggleDoubleSpeed();
  // Milliseconds from M_startTime to the present local time, plus ServerStartTime.
  int64_t NowTime() const;
  // Milliseconds from 1970-01-01 00:00 UTC to `date`.
  static int64_t ToUnixTime(DateTime date);
  // 1970-01-01 00:00:00 plus NowTime() / 1000 whole seconds plus AddHours hours.
  DateTime NowDateTime(double AddHours) const;

 private:
  bool m_bDoubleSpeed = false;
  int64_t m_Now = 0;
  DateTime m_startTime = MinDateTime();
  int64_t m_ServerStartTime = 0;
};
