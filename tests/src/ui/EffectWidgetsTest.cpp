/*
 * Runs the small effect behaviours (shake, random facing, blink, marquee, comment lines, pressed
 * buttons, background fitting) frame by frame on bare objects and checks positions, visibility and
 * sizes. One bed step is 1/32 of a second, which a float holds exactly, so many time limits can be
 * checked to the very frame. Where chance is involved, a test either seeds the source and replays
 * the same rolls or checks the range of the results. Several behaviours switch themselves off or
 * destroy their object when done, and that is checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/base/BattleFuncion.h"
#include "core/GlobalScripts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "ui/ELabel.h"
#include "ui/RandomFaceBehaviour.h"
#include "ui/UIBlinkBehaviour.h"
#include "ui/UIBroadcastBehaviour.h"
#include "ui/UIBulletScreenBehaviour.h"
#include "ui/UIButtonPosition.h"
#include "ui/UIFixSceneSprite.h"
#include "ui/UIShakeBehaviour.h"

using engine::GameObject;
using engine::Vector3;

// GlobalScripts is dropped after each test, including those that never used it, while the bed
// still exists.
class EffectWidgetsTest : public ::testing::Test {
 protected:
  ~EffectWidgetsTest() override { GlobalScripts::Forget(); }
  static Vector3 Pos(GameObject* go) { return go->GetTransform()->LocalPosition(); }
  engine::testing::TestBed bed;
};

// Half a second is 16 frames. The loop stops after 15, since the share of time left would be 0 in
// the last one and the test divides by it.
TEST_F(EffectWidgetsTest, ShakeDecaysWithinItsRangeAndComesBackToRest) {
  GameObject* go = GameObject::Create("shaken");
  auto* shake = go->AddComponent<UIShakeBehaviour>();
  shake->shakex = 10;
  shake->shakey = 4;
  shake->Shake(0.5f);
  float left = 0.5f;
  bool moved = false;
  for (int frame = 0; frame < 15; ++frame) {
    bed.step();
    left -= 1.0f / 32;
    // After the first frame the share is 0.46875 / 0.5 = 0.9375, so a whole offset of 10 would
    // show as x = 9.375; dividing gives the whole number back.
    const float share = left / 0.5f;
    // Whole-number offsets within the amplitudes, scaled by the time left.
    const float a = Pos(go).x / share, b = Pos(go).y / share;
    EXPECT_NEAR(a, std::round(a), 1e-3) << frame;
    EXPECT_NEAR(b, std::round(b), 1e-3) << frame;
    EXPECT_LE(std::fabs(a), 10.0f + 1e-3f) << frame;
    EXPECT_LE(std::fabs(b), 4.0f + 1e-3f) << frame;
    moved = moved || Pos(go).x != 0 || Pos(go).y != 0;
  }
  // All the checks in the loop would also pass for an object that never moved.
  EXPECT_TRUE(moved);
  // The sixteenth frame uses up the time: the object is at rest and the behaviour has disabled
  // itself.
  bed.step();
  EXPECT_EQ(Pos(go).x, 0);
  EXPECT_EQ(Pos(go).y, 0);
  EXPECT_FALSE(shake->IsEnabled());

  // A second shake starts again from its full length.
  shake->Shake(1.0f);
  EXPECT_TRUE(shake->IsEnabled());
  EXPECT_FLOAT_EQ(shake->maxtime, 1.0f);
}

// The battle's rolls must be repeatable from their seed. The test notes four rolls, seeds again
// and lets a shake run in between; a single draw by the shake would shift the sequence compared at
// the end.
TEST_F(EffectWidgetsTest, ShakeLeavesTheBattlesRandomSourceAloneAndWithoutXRangeMovesOnlyOnY) {
  BattleFuncion::SetRandomSeed(99);
  std::vector<int> draws;
  for (int i = 0; i < 4; ++i) draws.push_back(BattleFuncion::GetRandom(0, 1000));
  BattleFuncion::SetRandomSeed(99);
  GameObject* go = GameObject::Create("shaken");
  auto* shake = go->AddComponent<UIShakeBehaviour>();
  shake->shakex = 0;
  shake->Shake(1.0f);
  for (int frame = 0; frame < 8; ++frame) {
    bed.step();
    EXPECT_EQ(Pos(go).x, 0);
  }
  for (int draw : draws) EXPECT_EQ(BattleFuncion::GetRandom(0, 1000), draw);
}

// Rest means the origin: a behaviour enabled without a shake moves the object from (5, 6, 7) to
// zero, depth included, and then disables itself.
TEST_F(EffectWidgetsTest, ShakeThatStartsEnabledWithoutAShakeResets) {
  GameObject* go = GameObject::Create("shaken");
  go->GetTransform()->SetLocalPosition({5, 6, 7});
  auto* shake = go->AddComponent<UIShakeBehaviour>();
  bed.step();
  EXPECT_EQ(Pos(go).x, 0);
  EXPECT_EQ(Pos(go).z, 0);
  EXPECT_FALSE(shake->IsEnabled());
  // A shake of no length does not divide by it.
  shake->Shake(0);
  // Dividing the time left by a length of 0 would give a NaN, which never equals 0, so the check
  // below would fail.
  bed.step();
  EXPECT_EQ(Pos(go).x, 0);
}

// Notes six rolls, then seeds again so that the behaviour draws the same ones. A roll sets the
// facing outright and does not toggle it: 50 or more means 180 degrees, less means 0, so two high
// rolls in a row change nothing. One extra draw per flip would break the match.
TEST_F(EffectWidgetsTest, RandomFaceFlipsOnTheRoll) {
  BattleFuncion::SetRandomSeed(5);
  std::vector<int> rolls;
  for (int i = 0; i < 6; ++i) rolls.push_back(BattleFuncion::GetRandomPCT());
  BattleFuncion::SetRandomSeed(5);
  GameObject* go = GameObject::Create("face");
  go->AddComponent<RandomFaceBehaviour>();
  bed.step(64);  // 2 s: ctime is 0, not yet below it
  EXPECT_EQ(go->GetTransform()->LocalEulerAngles().y, 0);
  bed.step();
  EXPECT_EQ(go->GetTransform()->LocalEulerAngles().y, rolls[0] >= 50 ? 180.0f : 0.0f);
  for (size_t i = 1; i < rolls.size(); ++i) {
    bed.step(64);  // each flip sets 2 s again; the next comes when it drops below 0
    EXPECT_EQ(go->GetComponent<RandomFaceBehaviour>()->ctime, 2 - 64.0f / 32);
    bed.step();
    EXPECT_EQ(go->GetTransform()->LocalEulerAngles().y, rolls[i] >= 50 ? 180.0f : 0.0f) << rolls[i];
  }
}

TEST_F(EffectWidgetsTest, BlinkShowsOneEntryAfterAnother) {
  GameObject* go = GameObject::Create("blink");
  std::vector<GameObject*> entries;
  for (int i = 0; i < 3; ++i) entries.push_back(GameObject::Create("e" + std::to_string(i), go->GetTransform()));
  // Inactive while the list is filled, so that the behaviour finds all its entries when it is
  // enabled. Enabling hides them all; the first step shows one.
  go->SetActive(false);
  auto* blink = go->AddComponent<UIBlinkBehaviour>();
  for (GameObject* e : entries) blink->objList.push_back(e);
  go->SetActive(true);
  for (GameObject* e : entries) EXPECT_FALSE(e->ActiveSelf());
  bed.step();
  // The round begins with the second entry and wraps: 1, 2, 0.
  EXPECT_TRUE(entries[1]->ActiveSelf());
  EXPECT_FALSE(entries[0]->ActiveSelf());
  bed.step(7);  // 0.21875 s later
  EXPECT_FALSE(entries[1]->ActiveSelf());
  EXPECT_TRUE(entries[2]->ActiveSelf());
  bed.step(7);
  EXPECT_TRUE(entries[0]->ActiveSelf());
  EXPECT_FALSE(entries[2]->ActiveSelf());
}

// The null stands at index 1, the entry shown first, so it is met on the very first step. An empty
// list ends the same way, with the object destroyed.
TEST_F(EffectWidgetsTest, BlinkWithAMissingOrNoEntryDestroysItsObject) {
  GameObject* gone = GameObject::Create("gone");
  GameObject* go = GameObject::Create("blink");
  go->SetActive(false);
  auto* blink = go->AddComponent<UIBlinkBehaviour>();
  blink->objList.push_back(gone);
  blink->objList.push_back(nullptr);
  go->SetActive(true);
  GameObject* empty = GameObject::Create("empty");
  empty->AddComponent<UIBlinkBehaviour>();
  engine::Ref<GameObject> goRef = go, emptyRef = empty;
  bed.step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(emptyRef);
  EXPECT_TRUE(bed.log().Contains("UIBlinkBehaviour an entry is missing"));
}

TEST_F(EffectWidgetsTest, MarqueeRunsLeftUntilItsWidthHasPassed) {
  GameObject* go = GameObject::Create("marquee");
  go->AddComponent<engine::ui::Label>()->width = 200;
  auto* marquee = go->AddComponent<UIBroadcastBehaviour>();
  marquee->ReStart();
  EXPECT_EQ(Pos(go).x, 0);
  bed.step();
  // The run starts at 340 and covers 70 units a second, 2.1875 a frame, so the first frame ends at
  // 337.8125.
  EXPECT_FLOAT_EQ(Pos(go).x, 340 - 70.0f / 32);
  int frames = 1;
  // The way from 340 to below -550 takes 407 frames and ends at -550.3125; the limit of 2000 just
  // keeps a marquee that never stops from hanging the test.
  while (marquee->bMove && frames < 2000) {
    bed.step();
    ++frames;
  }
  EXPECT_LT(Pos(go).x, -550);
  // It may overshoot by no more than one frame's travel, with a little room for rounding.
  EXPECT_GT(Pos(go).x, -550 - 70.0f / 32 - 0.01f);
  const float stopped = Pos(go).x;
  bed.step(5);
  EXPECT_EQ(Pos(go).x, stopped);
}

// On an ELabel the text stands at x = -350 at once and moves upwards instead. It has not moved
// after 2.9 s, and by 4.9 s it is more than 50 units up and has stopped.
TEST_F(EffectWidgetsTest, MarqueeOnAnELabelWaitsThenRises) {
  GameObject* go = GameObject::Create("marquee");
  go->AddComponent<ELabel>();
  auto* marquee = go->AddComponent<UIBroadcastBehaviour>();
  marquee->ReStart();
  EXPECT_EQ(Pos(go).x, -350);
  bed.run(2.9f);
  EXPECT_EQ(Pos(go).y, 0);
  bed.run(2.0f);
  EXPECT_GT(Pos(go).y, 50);
  EXPECT_FALSE(marquee->bMove);
}

TEST_F(EffectWidgetsTest, CommentLinesMoveFasterWhenWide) {
  UIBulletScreenBehaviour::SeedRandom(3);
  // 400 and 401 lie on either side of the limit: a width of 400 still gets the slow range, 80 to
  // 89, and 401 the fast one, 90 to 109. Ten lines of each width sample the random part.
  for (int width : {300, 400, 401, 900}) {
    for (int i = 0; i < 10; ++i) {
      GameObject* go = GameObject::Create("comment");
      go->AddComponent<ELabel>()->mOffsetx = width;
      auto* bullet = go->AddComponent<UIBulletScreenBehaviour>();
      bed.step();
      if (width <= 400) {
        EXPECT_GE(bullet->speed, 80);
        EXPECT_LE(bullet->speed, 89);
      } else {
        EXPECT_GE(bullet->speed, 90);
        EXPECT_LE(bullet->speed, 109);
      }
      EXPECT_EQ(bullet->speed, std::floor(bullet->speed));
      engine::Destroy(go);
    }
  }
}

TEST_F(EffectWidgetsTest, CommentLineEndsOnceItsWidthPassedTheEnd) {
  GameObject* go = GameObject::Create("comment");
  go->AddComponent<ELabel>()->mOffsetx = 100;
  auto* bullet = go->AddComponent<UIBulletScreenBehaviour>();
  bullet->from = {400, 20, 0};
  bullet->to = {-400, 20, 0};
  // The behaviour picks its own random speed in this first step, so the test's speed has to be set
  // after it; Init then puts the line back at its start.
  bed.step();
  bullet->speed = 320;  // 10 units a frame
  bullet->Init();
  EXPECT_EQ(Pos(go).x, 400);
  bed.step();
  EXPECT_FLOAT_EQ(Pos(go).x, 390);
  EXPECT_FLOAT_EQ(Pos(go).y, 20);
  engine::Ref<GameObject> ref = go;
  // Does not count the step above, which already moved the line to 390. The 90 frames here are the
  // 89 left to reach -500 and the one that destroys it.
  int frames = 0;
  while (ref && frames < 500) {
    bed.step();
    ++frames;
  }
  EXPECT_FALSE(ref);
  // 400 - 10 n reaches -500 (the end minus the width) after 90 frames, then one more to see it.
  EXPECT_EQ(frames, 90);
}

TEST_F(EffectWidgetsTest, ButtonMovesWhilePressedAndReplaysItsEffectOnARelease) {
  GameObject* go = GameObject::Create("button");
  go->GetTransform()->SetLocalPosition({10, 0, 0});
  GameObject* effect = GameObject::Create("effect", go->GetTransform());
  auto* alpha = effect->AddComponent<engine::ui::Widget>();
  (void)alpha;
  auto* fade = effect->AddComponent<engine::ui::TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  // The effect starts hidden with its fade off, so finding both on after the release shows that
  // the button started them.
  fade->SetEnabled(false);
  effect->SetActive(false);
  auto* button = go->AddComponent<UIButtonPosition>();
  button->pressed = {10, -5, 0};
  button->hover = {99, 99, 0};
  bed.step();
  EXPECT_TRUE(button->mStarted);
  EXPECT_FLOAT_EQ(button->hover.x, 10);  // the hover position is the pressed one
  // mScale holds the button's resting position, taken from the object's x of 10 when it started.
  EXPECT_FLOAT_EQ(button->mScale.x, 10);

  button->OnPointerPress(true);
  bed.run(0.25f);
  EXPECT_FLOAT_EQ(Pos(go).y, -5);
  button->OnPointerPress(false);  // released away from the button
  bed.run(0.25f);
  EXPECT_FLOAT_EQ(Pos(go).y, 0);
  EXPECT_TRUE(effect->ActiveSelf());
  EXPECT_TRUE(fade->IsEnabled());

  button->OnPointerPress(true);
  // Too short for the move to finish, so the button is disabled while under way and has to jump
  // back, with its position tween stopped as well.
  bed.run(0.05f);
  button->SetEnabled(false);  // back to rest at once
  EXPECT_FLOAT_EQ(Pos(go).y, 0);
  EXPECT_FALSE(go->GetComponent<engine::ui::TweenPosition>()->IsEnabled());
  button->OnPointerPress(true);  // disabled: nothing moves
  bed.run(0.25f);
  EXPECT_FLOAT_EQ(Pos(go).y, 0);
}

TEST_F(EffectWidgetsTest, BackgroundsFitTheScreen) {
  GlobalScripts::g_Instance();
  GlobalScripts::SetScreenWidth(720);
  GlobalScripts::SetScreenHeight(1440);
  // One row gives the sprite's size before fitting, the size expected after it, and whether it
  // ends up sliced and with a panel of its own.
  struct Case {
    UIFixSceneSprite::ScalcType type;
    int width, height;
    int fittedWidth, fittedHeight;
    bool sliced, panel;
  };
  using T = UIFixSceneSprite::ScalcType;
  // On a 720 x 1440 screen, scaling keeps the proportions: 640 x 1136 by height gives 640 * 1440 /
  // 1136 = 811.3, rounded up to 812, and 100 x 400 by width gives 720 x 2880, taller than the
  // screen. Stretching sets just the named side and leaves the other, except StretchFull, which
  // sets both and adds 2 units to each.
  const std::vector<Case> cases = {
      {T::ScaleByHeight, 100, 200, 720, 1440, false, true},
      {T::ScaleByHeight, 640, 1136, 812, 1440, false, true},
      {T::ScaleByWidth, 720, 1280, 720, 1280, false, true},
      {T::ScaleByWidth, 100, 400, 720, 2880, false, true},
      {T::StretchHeight, 300, 300, 300, 1440, true, false},
      {T::StretchFull, 300, 300, 722, 1442, true, false},
      {T::StretchWidth, 300, 300, 720, 300, true, false},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("bg");
    auto* sprite = go->AddComponent<engine::ui::Sprite>();
    sprite->width = c.width;
    sprite->height = c.height;
    auto* fit = go->AddComponent<UIFixSceneSprite>();
    // The type is set after the component is added, so the fitting has to wait for a step; it runs
    // once and then disables itself.
    fit->m_scalcType = c.type;
    bed.step(2);
    EXPECT_EQ(sprite->width, c.fittedWidth) << static_cast<int>(c.type);
    EXPECT_EQ(sprite->height, c.fittedHeight) << static_cast<int>(c.type);
    EXPECT_EQ(sprite->type == engine::ui::Sprite::Type::Sliced, c.sliced);
    EXPECT_EQ(go->GetComponent<engine::ui::Panel>() != nullptr, c.panel);
    EXPECT_FALSE(fit->IsEnabled());
  }
}
