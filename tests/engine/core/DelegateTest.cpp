/*
 * Pins down when two delegates count as equal and when a delegate stops calling. Equality and hash
 * come from the target and method, or from a token and key, so a delegate made anew can stand for
 * an earlier one. Liveness follows the target object or a separately bound life, and calling a
 * dead or empty delegate does nothing.
 */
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
  // Adds to calls and returns something else, so a test can tell from either that the call went
  // through.
  int OnValue(int v) {
    calls += v;
    return v * 2;
  }
  // Same signature as OnValue, so a delegate to it differs by the method alone.
  int OnOther(int v) { return v; }
};

// Not an engine object, so a delegate to it has no life to watch unless one is bound.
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
  // The two lambdas differ in type and result; token and key alone decide equality.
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
  // Destroy only marks the object; the end of the frame releases it, and the delegate goes dead
  // with it.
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

namespace {

// A plain object whose callbacks share the life of whichever object it serves now.
struct Servant : engine::LifeBound {
  engine::Ref<GameObject> serving;
  int hits = 0;
  const engine::Object* LifeObject() const override { return serving.Get(); }
  void Tick(float) { ++hits; }
};

}  // namespace

TEST(Delegate, ABoundLifeEndsWithTheDestroyRequestAndTakesNoPartInEquality) {
  TestBed bed;
  Manager manager;
  GameObject* screen = GameObject::Create("screen");
  Delegate<void(float)> plain(&manager, &Manager::Tick);
  // BoundTo returns a new delegate and leaves plain as it was, which the later checks on plain
  // rely on.
  Delegate<void(float)> bound = plain.BoundTo(screen);
  EXPECT_TRUE(bound.IsAlive());
  EXPECT_EQ(bound, plain);
  EXPECT_EQ(bound.Hash(), plain.Hash());
  engine::Destroy(screen);
  EXPECT_FALSE(bound.IsAlive());  // doomed is enough
  bound(1.0f);
  // The manager still exists, so it is the ended life alone that held the call back.
  EXPECT_EQ(manager.hits, 0);
  EXPECT_TRUE(bound.Unbound().IsAlive());
  EXPECT_FALSE(plain.BoundTo(nullptr).IsAlive());  // no life: born gone
}

TEST(Delegate, ALifeBoundTargetBindsToTheLifeItServesWhenTheDelegateIsMade) {
  TestBed bed;
  Servant servant;
  // The servant serves nothing yet, so this delegate is dead for good; giving the servant an
  // object later does not revive it.
  Delegate<void(float)> idle(&servant, &Servant::Tick);
  EXPECT_FALSE(idle.IsAlive());
  GameObject* first = GameObject::Create("first");
  servant.serving = first;
  Delegate<void(float)> during(&servant, &Servant::Tick);
  during(0);
  EXPECT_EQ(servant.hits, 1);
  engine::Destroy(first);
  bed.step();
  servant.serving = GameObject::Create("second");
  during(0);  // still bound to the first
  // Made now, so it is bound to the second object. It alone raises hits from 1 to 2, as the call
  // before it is skipped.
  Delegate<void(float)>(&servant, &Servant::Tick)(0);
  EXPECT_EQ(servant.hits, 2);
  auto keyed = Delegate<void(float)>::Keyed(&servant, "tick", [&servant](float) { ++servant.hits; });
  engine::Destroy(servant.serving.Get());
  keyed(0);  // a keyed callable of the servant is bound the same way
  EXPECT_EQ(servant.hits, 2);
}

#ifndef NDEBUG
TEST(DelegateDeathTest, AHandleMadeFromAnObjectNoSceneOwnsStopsADebugBuild) {
  // This style runs the test program afresh for the child process instead of only forking, which
  // matters if other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The object lives on the stack and was never handed to a scene. The number in the message
  // varies, hence the pattern.
  EXPECT_DEATH(
      {
        GameObject loose("loose");
        engine::Ref<GameObject> handle(&loose);
      },
      "Ref made from object [0-9]+, which no scene owns");
  EXPECT_DEATH(
      {
        Listener loose;
        Delegate<int(int)> d(&loose, &Listener::OnValue);
      },
      "Delegate made from object [0-9]+, which no scene owns");
}
#endif
