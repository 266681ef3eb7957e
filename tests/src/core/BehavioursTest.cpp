/*
 * Tests small scene behaviours frame by frame: hiding or showing an object after a wait, following
 * a target, and turning billboards to the battle camera. A bed step advances game time by 1/32 s
 * (96 steps read as exactly 3.0 s), so the expected frames can be counted. The hide, follow and
 * billboard tests need only bed.step(), while the delayed shows also need a TimerManager pass per
 * frame, which TimedFrames supplies. GlobalScripts and the singletons outlive a test, so the tests
 * that use them reset them at both ends.
 */
#include <gtest/gtest.h>

#include "core/DelayShowBehaviour.h"
#include "core/FollowTarget.h"
#include "core/GameCamera.h"
#include "core/GlobalScripts.h"
#include "core/HideWaitTime.h"
#include "core/LookAtCamera.h"
#include "core/LookAtCameraY.h"
#include "core/ShowWaitTime.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestBed.h"

namespace {

// Compares angle by angle with a tolerance, because converting a rotation to Euler angles and back
// leaves rounding errors.
void ExpectEuler(engine::Vector3 got, engine::Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST(HideWaitTime, HidesOnTheFirstFrameAfterItsWaitTime) {
  engine::testing::TestBed bed;
  auto* object = engine::GameObject::Create("tip");
  object->AddComponent<HideWaitTime>();  // enabled at game time 0, waits 3 s
  bed.step(96);
  // The wait has to be exceeded, not just reached: at exactly 3.0 s the object is still shown, and
  // the 97th step hides it.
  ASSERT_EQ(engine::Time::GameTime(), 3.0);
  EXPECT_TRUE(object->ActiveSelf());
  bed.step();
  EXPECT_FALSE(object->ActiveSelf());

  // Enabling again restarts the wait.
  object->SetActive(true);
  // The second wait runs from the enabling at 3.03125 s, so the object is still shown at 6.03125 s
  // and goes one step later.
  bed.step(96);
  EXPECT_TRUE(object->ActiveSelf());
  bed.step();
  EXPECT_FALSE(object->ActiveSelf());
}

TEST(HideWaitTime, WaitsForeverWhileTimeIsFrozen) {
  engine::testing::TestBed bed;
  auto* object = engine::GameObject::Create("tip");
  object->AddComponent<HideWaitTime>()->WaitTime = 0.5f;
  engine::Time::SetTimeScale(0);
  // At normal speed the 0.5 s would be over after 16 steps; here 64 steps add no game time, so the
  // wait is measured in scaled time.
  bed.step(64);
  EXPECT_TRUE(object->ActiveSelf());
}

TEST(FollowTarget, FollowsUntilTheTargetIsGone) {
  engine::testing::TestBed bed;
  auto* target = engine::GameObject::Create("caster");
  auto* effect = engine::GameObject::Create("effect");
  effect->AddComponent<FollowTarget>()->Target = target->GetTransform();
  target->GetTransform()->SetPosition({1, 2, 3});
  bed.step(2);
  EXPECT_EQ(effect->GetTransform()->Position(), (engine::Vector3{1, 2, 3}));
  target->GetTransform()->SetPosition({4, 0, 0});
  // The target moves and is destroyed before the next frame, yet the effect still reaches {4, 0,
  // 0}. Further frames leave it there instead of resetting it.
  engine::Destroy(target);
  bed.step(2);
  EXPECT_EQ(effect->GetTransform()->Position(), (engine::Vector3{4, 0, 0}));
  bed.step(2);
  EXPECT_EQ(effect->GetTransform()->Position(), (engine::Vector3{4, 0, 0}));
}

TEST(LookAtCamera, DoesNothingWithoutABattleCamera) {
  engine::testing::TestBed bed;
  GlobalScripts::Forget();
  auto* board = engine::GameObject::Create("board");
  board->GetTransform()->SetLocalEulerAngles({10, 20, 30});
  board->AddComponent<LookAtCamera>();
  board->AddComponent<LookAtCameraY>();
  bed.step(2);
  ExpectEuler(board->GetTransform()->LocalEulerAngles(), {10, 20, 30});
  GlobalScripts::Forget();
}

TEST(LookAtCamera, BillboardsTurnToTheBattleCamera) {
  engine::testing::TestBed bed;
  GlobalScripts::Forget();
  auto* cameraRoot = engine::GameObject::Create("CameraRoot");
  auto* camera = engine::GameObject::Create("MainCamera", cameraRoot->GetTransform());
  camera->GetTransform()->SetLocalEulerAngles({30, 45, 0});
  // Called only once both camera objects exist. Without a camera the billboards would keep their
  // angles, as in the test above, so the test stops here if there is none.
  ASSERT_NE(GlobalScripts::g_Instance()->mGameCamera.Get(), nullptr);  // added by Reset
  EXPECT_EQ(GameCamera::Instance.Get(), GlobalScripts::g_Instance()->mGameCamera.Get());
  EXPECT_TRUE(cameraRoot->IsPersistent());

  auto* parent = engine::GameObject::Create("unit");
  // The parent's quarter turn shows that the billboard matches the camera in world space: copying
  // {30, 45, 0} into its local angles would give another world rotation.
  parent->GetTransform()->SetLocalEulerAngles({0, 90, 0});
  auto* full = engine::GameObject::Create("full", parent->GetTransform());
  full->AddComponent<LookAtCamera>();
  auto* yOnly = engine::GameObject::Create("yonly");
  yOnly->GetTransform()->SetLocalEulerAngles({5, 0, 7});
  yOnly->AddComponent<LookAtCameraY>();
  bed.step(2);
  ExpectEuler(LookAtCamera::WorldEuler(full->GetTransform()), {30, 45, 0});
  // Only the turn about y comes from the camera; the board's own 5 and 7 degrees about x and z
  // stay.
  ExpectEuler(LookAtCamera::WorldEuler(yOnly->GetTransform()), {5, 45, 7});
  GlobalScripts::Forget();
}

TEST(GameCamera, SetBloomStateWithoutAnEffectDoesNothing) {
  engine::testing::TestBed bed;
  auto* camera = engine::GameObject::Create("cam")->AddComponent<GameCamera>();
  camera->SetBloomState(true);
  EXPECT_FALSE(bed.log().Contains("SetBloomState  gameObject==null"));
}

}  // namespace

namespace {

// One frame with the timer pass, as the game's frame step runs it.
void TimedFrames(engine::testing::TestBed& bed, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The step comes first, so a timer started by a behaviour during the step gets its first pass
    // in the same frame.
    bed.step();
    TimerManager::Instance().OnUpdate();
  }
}

TEST(ShowWaitTime, HidesAtOnceAndShowsAfterItsWait) {
  ResetSingletonsForTesting();
  engine::testing::TestBed bed;
  TimerManager::Instance().Init();
  auto* item = engine::GameObject::Create("reward");
  item->AddComponent<ShowWaitTime>()->WaitTime = 0.3f;
  TimedFrames(bed, 1);  // its first frame: hidden, and the timer's first pass
  EXPECT_FALSE(item->ActiveSelf());
  TimedFrames(bed, 8);  // nine passes: 0.28125 s of the wait
  EXPECT_FALSE(item->ActiveSelf());
  // The tenth pass brings the wait to 0.3125 s, past the 0.3 s asked for.
  TimedFrames(bed, 1);
  EXPECT_TRUE(item->ActiveSelf());
  // Once only: enabling again does not repeat it.
  item->SetActive(false);
  item->SetActive(true);
  TimedFrames(bed, 2);
  EXPECT_TRUE(item->ActiveSelf());
  ResetSingletonsForTesting();
}

TEST(DelayShowBehaviour, HidesItsObjectOnEveryEnablingAndShowsItLater) {
  ResetSingletonsForTesting();
  engine::testing::TestBed bed;
  TimerManager::Instance().Init();
  auto* target = engine::GameObject::Create("star");
  auto* holder = engine::GameObject::Create("holder");
  // On an inactive holder the component is not enabled until obj and WaitTime are set. Enabling
  // then hides the target at once, before a frame has run.
  holder->SetActive(false);
  auto* delay = holder->AddComponent<DelayShowBehaviour>();
  delay->obj = target;
  delay->WaitTime = 0.5f;
  holder->SetActive(true);
  EXPECT_FALSE(target->ActiveSelf());
  // Sixteen passes add up to exactly 0.5 s; the 17th puts the check clearly past the wait.
  TimedFrames(bed, 17);
  EXPECT_TRUE(target->ActiveSelf());
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_FALSE(target->ActiveSelf());
  TimedFrames(bed, 17);
  EXPECT_TRUE(target->ActiveSelf());

  // A missing object: nothing happens, nothing breaks.
  auto* lonely = engine::GameObject::Create("lonely")->AddComponent<DelayShowBehaviour>();
  (void)lonely;
  TimedFrames(bed, 40);
  ResetSingletonsForTesting();
}

}  // namespace
