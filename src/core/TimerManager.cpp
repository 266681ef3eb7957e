/*
 * Runs callbacks after a delay by keeping pooled timers registered under their callback and
 * advancing them in a frame pass. A registered timer sits both in timerMapping, for lookup, and in
 * order_, for scheduling order, so Dispose takes it out of both. A pass copies order_ into two
 * lists: tempListTimer, which the name and group searches also read between passes, and passList_,
 * which the loop walks. Once builds its one-shot timers on Schedule and Dispose.
 */
#include "core/TimerManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

bool IsEmpty(const TimerTickCallback& callback) { return callback == TimerTickCallback(); }

// Set, but bound to an engine object that has been destroyed since.
bool IsGone(const TimerTickCallback& callback) { return !IsEmpty(callback) && !callback.IsAlive(); }

}  // namespace

TimerManager::TimerManager() = default;

bool TimerManager::Init() {
  // A second call must not reach the clear below, which would drop the keys of timers still listed
  // in order_.
  if (inited) return true;
  timerMapping.clear();
  mEventPool.Initialize("Timer", [] { return std::make_unique<Timer>(); }, 20, Max);
  inited = true;
  return true;
}

Timer* TimerManager::RentTimer(float durationSecond, const TimerTickCallback& callback, int groupId) {
  if (!inited) throw std::logic_error("TimerManager used before TimerManager::Init");
  Timer* timer = mEventPool.RentObject();
  if (timer == nullptr) {
    throw std::runtime_error("TimerManager: no free timer, all " + std::to_string(Max) +
                             " are in use");
  }
  timer->f_TriggerTime = durationSecond;
  timer->f_CurTime = 0;
  timer->onTimerTick = callback;
  timer->_groupId = groupId;
  timer->TakeNextName();
  return timer;
}

Timer* TimerManager::Schedule(float durationSecond, const TimerTickCallback& callback, bool running) {
  return Schedule(durationSecond, callback, 0, running);
}

Timer* TimerManager::Schedule(float durationSecond, const TimerTickCallback& callback, int groupId,
                              bool running) {
  // The old timer goes back before a new one is rented, so a known callback can be rescheduled
  // even with all 512 timers in use.
  if (Contains(callback)) Dispose(callback);
  Timer* timer = RentTimer(durationSecond, callback, groupId);
  // Comes after RentTimer, so that a throw there leaves no key with a null timer behind.
  timerMapping[callback] = timer;
  order_.push_back(timer);
  timer->b_Tricking = running;
  return timer;
}

// One call of Once: its address is the identity of its timer, and the timer's callback owns it,
// so it goes when the timer is disposed.
struct OnceTimer::State {
  std::function<void()> fn;
  // The lookups by this key carry no function, so they rely on callback equality and hashing
  // ignoring the function and any bound life.
  TimerTickCallback Key() const { return TimerTickCallback::Keyed(this, "", {}); }
};

OnceTimer TimerManager::Once(float seconds, std::function<void()> fn, const engine::Object* life) {
  OnceTimer handle;
  if (!fn) return handle;
  auto state = std::make_shared<OnceTimer::State>();
  state->fn = std::move(fn);
  TimerTickCallback fire = TimerTickCallback::Keyed(state.get(), "", [state](Timer*) {
    const std::shared_ptr<OnceTimer::State> keep = state;  // Dispose drops the callback that holds it
    // Done before fn runs: fn already sees its handle as not pending, and an exception from fn
    // cannot leave the timer repeating.
    TimerManager::Instance().Dispose(keep->Key());
    keep->fn();
  });
  if (life != nullptr) fire = fire.BoundTo(life);
  Schedule(seconds, fire, true);
  handle.state_ = state;
  return handle;
}

bool OnceTimer::Cancel() {
  std::shared_ptr<State> state = state_.lock();
  return state != nullptr && TimerManager::Instance().Dispose(state->Key());
}

bool OnceTimer::Pending() const {
  std::shared_ptr<State> state = state_.lock();
  if (state == nullptr) return false;
  const Timer* timer = TimerManager::Instance().Find(state->Key());
  // A state that can be locked is not proof enough: fn keeps it alive while it runs, and a timer
  // whose life has ended stays registered until the next pass.
  return timer != nullptr && timer->onTimerTick.IsAlive();
}

bool TimerManager::Dispose(const TimerTickCallback& callback) {
  if (IsEmpty(callback)) return false;
  // The callback may be a reference to the timer's own onTimerTick, which GiveBack resets, so it
  // is not read after this lookup.
  auto it = timerMapping.find(callback);
  if (it == timerMapping.end()) return false;
  Timer* timer = it->second;
  timerMapping.erase(it);
  if (timer == nullptr) return false;
  order_.erase(std::remove(order_.begin(), order_.end(), timer), order_.end());
  RemoveFromPass(timer);
  GiveBack(timer);
  return true;
}

bool TimerManager::Dispose(Timer* timer) {
  if (timer == nullptr) return false;
  return Dispose(timer->onTimerTick);
}

