#include "core/Timer.h"

#include <cstdint>

#include "core/TimerManager.h"
#include "engine/core/Log.h"

Timer::Timer(float second) : f_TriggerTime(second) { TakeNextName(); }

Timer::Timer(float second, TimerTickCallback callback)
    : onTimerTick(std::move(callback)), f_TriggerTime(second) {
  TakeNextName();
}

Timer::Timer(float second, TimerTickCallback callback, int groupId)
    : onTimerTick(std::move(callback)), f_TriggerTime(second), _groupId(groupId) {
  TakeNextName();
}

void Timer::TakeNextName() {
  // Counted for the whole process: past the largest int it wraps instead of overflowing.
  Seq = static_cast<int>(static_cast<uint32_t>(Seq) + 1u);
  name = "Timer-" + std::to_string(Seq);
}

void Timer::OnUpdate(float deltaTime) {
  if (!b_Tricking) return;
  f_CurTime += deltaTime;
  if (!(f_CurTime > f_TriggerTime)) return;
  f_CurTime = 0;
  if (onTimerTick == TimerTickCallback()) return;
  // The callback may dispose this timer (clearing onTimerTick) while it runs: call a copy.
  const TimerTickCallback callback = onTimerTick;
  const std::weak_ptr<uint64_t> returns = returns_;
  const uint64_t rental = *returns_;
  std::string error;
  try {
    callback(this);
    return;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  engine::Log::Write(engine::LogLevel::Error, error, engine::Log::StackText());
  // Given back during the callback: no longer this firing's timer, whoever holds it now.
  const auto now = returns.lock();
  if (now == nullptr || *now != rental) return;
  Stop();
  engine::Log::Error("Timer stopped");
}

void Timer::Stop() {
  b_Tricking = false;
  f_CurTime = 0;
}

void Timer::Restart() {
  b_Tricking = true;
  f_CurTime = 0;
}

void Timer::ResetTriggerTime(float second) {
  f_TriggerTime = second;
  Restart();
}

void Timer::Destory() {
  Stop();
  TimerManager::Instance().Dispose(onTimerTick);
}

void Timer::Reset() {
  onTimerTick = TimerTickCallback();
  b_Tricking = false;
  f_CurTime = 0;
  _groupId = 0;
  ++*returns_;
}

void Timer::Dispose() {
  onTimerTick = TimerTickCallback();
  _groupId = 0;
}
