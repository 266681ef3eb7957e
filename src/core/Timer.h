#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ObjectPool.h"
#include "engine/core/Delegate.h"

class Timer;

// A timer's callback: receives the firing timer. Two callbacks made separately for the same
// object and member function are equal and are one key of the timer service; a callback of a
// destroyed engine object reads as gone.
using TimerTickCallback = engine::Delegate<void(Timer*)>;

// One repeating countdown on scaled frame time: it fires when its elapsed time exceeds its period
// (strictly), then starts again from 0, the excess dropped. Timers are handed out by
// TimerManager from its pool; a callback that disposes its own timer must not touch the Timer it
// was given afterwards (it is back in the pool and may be handed out again).
class Timer : public IPooledObjSupporter, public IDisposable {
 public:
  // The sequence counter of timer names; the first timer handed out is "Timer-1".
  static inline int Seq = 0;

  // The callback. One-shot callbacks pass it to TimerManager::Dispose to end their own timer.
  TimerTickCallback onTimerTick;

  Timer() = default;  // the pool's constructor: no name yet
  explicit Timer(float second);
  Timer(float second, TimerTickCallback callback);
  Timer(float second, TimerTickCallback callback, int groupId);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Running() const { return b_Tricking; }
  void SetRunning(bool running) { b_Tricking = running; }
  float CurTime() const { return f_CurTime; }
  float TriggerTime() const { return f_TriggerTime; }
  void SetTriggerTime(float second) { f_TriggerTime = second; }
  int GroupId() const { return _groupId; }
  void SetGroupId(int groupId) { _groupId = groupId; }
  const std::string& Name() const { return name; }
  void SetName(std::string text) { name = std::move(text); }
  // Takes the next name of the sequence, "Timer-" + n.
  void TakeNextName();

  // Advances by `deltaTime` scaled seconds and fires when due. A callback that throws is logged
  // with its stack text, and this timer is stopped with the log "Timer stopped"; when the
  // callback had already given this timer back (and it may have been handed out again), the
  // timer is left alone.
  void OnUpdate(float deltaTime);

  void Stop();                              // stopped, elapsed 0
  void Restart();                           // running, elapsed 0
  void ResetTriggerTime(float second);      // period set, running, elapsed 0
  void Destory();                           // stops, then disposes it through the service

  // Back in the pool: callback cleared, stopped, elapsed 0, group 0.
  void Reset() override;
  // Destroyed by the pool: callback cleared, group 0.
  void Dispose() override;

 private:
  friend class TimerManager;

  bool b_Tricking = false;
  float f_CurTime = 0;
  float f_TriggerTime = 0;
  int _groupId = 0;
  std::string name;
  // How often the timer was given back to the pool, shared so that a firing can tell, after its
  // callback, whether the timer is still its own rental (or was given back, or even destroyed).
  std::shared_ptr<uint64_t> returns_ = std::make_shared<uint64_t>(0);
};
