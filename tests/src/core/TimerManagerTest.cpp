/*
 * Runs the timer service one frame at a time and compares the exact list of firings. A TimerScript
 * steps the bed, runs the actions planned for that frame and then calls OnUpdate, so a timer
 * scheduled by an action is advanced in that same frame, while one scheduled by a callback waits
 * for the next pass. A timer fires when its time exceeds its period, counted in steps of 1/32 s of
 * scaled time. Scheduling an equal key replaces the timer; Once timers never replace each other
 * and are cancelled through a handle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/TimerManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// Drives the timer service frame by frame on a test bed and records which callback fired in
// which frame ("A@17"). Actions registered for a frame run before that frame's timer pass, as the
// logic step does.
class TimerScript {
 public:
  // Init comes first because Schedule throws before it.
  explicit TimerScript(engine::testing::TestBed& bed) : bed_(bed) { TimerManager::Instance().Init(); }

  TimerManager& timers() { return TimerManager::Instance(); }
  int frame() const { return frame_; }
  const std::vector<std::string>& events() const { return events_; }

  // A callback under `name`; `body` runs after the firing is recorded.
  TimerTickCallback Callback(const std::string& name, std::function<void(Timer*)> body = {}) {
    // The key is this script plus the name, so a callback built anew under the same name equals
    // the first and can dispose or replace its timer. The firing is recorded before body runs,
    // which keeps the event even when body throws. The lambda holds the script's address, so the
    // script must be alive when it fires.
    return TimerTickCallback::Keyed(this, name, [this, name, body](Timer* timer) {
      events_.push_back(name + "@" + std::to_string(frame_));
      if (body) body(timer);
    });
  }
  // A callback that first disposes its own timer, then runs `then`.
  TimerTickCallback OneShot(const std::string& name, std::function<void()> then = {}) {
    return Callback(name, [this, then](Timer* timer) {
      // Disposing first gives the timer back to the pool, so the follow-up may schedule under the
      // same name without losing the new timer.
      timers().Dispose(timer->onTimerTick);
      if (then) then();
    });
  }
  // Work for TimerManager::Once that records its run under `name`.
  std::function<void()> Work(const std::string& name) {
    return [this, name] { events_.push_back(name + "@" + std::to_string(frame_)); };
  }
  // Frames count from 1, because Run raises the counter before it looks for actions; an action
  // planned for a frame already past is not called.
  void At(int frame, std::function<void()> action) { actions_[frame].push_back(std::move(action)); }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      bed_.step();
      // The counter goes on across calls, so a second Run(4) covers frames 5 to 8.
      ++frame_;
      // An action must not plan another one for the current frame, as that would grow the vector
      // being walked.
      for (auto& action : actions_[frame_]) action();
      timers().OnUpdate();
    }
  }

 private:
  engine::testing::TestBed& bed_;
  int frame_ = 0;
  std::vector<std::string> events_;
  std::map<int, std::vector<std::function<void()>>> actions_;
};

struct TimerCase {
  const char* name;
  // Runs before the first frame; the script it gets stays alive for the whole case, so its lambdas
  // may keep a reference to it.
  std::function<void(TimerScript&)> setUp;
  int frames;
  // The complete list in firing order, so a missing, extra or swapped event fails the case.
  std::vector<std::string> fired;
};

// All at the test bed's step of 1/32 s: a 0.5 s timer has 0.5 s after 16 passes, which is not
// more than 0.5, so it fires in the 17th.
const std::vector<TimerCase>& TimerCases() {
  // Built once and kept, so the case count and the lookup by index see the same table.
  static const std::vector<TimerCase> cases = {
      {"a one-shot fires once, in the first pass past its period",
       [](TimerScript& s) { s.timers().Schedule(0.5f, s.OneShot("A"), true); }, 60, {"A@17"}},
      {"a timer that is not disposed repeats, the excess dropped",
       [](TimerScript& s) { s.timers().Schedule(0.25f, s.Callback("A"), true); }, 27,
       {"A@9", "A@18", "A@27"}},
      {"scheduling the same callback again restarts it with the new period",
       [](TimerScript& s) {
         s.timers().Schedule(0.5f, s.OneShot("A"), true);
         // Runs ahead of pass 10, which already counts for the restarted timer, so its 17 passes
         // are 10 to 26.
         s.At(10, [&s] { s.timers().Schedule(0.5f, s.OneShot("A"), true); });
       },
       60, {"A@26"}},
      {"a callback that disposes itself does not keep the next timer from its turn",
       [](TimerScript& s) {
         // Three passes make 0.09375 and four make 0.125, so a 0.1 s timer fires in the fourth.
         s.timers().Schedule(0.1f, s.OneShot("A"), true);
         s.timers().Schedule(0.1f, s.OneShot("B"), true);
       },
       10, {"A@4", "B@4"}},
      {"a timer disposed by an earlier callback of the pass is not advanced",
       [](TimerScript& s) {
         // A was scheduled first and is visited first. The OneShot built here for B serves merely
         // as a key that finds the real timer.
         s.timers().Schedule(0.1f, s.OneShot("A", [&s] { s.timers().Dispose(s.OneShot("B")); }), true);
         s.timers().Schedule(0.1f, s.OneShot("B"), true);
       },
       10, {"A@4"}},
      {"a timer scheduled during the pass is first advanced in the next pass",
       [](TimerScript& s) {
         // With period 0, C would fire at once if this pass still reached it; C@5 shows that it
         // does not.
         s.timers().Schedule(0.1f, s.OneShot("A", [&s] { s.timers().Schedule(0.0f, s.OneShot("C"), true); }),
                             true);
       },
       10, {"A@4", "C@5"}},
      {"a timer scheduled before the pass is advanced by that frame's whole delta",
       [](TimerScript& s) { s.At(3, [&s] { s.timers().Schedule(0.0f, s.OneShot("A"), true); }); }, 5,
       {"A@3"}},
      {"period 0 fires in every pass",
       [](TimerScript& s) { s.timers().Schedule(0.0f, s.Callback("A"), true); }, 3, {"A@1", "A@2", "A@3"}},
      {"a timer scheduled not running never fires",
       [](TimerScript& s) { s.timers().Schedule(0.0f, s.Callback("A"), false); }, 10, {}},
      {"time scale 0 freezes every timer",
       [](TimerScript& s) {
         // The delta becomes 0, and 0 is not more than 0, so even the timer with period 0 stays
         // silent.
         engine::Time::SetTimeScale(0.0f);
         s.timers().Schedule(0.0f, s.Callback("A"), true);
         s.timers().Schedule(0.5f, s.OneShot("B"), true);
       },
       100, {}},
      {"time scale 2 halves every delay",
       [](TimerScript& s) {
         // A pass now adds 0.0625 s: eight give exactly 0.5 and the ninth exceeds it.
         engine::Time::SetTimeScale(2.0f);
         s.timers().Schedule(0.5f, s.OneShot("A"), true);
       },
       60, {"A@9"}},
      {"a throwing callback stops its timer",
       [](TimerScript& s) {
         // A timer that went on would fire again at 8, 12, 16 and 20. The error does not leave
         // OnUpdate either, or the run would end here.
         s.timers().Schedule(0.1f, s.Callback("A", [](Timer*) { throw std::runtime_error("boom"); }), true);
       },
       20, {"A@4"}},
      {"a callback that re-schedules itself after disposing and then throws keeps the new timer",
       [](TimerScript& s) {
         s.timers().Schedule(0.1f, s.Callback("A", [&s](Timer* timer) {
           s.timers().Dispose(timer->onTimerTick);
           // This callback has no body, so it does not throw and keeps repeating. It is first
           // advanced in pass 5 and therefore fires in passes 8 and 12.
           s.timers().Schedule(0.1f, s.Callback("A"), true);
           // Raised after the old timer was given back, so the handling of the error must not stop
           // the new timer that has the same key.
           throw std::runtime_error("after re-scheduling");
         }), true);
       },
       12, {"A@4", "A@8", "A@12"}},
      {"Once runs its work once, in the first pass past its delay",
       [](TimerScript& s) { s.timers().Once(0.5f, s.Work("A")); }, 60, {"A@17"}},
      {"Once calls never replace each other, even for the same work",
       [](TimerScript& s) {
         auto work = s.Work("A");
         s.timers().Once(0.1f, work);
         s.timers().Once(0.1f, work);
         // Planned ahead of pass 2, so passes 2 to 5 count for this one and it fires at 5, beside
         // the two at 4.
         s.At(2, [&s, work] { s.timers().Once(0.1f, work); });
       },
       20, {"A@4", "A@4", "A@5"}},
      {"Once keeps the scheduling order with the keyed timers of its pass",
       [](TimerScript& s) {
         s.timers().Schedule(0.1f, s.OneShot("A"), true);
         // Placed between two keyed timers to show that both kinds share one order.
         s.timers().Once(0.1f, s.Work("B"));
         s.timers().Schedule(0.1f, s.OneShot("C"), true);
       },
       10, {"A@4", "B@4", "C@4"}},
      {"Once may schedule another Once from its work, which waits for the next pass",
       [](TimerScript& s) {
         s.timers().Once(0.1f, [&s] {
           s.Work("A")();
           s.timers().Once(0.0f, s.Work("B"));
         });
       },
       10, {"A@4", "B@5"}},
      {"Once runs on scaled time", [](TimerScript& s) {
         engine::Time::SetTimeScale(2.0f);
         s.timers().Once(0.5f, s.Work("A"));
       },
       60, {"A@9"}},
  };
  return cases;
}

// The parameter is an index into the table, not the case itself, so the test adds the case's name
// to the trace of a failure.
class TimerEdgeCases : public CoreFixture, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(TimerEdgeCases, FireAsScheduled) {
  const TimerCase& c = TimerCases()[GetParam()];
  SCOPED_TRACE(c.name);
  TimerScript script(bed);
  c.setUp(script);
  script.Run(c.frames);
  EXPECT_EQ(script.events(), c.fired);
}

// The range takes its end from the table, so a new case runs without a change here.
INSTANTIATE_TEST_SUITE_P(TimerManager, TimerEdgeCases, ::testing::Range<size_t>(0, TimerCases().size()));

class TimerManagerTest : public CoreFixture {};

TEST_F(TimerManagerTest, AThrowingCallbackIsLoggedStoppedAndStaysRegisteredUntilReplaced) {
  TimerScript script(bed);
  auto failing = script.Callback("A", [](Timer*) { throw std::runtime_error("callback failed"); });
  Timer* timer = script.timers().Schedule(0.1f, failing, true);
  script.Run(4);
  EXPECT_TRUE(bed.log().Contains("callback failed"));
  EXPECT_EQ(bed.log().Count("Timer stopped"), 1);
  // The pointer may still be read because the stopped timer was not given back to the pool.
  EXPECT_FALSE(timer->Running());
  EXPECT_EQ(timer->CurTime(), 0.0f);
  EXPECT_TRUE(script.timers().Contains(failing));

  script.timers().Schedule(0.1f, script.OneShot("A"), true);  // the same key: replaces it
  // Frames 5 to 8 are the four passes of the new timer. It disposes itself at 8, which also
  // removes the key it shares with the failed one.
  script.Run(4);
  EXPECT_EQ(script.events(), (std::vector<std::string>{"A@4", "A@8"}));
  EXPECT_FALSE(script.timers().Contains(failing));
}

// The callback gives its timer back, gets the same object again for B and then throws. Stopping
// whatever that object now holds would halt B, so the service has to notice that the timer belongs
// to another scheduling; it logs the error and leaves B running.
TEST_F(TimerManagerTest, AReRentedTimerIsNotStoppedByTheCallbackThatGaveItBack) {
  TimerScript script(bed);
  Timer* first = nullptr;
  Timer* second = nullptr;
  auto again = script.Callback("B");
  first = script.timers().Schedule(0.1f, script.Callback("A", [&](Timer* timer) {
    script.timers().Dispose(timer->onTimerTick);
    second = script.timers().Schedule(1.0f, again, true);
    throw std::runtime_error("late failure");
  }), true);
  script.Run(4);
  ASSERT_EQ(second, first);  // the pool handed the same object out again
  EXPECT_TRUE(second->Running());
  EXPECT_TRUE(bed.log().Contains("late failure"));
  EXPECT_FALSE(bed.log().Contains("Timer stopped"));
}

TEST_F(TimerManagerTest, DisposeAnswersWhetherItStoppedATimer) {
  TimerScript script(bed);
  // An empty callback, a null timer and a key without a timer answer false and do not fail.
  EXPECT_FALSE(script.timers().Dispose(TimerTickCallback()));
  EXPECT_FALSE(script.timers().Dispose(static_cast<Timer*>(nullptr)));
  auto a = script.Callback("A");
  EXPECT_FALSE(script.timers().Dispose(a));
  Timer* timer = script.timers().Schedule(0.5f, a, true);
  EXPECT_TRUE(script.timers().Contains(script.Callback("A")));  // made anew: the same key
  EXPECT_TRUE(script.timers().Dispose(script.Callback("A")));
  EXPECT_FALSE(script.timers().Contains(a));
  // Back in the pool, reset.
  EXPECT_FALSE(timer->Running());
  // A returned timer must not keep its old callback, since the pool hands the object out again.
  EXPECT_EQ(timer->onTimerTick, TimerTickCallback());
  EXPECT_EQ(script.timers().Pool().IdleObjCount(), 1);
}

TEST_F(TimerManagerTest, ScheduledTimersTakeTheNextNameAndStartFromZero) {
  TimerScript script(bed);
  // The counter is raised before use, so 0 makes the next timer Timer-1.
  Timer::Seq = 0;
  // This overload takes the group before the running flag; the one without it gives group 0.
  Timer* a = script.timers().Schedule(0.5f, script.Callback("A"), 3, true);
  Timer* b = script.timers().Schedule(0.5f, script.Callback("B"), true);
  EXPECT_EQ(a->Name(), "Timer-1");
  EXPECT_EQ(b->Name(), "Timer-2");
  EXPECT_EQ(a->GroupId(), 3);
  EXPECT_EQ(b->GroupId(), 0);
  EXPECT_EQ(a->TriggerTime(), 0.5f);
  EXPECT_EQ(a->CurTime(), 0.0f);
  script.timers().Dispose(script.Callback("A"));
  Timer* again = script.timers().Schedule(0.5f, script.Callback("C"), true);
  EXPECT_EQ(again, a);  // the first idle timer
  // The name goes with the scheduling, not with the object: the reused timer was Timer-1 before.
  EXPECT_EQ(again->Name(), "Timer-3");
}

// The name counter runs for the whole process: past the largest int it goes on in 32-bit
// wrap-around instead of overflowing.
TEST_F(TimerManagerTest, TheNameCounterWrapsPastTheLargestInt) {
  TimerScript script(bed);
  // One below the largest int: the first timer takes the largest, and the second wraps to the
  // smallest.
  Timer::Seq = std::numeric_limits<int>::max() - 1;
  Timer* a = script.timers().Schedule(0.5f, script.Callback("A"), true);
  Timer* b = script.timers().Schedule(0.5f, script.Callback("B"), true);
  EXPECT_EQ(a->Name(), "Timer-" + std::to_string(std::numeric_limits<int>::max()));
  EXPECT_EQ(b->Name(), "Timer-" + std::to_string(std::numeric_limits<int>::min()));
  // The counter is static, so it is put back for the tests that follow.
  Timer::Seq = 0;
}

TEST_F(TimerManagerTest, The513thLiveTimerFailsAndRegistersNothing) {
  TimerScript script(bed);
  int owner = 0;
  auto make = [&owner](int i) {
    // The address of owner together with the index gives each timer its own key.
    return TimerTickCallback::Keyed(&owner, std::to_string(i), [](Timer*) {});
  };
  for (int i = 0; i < TimerManager::Max; ++i) script.timers().Schedule(1.0f, make(i), true);
  EXPECT_EQ(script.timers().LiveTimerCount(), 512);
  // The limit shows up as an exception, and the checks after it make sure that the failed call
  // left neither a key nor a live timer behind.
  EXPECT_THROW(script.timers().Schedule(1.0f, make(512), true), std::runtime_error);
  EXPECT_FALSE(script.timers().Contains(make(512)));
  EXPECT_EQ(script.timers().LiveTimerCount(), 512);
  // Replacing a live one still works: its own timer is given back first.
  EXPECT_NE(script.timers().Schedule(2.0f, make(7), true), nullptr);
}

// Uses the service directly, since a TimerScript would call Init in its constructor.
TEST_F(TimerManagerTest, NothingRunsBeforeInitAndSchedulingThenIsAnError) {
  TimerManager& timers = TimerManager::Instance();
  int owner = 0;
  auto callback = TimerTickCallback::Keyed(&owner, "x", [](Timer*) {});
  // A logic_error marks the wrong order of calls, unlike the runtime_error thrown when no timer is
  // left.
  EXPECT_THROW(timers.Schedule(0.1f, callback, true), std::logic_error);
  bed.step();
  timers.OnUpdate();  // does nothing
  EXPECT_TRUE(timers.Init());
  // Calling it again is allowed and answers true as well.
  EXPECT_TRUE(timers.Init());
}

namespace {
class Blinker : public engine::Behaviour {
 public:
  int fired = 0;
  void OnBlink(Timer*) { ++fired; }
};
}  // namespace

TEST_F(TimerManagerTest, ATimerOfADestroyedObjectIsDisposedInsteadOfAdvanced) {
  TimerScript script(bed);
  engine::GameObject* object = engine::GameObject::Create("blinker");
  auto* blinker = object->AddComponent<Blinker>();
  // Bound to the component and its method, so the timer can follow the life of the component.
  const TimerTickCallback callback(blinker, &Blinker::OnBlink);
  script.timers().Schedule(0.0f, callback, true);
  script.Run(2);
  EXPECT_EQ(blinker->fired, 2);
  engine::Destroy(object);
  script.Run(1);  // released at the end of the frame, before the pass
  // The callback still serves as a key here, but blinker must not be read any more, as it was
  // released with its object.
  EXPECT_FALSE(script.timers().Contains(callback));
  EXPECT_EQ(script.timers().LiveTimerCount(), 0);
}

// A handle is not pending once its timer was cancelled or has run, or when it was given no work at
// all. Cancel answers true just when it stopped a waiting timer, so a second call on the same
// handle answers false.
TEST_F(TimerManagerTest, OnceAnswersWithAHandleThatCancelsItsTimer) {
  TimerScript script(bed);
  OnceTimer kept = script.timers().Once(0.1f, script.Work("A"));
  OnceTimer cancelled = script.timers().Once(0.1f, script.Work("B"));
  EXPECT_TRUE(kept.Pending());
  EXPECT_TRUE(cancelled.Pending());
  EXPECT_EQ(script.timers().LiveTimerCount(), 2);
  EXPECT_TRUE(cancelled.Cancel());
  EXPECT_FALSE(cancelled.Pending());
  EXPECT_FALSE(cancelled.Cancel());  // only once
  EXPECT_EQ(script.timers().LiveTimerCount(), 1);
  script.Run(10);
  EXPECT_EQ(script.events(), (std::vector<std::string>{"A@4"}));
  EXPECT_FALSE(kept.Pending());  // it ran
  EXPECT_FALSE(kept.Cancel());
  EXPECT_EQ(script.timers().LiveTimerCount(), 0);
  // No work, no timer; an empty handle is never pending.
  EXPECT_FALSE(script.timers().Once(0.1f, {}).Pending());
  EXPECT_EQ(script.timers().LiveTimerCount(), 0);
  EXPECT_FALSE(OnceTimer().Pending());
  EXPECT_FALSE(OnceTimer().Cancel());
}

TEST_F(TimerManagerTest, OnceWithALifeNeverRunsOnceThatObjectIsGone) {
  TimerScript script(bed);
  engine::GameObject* doomed = engine::GameObject::Create("doomed");
  engine::GameObject* kept = engine::GameObject::Create("kept");
  // The third argument ties the work to the life of an object; if that object is destroyed before
  // the delay is over, the work is dropped.
  OnceTimer ofDoomed = script.timers().Once(0.1f, script.Work("doomed"), doomed);
  OnceTimer ofKept = script.timers().Once(0.1f, script.Work("kept"), kept);
  script.Run(1);
  // One pass is done and the work is due in the fourth, so the timer is still waiting when its
  // object goes.
  engine::Destroy(doomed);
  EXPECT_FALSE(ofDoomed.Pending());  // from the destroy request on
  EXPECT_TRUE(ofKept.Pending());
  script.Run(10);
  EXPECT_EQ(script.events(), (std::vector<std::string>{"kept@4"}));
  EXPECT_EQ(script.timers().LiveTimerCount(), 0);  // the gone one's timer went at the next pass
}

// The group calls go through the timers of the latest pass. One made right after scheduling misses
// the new timers, so a pass must come between.
TEST_F(TimerManagerTest, GroupOperationsWorkOnTheLastPass) {
  TimerScript script(bed);
  // Period 0 makes a running timer fire in each pass, so a gap in the events shows a pause or a
  // disposal.
  script.timers().Schedule(0.0f, script.Callback("A"), 1, true);
  Timer* b = script.timers().Schedule(0.0f, script.Callback("B"), 2, true);
  script.timers().Schedule(0.0f, script.Callback("C"), 1, true);
  script.timers().DisposeByGroup(1);  // before the first pass: nothing to walk
  EXPECT_EQ(script.timers().LiveTimerCount(), 3);
  script.Run(1);
  // B is silent in frame 2 but stays registered, so it can go on in frame 3 once its group is
  // continued.
  script.timers().PauseTimerByGroup(2);
  script.Run(1);
  script.timers().DisposeByGroup(1);
  script.timers().ContinueTimerByGroup(2);
  script.Run(1);
  EXPECT_EQ(script.events(), (std::vector<std::string>{"A@1", "B@1", "C@1", "A@2", "C@2", "B@3"}));
  EXPECT_EQ(script.timers().LiveTimerCount(), 1);
  EXPECT_EQ(script.timers().GetTimerByName(b->Name()), b);
  EXPECT_EQ(script.timers().GetTimerByName("no such timer"), nullptr);
}
