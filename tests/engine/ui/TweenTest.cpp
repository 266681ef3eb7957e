/*
 * Runs tweens on the test bed's clock and compares the object's position, alpha, scale, rotation
 * or colour with values worked out by hand. A tween advances as frames run, while Evaluate can be
 * asked for the shaped progress without any frame. Tweens are made either as plain components
 * whose fields the test sets, or through Begin, which takes the present value as the start and
 * reuses a tween already on the object.
 */
#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::testing {
namespace {

using TweenTest = UiFixture;

TEST_F(TweenTest, PausedGameTimeStopsOnlyTweensThatFollowIt) {
  struct Case {
    bool ignoreTimeScale;
    float xAfterOneSecond;
  };
  for (Case c : {Case{true, 100}, Case{false, 0}}) {
    GameObject* object = GameObject::Create("moving", root->GetTransform());
    auto* tween = object->AddComponent<TweenPosition>();
    tween->ignoreTimeScale = c.ignoreTimeScale;
    tween->from = {0, 0, 0};
    tween->to = {100, 0, 0};
    tween->duration = 1;
    tween->ResetToBeginning();
    tween->PlayForward();
    // The time scale is shared by the whole process, so it has to go back to 1 before the next
    // case and before other tests. The position is read while the scale is still 0.
    Time::SetTimeScale(0);
    bed.run(1.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, c.xAfterOneSecond)
        << "ignoreTimeScale " << c.ignoreTimeScale;
    Time::SetTimeScale(1);
    Destroy(object);
    bed.step();
  }
}

TEST_F(TweenTest, AFinishedTweenStopsThenCallsBack) {
  GameObject* object = GameObject::Create("fade", root->GetTransform());
  auto* widget = object->AddComponent<Widget>();
  auto* tween = object->AddComponent<TweenAlpha>();
  tween->from = 1;
  tween->to = 0;
  tween->duration = 0.5f;
  tween->delay = 0.25f;
  int finished = 0;
  // Starts as true so that the check below fails if the callback does not run or runs while the
  // tween is still enabled.
  bool enabledInCallback = true;
  tween->onFinished = [&] {
    ++finished;
    enabledInCallback = tween->IsEnabled();
  };
  bed.run(0.25f);
  EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);  // still waiting out the delay
  // Half a second in, 0.25 s went to the delay and 0.25 s of the 0.5 s duration has been played,
  // so alpha is halfway from 1 to 0.
  bed.run(0.25f);
  EXPECT_FLOAT_EQ(widget->Alpha(), 0.5f);
  bed.run(0.25f);
  EXPECT_FLOAT_EQ(widget->Alpha(), 0.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(enabledInCallback);
  bed.run(1.0f);
  EXPECT_EQ(finished, 1);

  // Reset and play again: the delay counts again.
  tween->ResetToBeginning();
  tween->PlayForward();
  EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
  bed.run(1.0f);
  EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, AFinishCallbackMayChainTheNextRun) {
  GameObject* object = GameObject::Create("o", root->GetTransform());
  TweenPosition* tween = TweenPosition::Begin(object, 0.25f, {100, 0, 0});
  int legs = 0;
  // Assigning onFinished in here replaces the callable that is being run, so the tween has to keep
  // that one alive until it returns. Begin restarts this same tween, and the new callback then
  // counts the second leg: two legs of 0.25 s fit into the run of 1 s.
  tween->onFinished = [&] {
    ++legs;
    // Replaces the running callback, then plays back the other way.
    tween->onFinished = [&] { ++legs; };
    TweenPosition::Begin(object, 0.25f, {0, 0, 0});
  };
  bed.run(1.0f);
  EXPECT_EQ(legs, 2);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 0);
}

