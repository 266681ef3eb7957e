// Which behaviours the frame's passes visit: only those whose type overrides the pass's function,
// once started; and the start pass holds only behaviours that can start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestBed.h"

using engine::Behaviour;
using engine::GameObject;
using engine::testing::Recorder;
using engine::testing::TestBed;
using Journal = std::vector<std::string>;

namespace {

class Plain : public Behaviour {};

class FixedOnly : public Behaviour {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
};

// Overrides privately: the engine cannot name the override, and still calls it.
class PrivateUpdate : public Behaviour {
 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};

// Inherits its Update from a class between it and Behaviour.
class Base : public Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
class Derived : public Base {
 protected:
  void LateUpdate() override {}
};

// Made by hand, outside any registration: the engine does not know its type's passes.
class Unknown : public Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

}  // namespace

TEST(FramePasses, TheTypeDecidesWhichPassesVisitABehaviour) {
  struct Case {
    uint8_t passes;
    uint8_t expected;
  };
  const Case cases[] = {
      {Behaviour::PassesOf<Plain>(), 0},
      {Behaviour::PassesOf<FixedOnly>(), Behaviour::kFixedUpdatePass},
      {Behaviour::PassesOf<PrivateUpdate>(), Behaviour::kUpdatePass},
      {Behaviour::PassesOf<Base>(), Behaviour::kUpdatePass},
      {Behaviour::PassesOf<Derived>(), Behaviour::kUpdatePass | Behaviour::kLateUpdatePass},
      {Behaviour::PassesOf<Recorder>(), Behaviour::kUpdatePass | Behaviour::kLateUpdatePass},
  };
  for (const Case& c : cases) EXPECT_EQ(c.passes, c.expected);
}

TEST(FramePasses, OnlyStartedOverridersAreListedAndTheyAreCalled) {
  TestBed bed;
  engine::Engine& engine = bed.engine();
  GameObject* object = GameObject::Create("a");
  object->AddComponent<Plain>();
  auto* fixed = object->AddComponent<FixedOnly>();
  auto* hidden = object->AddComponent<PrivateUpdate>();
  auto* derived = object->AddComponent<Derived>();
  // Made by hand and never registered: in every pass.
  auto* unknown = static_cast<Unknown*>(GameObject::Create("b")->AddComponent(std::make_shared<Unknown>()));
  EXPECT_EQ(engine.PassListSize(Behaviour::kUpdatePass), 0u);  // none has started yet
  bed.step();
  EXPECT_EQ(engine.PassListSize(Behaviour::kFixedUpdatePass), 2u);
  EXPECT_EQ(engine.PassListSize(Behaviour::kUpdatePass), 3u);
  EXPECT_EQ(engine.PassListSize(Behaviour::kLateUpdatePass), 2u);
  bed.step();
  EXPECT_GT(fixed->steps, 0);
  EXPECT_EQ(hidden->updates, 2);
  EXPECT_EQ(derived->updates, 2);
  EXPECT_EQ(unknown->updates, 2);

  // A copy takes its original's passes; what is destroyed leaves them at the end of the frame.
  GameObject* copy = GameObject::Instantiate(*object);
  auto* copied = copy->GetComponent<Derived>();
  const int copiedCount = copied->updates;  // the field is copied with the rest
  bed.step();
  EXPECT_EQ(engine.PassListSize(Behaviour::kUpdatePass), 5u);
  EXPECT_EQ(engine.PassListSize(Behaviour::kFixedUpdatePass), 3u);
  EXPECT_EQ(copied->updates, copiedCount + 1);
  engine::Destroy(copy);
  bed.step();
  EXPECT_EQ(engine.PassListSize(Behaviour::kUpdatePass), 3u);
  EXPECT_EQ(engine.PassListSize(Behaviour::kLateUpdatePass), 2u);
  EXPECT_EQ(derived->updates, 4);
}

TEST(FramePasses, BehavioursThatCannotStartWaitOutsideTheStartList) {
  Journal journal;
  TestBed bed;
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>(&journal, "h");
  GameObject* shown = GameObject::Create("shown");
  auto* disabled = shown->AddComponent<Recorder>(&journal, "d");
  disabled->SetEnabled(false);
  journal.clear();
  bed.step();
  bed.step();
  EXPECT_EQ(bed.engine().StartListSize(), 0u);
  EXPECT_EQ(journal, (Journal{}));

  // Enabled again, each starts on the next frame, in creation order.
  journal.clear();
  disabled->SetEnabled(true);
  hidden->SetActive(true);
  EXPECT_EQ(bed.engine().StartListSize(), 2u);
  bed.step();
  EXPECT_EQ(journal, (Journal{"d.OnEnable", "h.Awake", "h.OnEnable", "h.Start", "d.Start", "h.Update",
                              "d.Update", "h.LateUpdate", "d.LateUpdate"}));
  EXPECT_EQ(bed.engine().StartListSize(), 0u);
}

namespace {

// Enables another behaviour from its Start.
class Enabler : public Behaviour {
 public:
  Behaviour* target = nullptr;

 protected:
  void Start() override {
    if (target != nullptr) target->SetEnabled(true);
  }
};

}  // namespace

TEST(FramePasses, ABehaviourEnabledDuringTheStartPassStartsAsIfItHadWaitedInTheList) {
  Journal journal;
  TestBed bed;
  GameObject* object = GameObject::Create("a");
  auto* older = object->AddComponent<Recorder>(&journal, "older");
  older->SetEnabled(false);
  auto* enabler = object->AddComponent<Enabler>();
  auto* newer = object->AddComponent<Recorder>(&journal, "newer");
  newer->SetEnabled(false);
  auto* second = GameObject::Create("b")->AddComponent<Enabler>();
  enabler->target = newer;  // made after the enabler: starts in the same pass
  second->target = older;   // made before the second enabler: starts next frame
  journal.clear();
  bed.step();
  EXPECT_EQ(journal, (Journal{"newer.OnEnable", "newer.Start", "older.OnEnable", "newer.Update",
                              "newer.LateUpdate"}));
  journal.clear();
  bed.step();
  EXPECT_EQ(journal, (Journal{"older.Start", "older.Update", "newer.Update", "older.LateUpdate",
                              "newer.LateUpdate"}));
}