bool TimerManager::Contains(const TimerTickCallback& callback) const {
  return timerMapping.find(callback) != timerMapping.end();
}

const Timer* TimerManager::Find(const TimerTickCallback& callback) const {
  auto it = timerMapping.find(callback);
  return it != timerMapping.end() ? it->second : nullptr;
}

Timer* TimerManager::CreateTimer(float time) { return RentTimer(time, TimerTickCallback(), 0); }

Timer* TimerManager::CreateTimer(float time, const TimerTickCallback& callback, int groupId) {
  return RentTimer(time, callback, groupId);
}

// Slots of passList_ are set to null, not erased, so the loop's index stays valid. With A, B, C
// and A's callback disposing B, slot 1 becomes null and C is still reached at index 2. A pointer
// left there would be advanced in this same pass if the pool handed B out again for a new
// callback. Must run before GiveBack, while the pointer still means the disposed timer.
void TimerManager::RemoveFromPass(Timer* timer) {
  auto it = std::find(tempListTimer.begin(), tempListTimer.end(), timer);
  if (it != tempListTimer.end()) tempListTimer.erase(it);
  if (!inPass_) return;
  for (size_t i = passIndex_; i < passList_.size(); ++i) {
    if (passList_[i] == timer) passList_[i] = nullptr;
  }
}

void TimerManager::GiveBack(Timer* timer) {
  const int key = mEventPool.KeyOf(timer);
  if (key >= 0) mEventPool.GiveBackObject(key);  // resets it
}

Timer* TimerManager::GetTimerByName(std::string_view name) const {
  for (Timer* timer : tempListTimer) {
    if (timer->Name() == name) return timer;
  }
  return nullptr;
}

// Works on the snapshot, so a timer scheduled since the last pass began is not reached.
void TimerManager::SetTimerRunningByGroup(int groupId, bool isRunning) {
  for (Timer* timer : tempListTimer) {
    if (timer->GroupId() == groupId) timer->SetRunning(isRunning);
  }
}

void TimerManager::DisposeByGroup(int groupId) {
  size_t i = 0;
  while (i < tempListTimer.size()) {
    Timer* timer = tempListTimer[i];
    if (timer->GroupId() != groupId) {
      ++i;
      continue;
    }
    // A successful Dispose erases entry i from tempListTimer, so i must stay. For groups 0, 1, 0
    // and groupId 0: the first goes, i = 0 now holds group 1 and is stepped over, then i = 1 is
    // disposed. On failure the entry remains, and without the step below the loop would never end.
    if (!Dispose(timer->onTimerTick)) {
      engine::Log::Warning("Dispose Timer ByGroup id : " + std::to_string(groupId) +
                           " timerName : " + timer->Name());
      ++i;
    }
  }
}

// Ends the timers of group 0, the group given by the Schedule overload without a groupId; timers
// of other groups go on.
void TimerManager::DisposeAllTimer() {
  engine::Log::Error("====================DisposeAllTimer  Begin================================");
  DisposeByGroup(0);
  engine::Log::Error("====================DisposeAllTimer  End================================");
}

void TimerManager::DebugAllTimer() const {
  engine::Log::Error("====================DebugAllTimer  Begin================================");
  std::map<int, int> groups;
  for (Timer* timer : order_) {
    engine::Log::Error(timer->Name());
    ++groups[timer->GroupId()];
  }
  std::string text;
  // Groups come out in rising order: timers of groups 2, 0, 0 give "timeGroup[0] : 2", then
  // "timeGroup[2] : 1".
  for (auto& [group, count] : groups) {
    text += "timeGroup[" + std::to_string(group) + "] : " + std::to_string(count) + "\n";
  }
  engine::Log::Error(text);
  engine::Log::Error("====================DebugAllTimer  End================================");
}

void TimerManager::OnUpdate() { OnUpdate(engine::Time::DeltaTime()); }

void TimerManager::OnUpdate(float deltaTime) {
  // The inPass_ test makes a call from within a timer's callback return at once, since a nested
  // pass would overwrite the lists being walked.
  if (!inited || !running || inPass_) return;
  inPass_ = true;
  tempListTimer.assign(order_.begin(), order_.end());
  passList_.assign(order_.begin(), order_.end());
  try {
    for (passIndex_ = 0; passIndex_ < passList_.size(); ++passIndex_) {
      Timer* timer = passList_[passIndex_];
      if (timer == nullptr) continue;  // disposed by an earlier callback of this pass
      passList_[passIndex_] = nullptr;
      // Tested right before each advance, so a target destroyed by an earlier callback of this
      // pass is noticed too.
      if (IsGone(timer->onTimerTick)) {
        Dispose(timer->onTimerTick);
        continue;
      }
      timer->OnUpdate(deltaTime);
    }
  } catch (...) {
    // Without this reset every later pass would return at its first line. Timers after the
    // throwing one miss this frame's delta.
    inPass_ = false;
    throw;
  }
  inPass_ = false;
}