TEST_F(TweenTest, CurvesShapeTheProgress) {
  GameObject* object = GameObject::Create("o", root->GetTransform());
  auto* tween = object->AddComponent<TweenScale>();
  tween->SetEnabled(false);
  struct Case {
    Tweener::Method method;
    float at, expected;
  };
  // The easing follows a quarter sine wave: EaseIn at 0.5 is 1 - cos(45°) = 0.2929 and EaseOut is
  // sin(45°) = 0.7071. Progress beyond the end is held at 1, as the case at 2.0 shows.
  for (Case c : {Case{Tweener::Method::Linear, 0.25f, 0.25f}, Case{Tweener::Method::EaseIn, 0.5f, 0.29289322f},
                 Case{Tweener::Method::EaseOut, 0.5f, 0.70710677f},
                 Case{Tweener::Method::EaseInOut, 0.5f, 0.5f}, Case{Tweener::Method::Linear, 2.0f, 1.0f}}) {
    tween->method = c.method;
    EXPECT_NEAR(tween->Evaluate(c.at), c.expected, 1e-5) << static_cast<int>(c.method);
  }
  // Values between keys are interpolated linearly: 0.25 lies halfway between (0, 0) and (0.5, 1).
  // The method is still Linear from the last case, so the curve alone shapes the result.
  tween->curve = {{0, 0}, {0.5f, 1}, {1, 0}};  // up and back down
  EXPECT_FLOAT_EQ(tween->Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(tween->Evaluate(0.75f), 0.5f);
  EXPECT_FLOAT_EQ(tween->Evaluate(1.0f), 0.0f);
}

TEST_F(TweenTest, BeginRunsFromTheCurrentValueTowardATarget) {
  GameObject* object = GameObject::Create("o", root->GetTransform());
  object->GetTransform()->SetLocalPosition({10, 0, 0});
  TweenPosition* tween = TweenPosition::Begin(object, 0.5f, {20, 0, 0});
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->from, (Vector3{10, 0, 0}));
  bed.run(0.25f);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 15);
  bed.run(0.25f);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 20);
  EXPECT_FALSE(tween->IsEnabled());
  // Begin again reuses the same tween.
  EXPECT_EQ(TweenPosition::Begin(object, 0, {0, 0, 0}), tween);
  bed.step();
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 0);
  // A null object gives a null tween, so callers that may pass one must check the result.
  EXPECT_EQ(TweenPosition::Begin(nullptr, 1, {}), nullptr);
}

TEST_F(TweenTest, GroupsFindTheTemplateTweens) {
  GameObject* object = GameObject::Create("normalUIEffect", root->GetTransform());
  auto* open = object->AddComponent<TweenScale>();
  auto* close = object->AddComponent<TweenScale>();
  close->tweenGroup = 1;
  // The group left at its default is 0. Find needs both the type and the group to match and
  // returns null otherwise.
  EXPECT_EQ(Tweener::Find<TweenScale>(object, 0), open);
  EXPECT_EQ(Tweener::Find<TweenScale>(object, 1), close);
  EXPECT_EQ(Tweener::Find<TweenScale>(object, 2), nullptr);
  EXPECT_EQ(Tweener::Find<TweenAlpha>(object, 0), nullptr);
}

TEST_F(TweenTest, LoopsAndPingPongsKeepRunning) {
  GameObject* object = GameObject::Create("o", root->GetTransform());
  auto* spin = object->AddComponent<TweenRotation>();
  spin->to = {0, 0, 360};
  spin->style = Tweener::Style::Loop;
  auto* pulse = object->AddComponent<TweenColor>();
  // Added after the colour tween on purpose of order: the tween must find its widget when it
  // plays, not when it is created.
  object->AddComponent<Widget>();
  pulse->from = {1, 1, 1, 1};
  pulse->to = {1, 0, 0, 1};
  pulse->style = Tweener::Style::PingPong;
  // With passes of one second, 1.5 s is halfway through the second pass. The loop is at 180 of 360
  // degrees, and the ping-pong is on its way back with green at 0.5.
  bed.run(1.5f);
  EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 180, 1e-3);
  EXPECT_NEAR(object->GetComponent<Widget>()->color.g, 0.5f, 1e-5);
  EXPECT_FALSE(pulse->IsForward());
  EXPECT_EQ(UiSystem::Current().RunningTweenCount(), 2u);

  // Tweens on an inactive object leave the running count at the next frame and return to it when
  // the object is active again, without being restarted by hand.
  object->SetActive(false);
  bed.step();
  EXPECT_EQ(UiSystem::Current().RunningTweenCount(), 0u);
  object->SetActive(true);
  bed.step();
  EXPECT_EQ(UiSystem::Current().RunningTweenCount(), 2u);
}

TEST_F(TweenTest, AlphaTweensFadeAPanelWhenThereIsNoWidget) {
  GameObject* screen = GameObject::Create("screen", root->GetTransform());
  auto* panel = screen->AddComponent<Panel>();
  TweenAlpha::Begin(screen, 0.5f, 0);
  bed.run(0.5f);
  EXPECT_FLOAT_EQ(panel->alpha, 0);
}

}  // namespace
}  // namespace engine::ui::testing
