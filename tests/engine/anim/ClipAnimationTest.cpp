/*
 * Steps one clip player through play, cross-fade, a clip's natural end, a speed change and a stop,
 * on a test bed whose step is 0.1 s. The phases share one component, so each starts from the state
 * the last one left.
 */
#include "engine/anim/ClipAnimation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"

namespace {

using engine::AnimationClip;
using engine::ClipAnimation;

TEST(ClipAnimationTest, ACrossFadeStopsTheOldClipAtItsEndAndAOneShotClipStopsAtItsLength) {
  engine::testing::TestBed bed(0.1f);
  auto* anim = engine::GameObject::Create("model")->AddComponent<ClipAnimation>();
  anim->AddClip(std::make_shared<AnimationClip>(AnimationClip{"walk", 1, true}), "walk");
  anim->AddClip(std::make_shared<AnimationClip>(AnimationClip{"hit", 0.35f, false}), "hit");
  EXPECT_FALSE(anim->Play("missing"));
  EXPECT_TRUE(anim->Play("walk"));
  bed.step(3);
  EXPECT_NEAR(anim->State("walk")->time, 0.3f, 1e-5f);

  // The fade of 0.2 s spans two steps: after the first the new clip weighs 0.5, after the second
  // it weighs 1 and the old clip stops.
  EXPECT_TRUE(anim->CrossFade("hit", 0.2f));
  bed.step();
  EXPECT_TRUE(anim->IsPlaying("walk")) << "still fading out";
  EXPECT_NEAR(anim->State("hit")->weight, 0.5f, 1e-5f);
  bed.step();
  EXPECT_FALSE(anim->IsPlaying("walk"));
  EXPECT_EQ(anim->State("hit")->weight, 1);
  // Four steps would bring the clip to 0.4 s, past its length, so its time is held at 0.35.
  bed.step(2);
  EXPECT_FALSE(anim->IsPlaying("hit"));
  EXPECT_FLOAT_EQ(anim->State("hit")->time, 0.35f);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_EQ(anim->Current(), "hit");

  anim->Play("walk");
  anim->State("walk")->speed = 2;
  bed.step();
  EXPECT_NEAR(anim->State("walk")->time, 0.2f, 1e-5f);
  anim->Stop("");
  EXPECT_FALSE(anim->IsPlaying());
}

}  // namespace
