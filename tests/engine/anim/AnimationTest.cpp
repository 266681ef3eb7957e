/*
 * Plays animations on a test clock: the tests write a JSON template through the asset fixture,
 * load and instantiate it, then move the bed's time on and read the component's state. Skeletal
 * tracks take their lengths from the template, hold a queue and tell listeners about starts and
 * ends; named states follow one another as their template says; sprite frames are picked by name
 * prefix. The times are sums of binary fractions such as 1/32 s, so the steps meet the ends
 * exactly.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "tests/engine/assets/AssetFixture.h"

namespace {

using assets_test::AssetTest;
using engine::SkeletalAnimation;

// A boss model as its template describes it: the durations are data.
constexpr const char* kModel = R"({"name": "boss_modelpkg", "children": [{"name": "model",
  "components": [{"type": "SkeletalAnimation", "animation": "idle", "loop": true,
                  "animations": {"idle": 1.0, "attack": 1.5, "skill_1": 2.25}}]}]})";

class AnimationTest : public AssetTest {
 protected:
  AnimationTest() { engine::RegisterAnimComponents(); }

  SkeletalAnimation* Model() {
    Write("ResModel/boss_modelpkg.json", kModel);
    auto original = engine::Resources::Load<engine::ObjectTemplate>("ResModel/boss_modelpkg");
    // A function with a return value cannot use ASSERT, so a failed load is noted here and
    // returned as null; callers check for that before going on.
    EXPECT_NE(original, nullptr);
    if (!original) return nullptr;
    return engine::Instantiate(*original)->GetComponentInChildren<SkeletalAnimation>();
  }
};

TEST_F(AnimationTest, DurationsComeFromTheModelTemplate) {
  SkeletalAnimation* skeleton = Model();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_FLOAT_EQ(skeleton->Duration("attack"), 1.5f);
  EXPECT_FLOAT_EQ(skeleton->Duration("skill_1"), 2.25f);
  EXPECT_EQ(skeleton->Duration(""), 0.0f);
  EXPECT_EQ(skeleton->Duration("run"), 0.0f);
  EXPECT_EQ(skeleton->CurrentAnimation(), "idle") << "the template's animation starts on waking";
}

TEST_F(AnimationTest, AQueuedAnimationFollowsTheCurrentOneAfterItsDuration) {
  SkeletalAnimation* skeleton = Model();
  ASSERT_NE(skeleton, nullptr);
  // An attack, then idle looping, at 1.5 times the speed: the attack lasts 1.5 / 1.5 = 1 s.
  ASSERT_TRUE(skeleton->SetAnimation(0, "attack", false));
  ASSERT_TRUE(skeleton->AddAnimation(0, "idle", true, 0));
  // Set after queueing, yet it still moves the queued start: the speed applies to entries as they
  // play, not when they are added.
  skeleton->SetTimeScale(1.5f);
  EXPECT_EQ(skeleton->QueuedCount(), 1);
  // One step of the bed is 1/32 s, so this stops one frame short of the change.
  bed.run(31.0f / 32.0f);
  EXPECT_EQ(skeleton->CurrentAnimation(), "attack");
  EXPECT_FALSE(skeleton->IsComplete());
  bed.step();  // exactly 1 s
  EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
  EXPECT_EQ(skeleton->QueuedCount(), 0);
  bed.run(0.5f);
  // 0.5 s at speed 1.5 is 0.75 s of track time, counted from the start of idle, not of the attack.
  EXPECT_FLOAT_EQ(skeleton->TrackTime(), 0.75f);
}

TEST_F(AnimationTest, TheEndEventComesOnceAtTheAnimationsLengthThenTheQueuedStart) {
  SkeletalAnimation* skeleton = Model();
  ASSERT_NE(skeleton, nullptr);
  std::vector<std::string> heard;
  skeleton->AddEventListener([&](const SkeletalAnimation::Event& event) {
    const bool end = event.kind == SkeletalAnimation::Event::Kind::End;
    heard.push_back((end ? "end " : "start ") + event.name + " at " +
                    std::to_string(engine::Time::GameTime()));
  });
  // The attack lasts 1.5 s at speed 1.5: it ends at 1 s, and the idle queued after it starts.
  ASSERT_TRUE(skeleton->SetAnimation(0, "attack", false));
  ASSERT_TRUE(skeleton->AddAnimation(0, "idle", true, 0));
  skeleton->SetTimeScale(1.5f);
  bed.run(31.0f / 32.0f);
  // SetAnimation itself tells nothing; a start is heard when a queued entry begins.
  EXPECT_TRUE(heard.empty());
  bed.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"end attack at " + std::to_string(1.0),
                                             "start idle at " + std::to_string(1.0)}));
  bed.run(3.0f);  // idle loops: no end of its own, and the attack's end is not told again
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimationTest, AnEndCutOffRaisesNothingAndAListenerMayPlayTheNextAnimation) {
  SkeletalAnimation* skeleton = Model();
  ASSERT_NE(skeleton, nullptr);
  std::vector<std::string> heard;
  const int id = skeleton->AddEventListener([&](const SkeletalAnimation::Event& event) {
    heard.push_back(event.name);
    // Replaces the attack from inside its own start event. The new start is not told, as it comes
    // from SetAnimation, so `heard` gains just the attack's name.
    if (event.name == "attack") skeleton->SetAnimation(0, "skill_1", false);
  });
  skeleton->SetAnimation(0, "skill_1", false);
  skeleton->AddAnimation(0, "attack", false, 1.0f);  // starts 1 s into skill_1, cutting it off
  bed.run(1.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"attack"})) << "its start only: skill_1 never ended";
  bed.run(1.5f);  // the attack was replaced at once by the listener: no end of it
  EXPECT_EQ(skeleton->CurrentAnimation(), "skill_1");
  // skill_1 has now run 1.5 s of its 2.25 s; one more second takes it past its end.
  bed.run(1.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"attack", "skill_1"}));
  EXPECT_TRUE(skeleton->RemoveEventListener(id));
  skeleton->SetAnimation(0, "attack", false);
  bed.run(2.0f);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimationTest, DelaysCountFromTheStartOrFromTheEndOfTheEntryBefore) {
  SkeletalAnimation* skeleton = Model();
  ASSERT_NE(skeleton, nullptr);
  bed.run(0.25f);
  // Idle loops (1 s) since waking: queued with no delay, the attack waits for the loop's end.
  skeleton->AddAnimation(0, "attack", false, 0);
  bed.run(0.5f);
  EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
  bed.run(0.25f);
  EXPECT_EQ(skeleton->CurrentAnimation(), "attack");
  // A positive delay counts from the start of the entry before; a negative one ends it early.
  skeleton->AddAnimation(0, "skill_1", false, 0.5f);
  // The attack began just now, so skill_1 starts 0.5 s from here. Idle, with -0.25, starts that
  // much before skill_1's end, at 2.25 - 0.25 = 2 s into it.
  skeleton->AddAnimation(0, "idle", true, -0.25f);
  bed.run(0.5f);
  EXPECT_EQ(skeleton->CurrentAnimation(), "skill_1");
  bed.run(2.0f);
  EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
  EXPECT_FALSE(skeleton->AddAnimation(0, "fly", false, 0));
  EXPECT_TRUE(bed.log().Contains("Animation not found: fly"));
}

TEST_F(AnimationTest, PlaybackStopsWithTheTimeScaleAndWhileDisabled) {
  SkeletalAnimation* skeleton = Model();
  ASSERT_NE(skeleton, nullptr);
  skeleton->SetAnimation(0, "attack", false);
  engine::Time::SetTimeScale(0);
  bed.run(1.0f);
  EXPECT_EQ(skeleton->TrackTime(), 0.0f);
  engine::Time::SetTimeScale(1);
  skeleton->SetEnabled(false);
  bed.run(1.0f);
  EXPECT_EQ(skeleton->TrackTime(), 0.0f);
  // The second spent disabled is not made up: the track goes on from 0.
  skeleton->SetEnabled(true);
  bed.run(0.5f);
  EXPECT_FLOAT_EQ(skeleton->TrackTime(), 0.5f);
}

TEST_F(AnimationTest, TheAnimatorPlaysNamedStatesAndFollowsTheirEnds) {
  Write("ResModel/hero_modelpkg.json", R"({"name": "hero", "components": [{"type": "Animator",
      "state": "idle", "states": {"idle": {"length": 1}, "trainshow": {"length": 0.5, "loop": false, "next": "idle"}}}]})");
  auto* animator = engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("ResModel/hero_modelpkg"))
                       ->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_TRUE(animator->Play("trainshow"));
  bed.run(0.25f);
  EXPECT_EQ(animator->CurrentState(), "trainshow");
  // trainshow ends 0.5 s in, and the 0.25 s left over from this run goes to idle, whose time then
  // reads 0.25.
  bed.run(0.5f);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
  EXPECT_FALSE(animator->Play("dance"));
  EXPECT_TRUE(bed.log().Contains("Animator: there is no state \"dance\""));
  EXPECT_EQ(animator->PlayCount("trainshow"), 1);

  animator->SetEnabled(false);  // a still picture
  // Play still changes the state while disabled, but no time passes in it: after 1 s the state of
  // 0.5 s has not moved on to idle.
  animator->Play("trainshow");
  bed.run(1.0f);
  EXPECT_EQ(animator->CurrentState(), "trainshow");

  Write("ResModel/bad_modelpkg.json", R"({"name": "bad", "components": [{"type": "Animator",
      "states": {"a": {"length": 1, "next": "b"}}}]})");
  // A bad `next` is found when the template loads, not when the state ends, so there is nothing to
  // instantiate.
  EXPECT_EQ(engine::Resources::Load("ResModel/bad_modelpkg"), nullptr);
  EXPECT_TRUE(bed.log().Contains("\"a\" is followed by the unknown state \"b\""));
}

TEST_F(AnimationTest, ASpriteAnimationShowsTheFramesOfItsPrefixOnRealTime) {
  Write("ResUI/Atlas/_index.json", R"({"entries": {"m_atlaspkg": {"kind": "atlas", "sprites": {
      "m1_0": [8, 8], "m1_1": [8, 8], "m1_2": [8, 8], "m1_3": [8, 8], "m2_0": [8, 8], "x": [1, 1]}}}})");
  Write("ResModel/m_1_modelpkg.json", R"({"name": "m_1", "children": [{"name": "model",
      "components": [{"type": "SpriteAnimation", "atlas": "ResUI/Atlas/m_atlaspkg", "fps": 8}]}]})");
  auto* animation = engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("ResModel/m_1_modelpkg"))
                        ->GetComponentInChildren<engine::SpriteAnimation>();
  ASSERT_NE(animation, nullptr);
  animation->SetNamePrefix("m1_");
  EXPECT_EQ(animation->Frames(), (std::vector<std::string>{"m1_0", "m1_1", "m1_2", "m1_3"}));
  // Game time stands still from here, so the frames below can move on real time alone. At 8 frames
  // a second, 0.25 s is two frames, m1_0 to m1_2; another 0.25 s makes four and wraps to m1_0.
  engine::Time::SetTimeScale(0);
  bed.run(0.25f);
  EXPECT_EQ(animation->CurrentFrame(), "m1_2");
  bed.run(0.25f);
  EXPECT_EQ(animation->CurrentFrame(), "m1_0") << "it loops";
  animation->SetLoop(false);
  animation->ResetToBeginning();
  // 1 s would be eight frames; without the loop it stops on the last of the four and no longer
  // counts as playing.
  bed.run(1.0f);
  EXPECT_EQ(animation->CurrentFrame(), "m1_3");
  EXPECT_FALSE(animation->IsPlaying());
  animation->SetNamePrefix("none_");
  EXPECT_EQ(animation->CurrentFrame(), "");
}

}  // namespace
