#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestBed.h"

using engine::Delegate;
using engine::GameObject;
using engine::testing::TestBed;

namespace {

class Listener : public engine::Behaviour {
 public:
  int calls = 0;
  int OnValue(int v) {
    calls += v;
    return v * 2;
  }
  int OnOther(int v) { return v; }
};

struct Manager {
  int hits = 0;
  void Tick(float) { ++hits; }
};

int Twice(int v) { return v * 2; }

}  // namespace

TEST(Delegate, SeparatelyMadeDelegatesForOneTargetAndMethodAreEqual) {
  TestBed bed;
  auto* a = GameObject::Create("a")->AddComponent<Listener>();
  auto* b = GameObject::Create("b")->AddComponent<Listener>();
  Delegate<int(int)> first(a, &Listener::OnValue);
  Delegate<int(int)> second(a, &Listener::OnValue);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.Hash(), second.Hash());
  EXPECT_FALSE(first == Delegate<int(int)>(a, &Listener::OnOther));
  EXPECT_FALSE(first == Delegate<int(int)>(b, &Listener::OnValue));
  EXPECT_EQ(Delegate<int(int)>(&Twice), Delegate<int(int)>(&Twice));
  int token = 0;
  EXPECT_EQ(Delegate<int(int)>::Keyed(&token, "k", [](int v) { return v; }),
            Delegate<int(int)>::Keyed(&token, "k", [](int v) { return v + 1; }));
  std::unordered_set<Delegate<int(int)>> set{first, second};
  EXPECT_EQ(set.size(), 1u);
  EXPECT_EQ(first(3), 6);
  EXPECT_EQ(a->calls, 3);
}

TEST(Delegate, DestroyedTargetReadsAsGoneAndIsSkipped) {
  TestBed bed;
  GameObject* object = GameObject::Create("a");
  auto* listener = object->AddComponent<Listener>();
  Delegate<int(int)> d(listener, &Listener::OnValue);
  EXPECT_TRUE(d.IsAlive());
  engine::Destroy(object);
  EXPECT_TRUE(d.IsAlive());  // doomed, not yet gone
  bed.step();
  EXPECT_FALSE(d.IsAlive());
  EXPECT_EQ(d(5), 0);  // does nothing, returns a default
}

TEST(Delegate, PlainTargetsAndEmptyDelegates) {
  Manager manager;
  Delegate<void(float)> tick(&manager, &Manager::Tick);
  tick(0.1f);
  EXPECT_EQ(manager.hits, 1);
  Delegate<void(float)> empty;
  EXPECT_FALSE(empty.IsAlive());
  empty(1.0f);  // harmless
}
