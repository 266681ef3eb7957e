#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ObjectPool.h"
#include "core/Singleton.h"
#include "core/Timer.h"

// The game's one mechanism for anything that happens later. Timers are keyed by their callback,
// advanced once a frame by AppMain's frame step (after the asset pump and the logic step) on
// scaled frame time, and repeat until disposed. The standard one-shot delay:
//
//   TimerManager::Instance().Schedule(0.5f, TimerTickCallback(this, &Foo::OnDelay), true);
//   void Foo::OnDelay(Timer* timer) {
//     TimerManager::Instance().Dispose(timer->onTimerTick);  // first: ends this timer
//     ...                                                     // then the work; `timer` unused
//   }
//
// A screen logic's callbacks are bound to its screen (TimerTickCallback(this, ...) made by a
// UILogicBase is tied to the screen object live at the time): once the screen is closed its
// timers never fire and the next pass disposes them. A delay that must go on after its screen is
// gone says so with .Unbound() where it is scheduled.
//
// Work that runs once later and has no callback identity of its own (a step of a skill, a hide
// of an effect object, a screen's delayed action) takes TimerManager::Once instead: every call
// has its own timer, and the handle it returns cancels it.
//
// Created in AppMain's first frame, which calls Init; before Init, OnUpdate does nothing and
// Schedule throws. At most Max timers exist at once (pooled, minimum 20).
class OnceTimer;

class TimerManager : public Singleton<TimerManager> {
 public:
  static constexpr int Max = 512;

  TimerManager();

  // Makes the timer table and initialises the pool; later calls change nothing. Always true.
  bool Init();
  bool IsInited() const { return inited; }

  // Starts a repeating timer of `durationSecond` for `callback`, replacing (disposing) a timer
  // the callback already has. The new timer starts from 0 and is first advanced in the next
  // pass. Throws std::runtime_error when all Max timers are in use (nothing is registered then).
  Timer* Schedule(float durationSecond, const TimerTickCallback& callback, bool running);
  Timer* Schedule(float durationSecond, const TimerTickCallback& callback, int groupId, bool running);

  // Runs `fn` once, `seconds` of scaled time from now, on a timer of its own: calls never
  // replace each other, and the timer is disposed before `fn` runs. With a `life`, `fn` never
  // runs once that object is doomed or destroyed (its timer goes at the next pass). Nothing is
  // scheduled for an empty `fn` (the handle is then never pending). Throws as Schedule does.
  OnceTimer Once(float seconds, std::function<void()> fn, const engine::Object* life = nullptr);

  // Stops the callback's timer and gives it back to the pool. False for an empty callback and
  // for one without a timer.
  bool Dispose(const TimerTickCallback& callback);
  bool Dispose(Timer* timer);
  bool Contains(const TimerTickCallback& callback) const;
  // The callback's registered timer, or nullptr.
  const Timer* Find(const TimerTickCallback& callback) const;

  // A timer from the pool that is neither registered nor running.
  Timer* CreateTimer(float time);
  Timer* CreateTimer(float time, const TimerTickCallback& callback, int groupId);

  // The first timer of the last pass's snapshot with that name, or nothing.
  Timer* GetTimerByName(std::string_view name) const;
  void SetTimerRunningByGroup(int groupId, bool isRunning);
  void PauseTimerByGroup(int groupId) { SetTimerRunningByGroup(groupId, false); }
  void ContinueTimerByGroup(int groupId) { SetTimerRunningByGroup(groupId, true); }
  void DisposeByGroup(int groupId);
  void DisposeAllTimer();
  void DebugAllTimer() const;

  // The frame pass: every timer registered before the pass is advanced once by the frame's
  // scaled delta, in the order the timers were scheduled, unless an earlier callback of the
  // same pass disposed it. Timers scheduled during the pass wait for the next one. A timer whose
  // callback's target object has been destroyed, or whose screen has been closed, is disposed
  // instead of advanced.
  void OnUpdate();
  void OnUpdate(float deltaTime);

  int LiveTimerCount() const { return static_cast<int>(order_.size()); }
  const ObjectPool<Timer>& Pool() const { return mEventPool; }

 private:
  Timer* RentTimer(float durationSecond, const TimerTickCallback& callback, int groupId);
  void RemoveFromPass(Timer* timer);
  void GiveBack(Timer* timer);

  ObjectPool<Timer> mEventPool;
  std::unordered_map<TimerTickCallback, Timer*> timerMapping;
  std::vector<Timer*> order_;          // the registered timers, in scheduling order
  std::vector<Timer*> tempListTimer;   // the snapshot of the current, else the last, pass
  std::vector<Timer*> passList_;       // what the current pass walks; disposed ones set to null
  size_t passIndex_ = 0;
  bool inited = false;
  bool running = true;
  bool inPass_ = false;
};

// The handle of one TimerManager::Once. Empty (never pending) by default; copies share the timer.
class OnceTimer {
 public:
  // Disposes the timer before it fires; false when it is not pending.
  bool Cancel();
  // Still to run: not run, not cancelled, and its life (if any) not over.
  bool Pending() const;

 private:
  friend class TimerManager;
  struct State;
  std::weak_ptr<State> state_;
};
