/*
 * Tests the clocks, the coroutine waits and the fixed-step loop by driving frames by hand. A
 * TestBed steps 1/32 s a frame unless given another step, so sums are exact in binary and can be
 * compared without tolerance. The fixed-step tests use 1/30 s instead, which does not divide
 * evenly by the 0.02 s fixed step. Small behaviours push a line or raise a counter at each stage,
 * and the tests read these after a chosen number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/testing/TestBed.h"

using engine::GameObject;
using engine::Time;
using engine::testing::TestBed;

namespace {

// Each routine records its progress in steps, so a test can see which waits have ended. A routine
// belongs to the behaviour that starts it and stops when its object is deactivated.
class Waiter : public engine::Behaviour {
 public:
  std::vector<std::string> steps;

  engine::Coroutine Scaled() {
    // Runs inside StartCoroutine, before the first wait, so it is recorded even if no frame
    // follows.
    steps.push_back("scaled-begin");
    co_await engine::WaitSeconds(0.25f);
    steps.push_back("scaled-end");
  }
  engine::Coroutine Real() {
    co_await engine::WaitRealSeconds(0.25f);
    steps.push_back("real-end");
  }
  engine::Coroutine Frames() {
    co_await engine::NextFrame();
    steps.push_back("frame-1");
    co_await engine::NextFrame();
    steps.push_back("frame-2");
  }
  // The routine keeps only the pointer, so the flag must live until the wait ends or the routine
  // is stopped.
  engine::Coroutine Until(const bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
    steps.push_back("until-end");
  }
  engine::Coroutine Throws() {
    co_await engine::NextFrame();
    // Thrown after a suspension, so it surfaces while the engine resumes the routine in a frame,
    // not in StartCoroutine.
    throw std::runtime_error("routine failed");
  }
};

bool Has(const std::vector<std::string>& steps, const std::string& step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

}  // namespace

TEST(Time, ClocksAdvanceByScaledAndUnscaledSteps) {
  TestBed bed;
  bed.step(4);
  EXPECT_EQ(Time::FrameCount(), 4u);
  // Four frames of 1/32 s make 0.125 s.
  EXPECT_DOUBLE_EQ(Time::GameTime(), 0.125);
  Time::SetTimeScale(2);
  bed.step();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0625f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.03125f);
  // The doubled frame adds 2/32 s to game time, 0.125 + 0.0625, while the real clock adds 1/32 s
  // and reaches 5/32 = 0.15625.
  EXPECT_DOUBLE_EQ(Time::GameTime(), 0.1875);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.15625);
  Time::SetTimeScale(-1);
  // A negative scale is refused and the earlier one stays.
  EXPECT_EQ(Time::TimeScale(), 2);
}

// A single NaN or infinity added to a clock would stay in it for good and no later wait could be
// timed. Such frames are still counted, but add nothing.
TEST(Time, AStepThatIsNotANumberOrInfiniteCountsAsNoTime) {
  TestBed bed;
  auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->Scaled());
  waiter->StartCoroutine(waiter->Real());
  bed.engine().Step(std::numeric_limits<float>::quiet_NaN());
  bed.engine().Step(std::numeric_limits<float>::infinity());
  EXPECT_EQ(Time::FrameCount(), 2u);
  EXPECT_EQ(Time::GameTime(), 0.0);
  EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0);
  // Eight ordinary frames bring both clocks to 0.25 s, so both waits end as if the odd frames had
  // not been there.
  bed.run(0.25f);
  EXPECT_DOUBLE_EQ(Time::GameTime(), 0.25);
  EXPECT_TRUE(Has(waiter->steps, "scaled-end"));
  EXPECT_TRUE(Has(waiter->steps, "real-end"));
  Time::SetTimeScale(std::numeric_limits<float>::infinity());  // refused: 0 * it is no number
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  bed.engine().Step(0);
  EXPECT_DOUBLE_EQ(Time::GameTime(), 0.25);
}

TEST(Time, ScaleZeroFreezesScaledWaitsAndDelayedDestroysButNotRealWaits) {
  TestBed bed;
  GameObject* object = GameObject::Create("w");
  auto* waiter = object->AddComponent<Waiter>();
  GameObject* doomed = GameObject::Create("doomed");
  // The delay is counted in scaled time, so at scale 0 it does not run down.
  engine::Destroy(doomed, 0.25f);
  waiter->StartCoroutine(waiter->Scaled());
  waiter->StartCoroutine(waiter->Real());
  Time::SetTimeScale(0);
  // One real second passes, four times what the real wait needs, while the game clock stands
  // still.
  bed.run(1.0f);
  EXPECT_TRUE(Has(waiter->steps, "scaled-begin"));
  EXPECT_FALSE(Has(waiter->steps, "scaled-end"));
  EXPECT_TRUE(Has(waiter->steps, "real-end"));
  EXPECT_NE(bed.find("doomed"), nullptr);
  EXPECT_DOUBLE_EQ(Time::GameTime(), 0.0);

  Time::SetTimeScale(1);
  bed.run(0.25f);
  EXPECT_TRUE(Has(waiter->steps, "scaled-end"));
  EXPECT_EQ(bed.find("doomed"), nullptr);
}

TEST(Time, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
  TestBed bed;
  auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->Scaled());
  bed.step(7);  // 7/32 s < 0.25 s
  EXPECT_FALSE(Has(waiter->steps, "scaled-end"));
  bed.step();   // 8/32 s
  EXPECT_TRUE(Has(waiter->steps, "scaled-end"));
}

TEST(Time, FrameAndConditionWaits) {
  TestBed bed;
  auto* waiter = GameObject::Create("w")->AddComponent<Waiter>();
  bool flag = false;
  waiter->StartCoroutine(waiter->Frames());
  waiter->StartCoroutine(waiter->Until(&flag));
  EXPECT_TRUE(waiter->steps.empty());  // a next-frame wait never ends in the frame it began
  bed.step();
  EXPECT_EQ(waiter->steps, (std::vector<std::string>{"frame-1"}));
  bed.step();
  EXPECT_EQ(waiter->steps, (std::vector<std::string>{"frame-1", "frame-2"}));
  flag = true;
  bed.step();
  EXPECT_TRUE(Has(waiter->steps, "until-end"));
}

TEST(Time, RoutinesStopWithTheirObjectAndLogTheirErrors) {
  TestBed bed;
  GameObject* object = GameObject::Create("w");
  auto* waiter = object->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->Frames());
  // Deactivating ends the routine rather than pausing it: after the object is active again, steps
  // is still empty at the end of this test.
  object->SetActive(false);
  bed.step(3);
  EXPECT_TRUE(waiter->steps.empty());
  // An id of 0 means that no routine was started.
  EXPECT_EQ(waiter->StartCoroutine(waiter->Frames()), 0u);  // not on an inactive object
  EXPECT_TRUE(bed.log().Contains("inactive"));

  object->SetActive(true);
  waiter->StartCoroutine(waiter->Throws());
  bed.step();
  EXPECT_TRUE(bed.log().Contains("routine failed"));

  auto id = waiter->StartCoroutine(waiter->Frames());
  waiter->StopCoroutine(id);
  bed.step(2);
  EXPECT_TRUE(waiter->steps.empty());
}

// The four owners are treated differently: the first is deactivated, the second stops all its
// routines, the third stops none of its own, and the fourth stops just its frame routine.
// "scaled-begin" appears for each of them, because it was recorded on starting.
TEST(Time, StoppingRoutinesReachesOnlyTheirOwnerAndOtherRoutinesKeepTheirOrder) {
  TestBed bed;
  std::vector<Waiter*> waiters;
  std::vector<engine::CoroutineId> ids;
  for (int i = 0; i < 4; ++i) {
    auto* waiter = GameObject::Create("w" + std::to_string(i))->AddComponent<Waiter>();
    ids.push_back(waiter->StartCoroutine(waiter->Frames()));
    waiter->StartCoroutine(waiter->Scaled());
    waiters.push_back(waiter);
  }
  waiters[1]->StopAllCoroutines();
  waiters[2]->StopCoroutine(ids[3]);  // another owner's routine: not this one's to stop
  waiters[3]->StopCoroutine(ids[3]);
  waiters[0]->GetGameObject()->SetActive(false);
  bed.step(2);
  EXPECT_EQ(waiters[0]->steps, (std::vector<std::string>{"scaled-begin"}));
  EXPECT_EQ(waiters[1]->steps, (std::vector<std::string>{"scaled-begin"}));
  EXPECT_EQ(waiters[2]->steps, (std::vector<std::string>{"scaled-begin", "frame-1", "frame-2"}));
  EXPECT_EQ(waiters[3]->steps, (std::vector<std::string>{"scaled-begin"}));
  // Together with the two frames above this makes 10/32 s, past the 0.25 s wait.
  bed.run(0.25f);
  EXPECT_TRUE(Has(waiters[3]->steps, "scaled-end")) << "its other routine runs on";
  EXPECT_FALSE(Has(waiters[1]->steps, "scaled-end"));
  // Many routines ending in one frame, with others still waiting, are swept without a trace.
  auto* many = GameObject::Create("many")->AddComponent<Waiter>();
  // All 50 end in the second frame while the scaled wait is still pending, so removing them must
  // not disturb the one that stays.
  for (int i = 0; i < 50; ++i) many->StartCoroutine(many->Frames());
  many->StartCoroutine(many->Scaled());
  bed.step(2);
  EXPECT_EQ(std::count(many->steps.begin(), many->steps.end(), "frame-2"), 50);
  bed.run(0.25f);
  EXPECT_TRUE(Has(many->steps, "scaled-end"));
}

namespace {
class OwnerWaiter : public engine::Behaviour {
 public:
  int done = 0;
  // Taken by value, so the coroutine's frame holds its own reference across the wait and the
  // caller may drop its copy.
  engine::Coroutine Run(std::shared_ptr<int> value) {
    auto ready = [value] { return *value > 0; };  // owns a reference: named, not a temporary
    co_await engine::WaitUntil(ready);
    ++done;
  }
};
}  // namespace

TEST(Time, ConditionOwningItsStateKeepsItUntilTheWaitEnds) {
  TestBed bed;
  auto* waiter = GameObject::Create("w")->AddComponent<OwnerWaiter>();
  auto value = std::make_shared<int>(0);
  waiter->StartCoroutine(waiter->Run(value));
  bed.step(2);
  EXPECT_EQ(waiter->done, 0);
  *value = 1;
  bed.step();
  EXPECT_EQ(waiter->done, 1);
  EXPECT_EQ(value.use_count(), 1);  // the routine's frame and its condition are gone
}

namespace {
class NanWaiter : public engine::Behaviour {
 public:
  int done = 0;
  engine::Coroutine Run() {
    // Comparisons with NaN are false, so a plain check of whether the time has been reached would
    // never succeed and the routine would hang.
    co_await engine::WaitSeconds(std::nanf(""));
    ++done;
  }
};
}  // namespace

TEST(Time, AWaitOfNaNSecondsGoesOnInTheNextFrameWithALog) {
  TestBed bed;
  auto* waiter = GameObject::Create("w")->AddComponent<NanWaiter>();
  waiter->StartCoroutine(waiter->Run());
  // The wait still suspends: the routine does not run on within the frame that started it.
  EXPECT_EQ(waiter->done, 0);
  bed.step();
  EXPECT_EQ(waiter->done, 1);
  EXPECT_TRUE(bed.log().Contains("NaN seconds"));
}

namespace {

// Counts its fixed steps frame by frame and records what the clocks say inside them.
class Stepper : public engine::Behaviour {
 public:
  int steps = 0;
  float deltaSeen = 0;
  std::vector<std::string> order;

 protected:
  void FixedUpdate() override {
    ++steps;
    // During a fixed pass DeltaTime gives the fixed step, not the length of the frame.
    deltaSeen = Time::DeltaTime();
    order.push_back("fixed");
  }
  void Update() override { order.push_back("update"); }
};

// Fixed steps taken in each of `frames` frames.
std::vector<int> StepsPerFrame(TestBed& bed, Stepper& stepper, int frames) {
  std::vector<int> counts;
  for (int i = 0; i < frames; ++i) {
    // The difference is taken from a running total, so steps from earlier frames do not matter.
    const int before = stepper.steps;
    bed.step();
    counts.push_back(stepper.steps - before);
  }
  return counts;
}

}  // namespace

TEST(FixedSteps, CountsPerFrameFollowTheScaledTimeAtTheDefaultStep) {
  struct Case {
    float scale;
    std::vector<int> counts;
  };
  // Time left over is carried to the next frame. At scale 1 a frame adds 0.0333 s: one step leaves
  // 0.0133, then 0.0467 gives two and leaves 0.0067, then 0.04 gives two and leaves nothing, hence
  // 1, 2, 2 repeated. At scale 2.2 a frame adds 0.0733 s, which gives 3, 4, 4 in the same way.
  for (const Case& c : {Case{0, {0, 0, 0, 0, 0, 0}}, Case{1, {1, 2, 2, 1, 2, 2}},
                        Case{2.2f, {3, 4, 4, 3, 4, 4}}}) {
    // A new bed for each case, so no leftover time or scale passes from one to the next.
    TestBed bed(1.0f / 30.0f);
    auto* stepper = GameObject::Create("stepper")->AddComponent<Stepper>();
    Time::SetTimeScale(c.scale);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    // The first frame runs Start and then its fixed steps.
    EXPECT_EQ(StepsPerFrame(bed, *stepper, 6), c.counts) << "time scale " << c.scale;
    // Six frames of 1/30 s make 0.2 s: a whole number of steps, none left waiting.
    EXPECT_NEAR(Time::FixedTime(), 0.2 * c.scale, 1e-6) << "time scale " << c.scale;
  }
}

TEST(FixedSteps, RunBeforeUpdateWithTheStepAsDeltaAndAtMostTheCapAFrame) {
  TestBed bed(1.0f / 30.0f);
  auto* stepper = GameObject::Create("stepper")->AddComponent<Stepper>();
  // This frame takes one fixed step and leaves 0.0133 s, which is why the next one takes two.
  bed.step();
  stepper->order.clear();
  bed.step();
  EXPECT_EQ(stepper->order, (std::vector<std::string>{"fixed", "fixed", "update"}));
  EXPECT_FLOAT_EQ(stepper->deltaSeen, 0.02f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 30.0f) << "the frame's delta is back after the pass";

  // At scale 2.2 three or four steps fall due in a frame, so a cap of 2 is reached every time.
  bed.engine().SetMaxFixedStepsPerFrame(2);
  Time::SetTimeScale(2.2f);
  EXPECT_EQ(StepsPerFrame(bed, *stepper, 4), (std::vector<int>{2, 2, 2, 2})) << "the cap holds, the backlog is dropped";
  bed.engine().SetMaxFixedStepsPerFrame(8);
  Time::SetTimeScale(1);
  const std::vector<int> after = StepsPerFrame(bed, *stepper, 3);
  for (int count : after) EXPECT_LE(count, 2) << "no burst of dropped steps after the cap is raised";

  // With the fixed step equal to the frame, each frame takes exactly one.
  Time::SetFixedDeltaTime(1.0f / 30.0f);
  EXPECT_EQ(StepsPerFrame(bed, *stepper, 3), (std::vector<int>{1, 1, 1}));
  // These three values are refused: each logs one error, and the cap of 8 and the step of 1/30 s
  // stay in force.
  bed.engine().SetMaxFixedStepsPerFrame(0);
  Time::SetFixedDeltaTime(0);
  Time::SetFixedDeltaTime(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(bed.engine().MaxFixedStepsPerFrame(), 8);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 1.0f / 30.0f);
  EXPECT_EQ(bed.log().CountAtLevel(engine::LogLevel::Error), 3);
}

TEST(FixedSteps, SkipDisabledAndInactiveBehaviours) {
  TestBed bed(1.0f / 30.0f);
  GameObject* object = GameObject::Create("stepper");
  auto* stepper = object->AddComponent<Stepper>();
  bed.step(4);
  const int running = stepper->steps;
  EXPECT_GT(running, 0);
  stepper->SetEnabled(false);
  bed.step(3);
  // Deactivated before the behaviour is enabled again, so no frame runs with both on. The last
  // three frames then test an enabled behaviour on an inactive object.
  object->SetActive(false);
  stepper->SetEnabled(true);
  bed.step(3);
  EXPECT_EQ(stepper->steps, running);
}
