#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestBed.h"

using engine::GameObject;
using engine::testing::Recorder;
using engine::testing::TestBed;
using Journal = std::vector<std::string>;

namespace {

// Runs an action from inside its own Update once.
class Trigger : public engine::Behaviour {
 public:
  std::function<void()> action;
  int fired = 0;

 protected:
  void Update() override {
    if (action && fired++ == 0) action();
  }
};

}  // namespace

TEST(Lifecycle, AwakeAndEnableAtOnceStartNextFrameThenUpdate) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  GameObject* object = GameObject::Create("a");
  object->AddComponent<Recorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  bed.step();
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsAndUpdatesNextFrame) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  GameObject* object = GameObject::Create("a");
  auto* trigger = object->AddComponent<Trigger>();
  trigger->action = [&] { object->AddComponent<Recorder>(&journal, "late"); };
  bed.step();
  EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
  journal.clear();
  bed.step();
  EXPECT_EQ(journal, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, DestroyRunsAtEndOfFrameChildrenFirst) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  GameObject* parent = GameObject::Create("parent");
  parent->AddComponent<Recorder>(&journal, "parent");
  GameObject* child = GameObject::Create("child", parent->GetTransform());
  child->AddComponent<Recorder>(&journal, "child");
  bed.step();
  journal.clear();

  auto* trigger = GameObject::Create("killer")->AddComponent<Trigger>();
  engine::Ref<GameObject> parentRef(parent);
  engine::Ref<GameObject> childRef(child);
  bool findableDuringFrame = false;
  bool handleLiveDuringFrame = false;
  trigger->action = [&] {
    engine::Destroy(parent);
    findableDuringFrame = GameObject::Find("parent/child") != nullptr;
    handleLiveDuringFrame = static_cast<bool>(parentRef);
  };
  bed.step(2);  // the trigger starts in the first frame and fires in it
  EXPECT_TRUE(findableDuringFrame);
  EXPECT_TRUE(handleLiveDuringFrame);
  // The doomed objects still updated in their last frame, then went children first.
  Journal expectedTail{"child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"};
  ASSERT_GE(journal.size(), expectedTail.size());
  EXPECT_EQ(Journal(journal.end() - 4, journal.end()), expectedTail);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(bed.find("parent"), nullptr);
}

TEST(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  GameObject* object = GameObject::Create("a");
  object->SetActive(false);
  auto* recorder = object->AddComponent<Recorder>(&journal, "a");
  bed.step(2);
  EXPECT_TRUE(journal.empty());
  object->SetActive(true);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  bed.step();
  EXPECT_EQ(recorder->updates, 1);
  object->SetActive(false);
  EXPECT_EQ(journal.back(), "a.OnDisable");
  bed.step();
  EXPECT_EQ(recorder->updates, 1);
}

TEST(Lifecycle, DisabledBehaviourWakesButDoesNotStartUntilEnabled) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  GameObject* object = GameObject::Create("a");
  auto* recorder = object->AddComponent<Recorder>(&journal, "a");
  recorder->SetEnabled(false);
  bed.step(2);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  recorder->SetEnabled(true);
  bed.step();
  EXPECT_EQ(recorder->updates, 1);
}

TEST(Lifecycle, DestroyedComponentLeavesItsObject) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  GameObject* object = GameObject::Create("a");
  auto* recorder = object->AddComponent<Recorder>(&journal, "a");
  engine::Ref<Recorder> ref(recorder);
  bed.step();
  engine::Destroy(recorder);
  EXPECT_TRUE(ref);
  bed.step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal.back(), "a.OnDestroy");
}

TEST(Lifecycle, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  auto* trigger = GameObject::Create("bad")->AddComponent<Trigger>();
  trigger->action = [] { throw std::runtime_error("boom in update"); };
  auto* recorder = GameObject::Create("good")->AddComponent<Recorder>(&journal, "good");
  bed.step();
  EXPECT_EQ(recorder->updates, 1);
  EXPECT_TRUE(bed.log().Contains("boom in update"));
  EXPECT_EQ(bed.engine().EscapedErrorCount(), 1);
}

namespace {
// Notes which engine is current when its object is torn down.
class TeardownWitness : public engine::Behaviour {
 public:
  engine::Engine** seen = nullptr;

 protected:
  void OnDestroy() override { *seen = engine::Engine::Current(); }
};
}  // namespace

TEST(Lifecycle, AnEngineEndedOutOfOrderTearsDownAsTheCurrentOneAndLeavesNoDanglingCurrent) {
  engine::Engine* const before = engine::Engine::Current();
  engine::Engine* seen = nullptr;
  {
    TestBed first;
    engine::Engine* firstEngine = &first.engine();
    GameObject::Create("kept")->AddComponent<TeardownWitness>()->seen = &seen;
    auto second = std::make_unique<TestBed>();
    EXPECT_EQ(engine::Engine::Current(), &second->engine());
    first.reopen();  // ends the first engine while the second is current
    EXPECT_EQ(seen, firstEngine) << "its objects are torn down on their own engine";
    EXPECT_EQ(engine::Engine::Current(), &first.engine());
    second.reset();  // ends the engine the reopened one was made over
    EXPECT_EQ(engine::Engine::Current(), &first.engine());
    GameObject::Create("later");
    EXPECT_NE(first.find("later"), nullptr);
  }
  EXPECT_EQ(engine::Engine::Current(), before) << "no ended engine is left current";
}

namespace {
// Puts its object straight back into the active hierarchy when it is deactivated.
class Stubborn : public engine::Behaviour {
 protected:
  void OnDisable() override { GetGameObject()->SetActive(true); }
};
}  // namespace

TEST(Lifecycle, AnObjectReactivatedFromOnDisableLeavesItsOtherBehavioursEnabled) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  GameObject* object = GameObject::Create("a");
  object->AddComponent<Stubborn>();
  object->AddComponent<Recorder>(&journal, "a");
  GameObject::Create("child", object->GetTransform())->AddComponent<Recorder>(&journal, "child");
  bed.step();
  journal.clear();
  object->SetActive(false);
  EXPECT_TRUE(object->ActiveInHierarchy());
  // Nothing told the others they were disabled, as they never left the active hierarchy.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDisable"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.OnDisable"), 0);
  // And they pair their callbacks as usual from here.
  journal.clear();
  object->GetComponent<Stubborn>()->SetEnabled(false);
  object->SetActive(false);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "child.OnDisable"}));
}

namespace {
// Leaves something behind under its own object as it goes, as a death effect might.
class Spawner : public engine::Behaviour {
 public:
  Journal* journal = nullptr;

 protected:
  void OnDestroy() override {
    GameObject::Create("effect", GetTransform())->AddComponent<Recorder>(journal, "effect");
  }
};
}  // namespace

TEST(Lifecycle, WhatATeardownCallbackAddsToTheGoingObjectGoesWithItsCallbacks) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  GameObject* object = GameObject::Create("enemy");
  object->AddComponent<Spawner>()->journal = &journal;
  bed.step();
  engine::Destroy(object);
  bed.step();
  EXPECT_EQ(bed.find("enemy"), nullptr);
  EXPECT_EQ(journal, (Journal{"effect.Awake", "effect.OnEnable", "effect.OnDisable", "effect.OnDestroy"}));
}
