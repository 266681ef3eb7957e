/*
 * Joins the engine's clocks and time scale with a local wall clock in milliseconds. LocalNow feeds
 * NowTime, which NowDateTime turns back into a date, while SetTimeScale and ToggleDoubleSpeed
 * depend on the same double-speed flag.
 */
#include "core/TimeControl.h"

#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

// Constant-initialised, so other static initialisers can already use it.
constinit TimeControl TimeControl::gInstance;

namespace {

using std::chrono::milliseconds;

// The present local wall time: UTC moved by the zone's offset at this instant.
TimeControl::DateTime LocalNow() {
  const auto utc = std::chrono::time_point_cast<milliseconds>(std::chrono::system_clock::now());
  const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  // Stays 0 when the conversion fails, which leaves the result in UTC.
  long offset = 0;
  if (localtime_r(&seconds, &local) != nullptr) offset = local.tm_gmtoff;
  return utc + std::chrono::seconds(offset);
}

}  // namespace

void TimeControl::InitializeTimecontrol() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const double ms = std::chrono::duration<double, std::milli>(since).count();
  m_Now = static_cast<int64_t>(std::llround(ms));
}

float TimeControl::GetTime() const { return static_cast<float>(engine::Time::GameTime()); }

float TimeControl::GetRealTime() const {
  return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

float TimeControl::GetDeltaTime() const { return engine::Time::DeltaTime(); }

void TimeControl::SetTimeScale(float fScale) {
  engine::Time::SetTimeScale(m_bDoubleSpeed ? 2.0f * fScale : fScale);
}

void TimeControl::ToggleDoubleSpeed() {
  const float scale = engine::Time::TimeScale();
  // Works on the engine's current scale, so 1.5 becomes 3 and then 1.5 again; the flag flips last
  // because this choice needs its old value.
  engine::Time::SetTimeScale(m_bDoubleSpeed ? scale * 0.5f : scale * 2.0f);
  m_bDoubleSpeed = !m_bDoubleSpeed;
}

int64_t TimeControl::NowTime() const {
  return (LocalNow() - m_startTime).count() + m_ServerStartTime;
}

int64_t TimeControl::ToUnixTime(DateTime date) { return date.time_since_epoch().count(); }

TimeControl::DateTime TimeControl::NowDateTime(double AddHours) const {
  const DateTime epoch{};
  const auto hours = milliseconds(std::llround(AddHours * 3600.0 * 1000.0));
  // Integer division drops the milliseconds: a NowTime of 1999 adds 1 second. AddHours may be
  // fractional or negative; 0.5 adds 1800000 ms.
  return epoch + std::chrono::seconds(NowTime() / 1000) + hours;
}
