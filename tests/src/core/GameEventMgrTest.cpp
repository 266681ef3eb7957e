/*
 * Tests the event bus, which keeps an ordered list of handlers per event id, and then the
 * EventBase list on its own. Screen objects subscribe and write their names to one shared list
 * when called, so a test reads the order of calls from it. Several tests change the subscriptions
 * while a raise is running: the pass walks the live list by position, so removals shift the
 * handlers behind them and additions join the same pass. The last test ties handlers to the life
 * of a game object.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/GameEventMgr.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kGold = 1100;

// Screens with currency handlers, recording the order of calls.
struct Screen {
  std::string name;
  // Not owned: points at the fixture's list, so the calls of its three screens land in one common
  // order.
  std::vector<std::string>* calls;
  std::function<void()> during;  // runs inside the handler
  void UpdateMoney(const std::any&) {
    // Recorded before during runs, so a handler that then throws or unsubscribes itself still
    // shows up as called.
    calls->push_back(name);
    if (during) during();
  }
  void Other(const std::any&) { calls->push_back(name + ".other"); }
  // Builds a new handler on each call. It equals earlier ones for the same object and method,
  // which is why a fresh one can unsubscribe them.
  HandlerEvent Handler() { return HandlerEvent(this, &Screen::UpdateMoney); }
};

class GameEventMgrTest : public CoreFixture {
 protected:
  // Fetched after the CoreFixture constructor has reset the singletons, since a base class is
  // constructed before the members of the derived one.
  GameEventMgr& bus = GameEventMgr::Instance();
  std::vector<std::string> calls;
  Screen a{"A", &calls, {}};
  Screen b{"B", &calls, {}};
  Screen c{"C", &calls, {}};
};

}  // namespace

TEST_F(GameEventMgrTest, HandlersRunInSubscriptionOrderOnceEach) {
  bus.RegisterEvent(kGold, b.Handler());
  bus.RegisterEvent(kGold, a.Handler());
  bus.RegisterEvent(kGold, HandlerEvent(&b, &Screen::UpdateMoney));  // made anew: the same handler
  bus.RegisterEvent(kGold, HandlerEvent(&a, &Screen::Other));
  bus.RegisterEvent(kGold, HandlerEvent());  // nothing: not added
  bus.ExecuteEvent(kGold);
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "A", "A.other"}));
  // Five registrations leave three handlers: the repeated B and the empty one do not count.
  EXPECT_EQ(bus.GetEvent(kGold)->Count(), 3);
}

TEST_F(GameEventMgrTest, HandlersReceiveTheParameter) {
  int seen = 0;
  int owner = 0;
  // A lambda cannot be compared with another, so Keyed takes the handler's identity from an owner
  // pointer and a string key.
  bus.RegisterEvent(1001, HandlerEvent::Keyed(&owner, "card", [&seen](const std::any& param) {
    seen = std::any_cast<int>(param);
  }));
  bus.ExecuteEvent(1001, 100000);
  EXPECT_EQ(seen, 100000);
}

TEST_F(GameEventMgrTest, UnsubscribingTheLastHandlerRemovesTheEntry) {
  bus.RegisterEvent(kGold, a.Handler());
  bus.UnRegisterEvent(kGold, a.Handler());
  EXPECT_EQ(bus.GetEvent(kGold), nullptr);
  bus.ExecuteEvent(kGold);
  EXPECT_TRUE(calls.empty());
  // An id without an entry, or nothing, changes nothing.
  bus.RegisterEvent(kGold, b.Handler());
  bus.UnRegisterEvent(999, b.Handler());
  bus.UnRegisterEvent(kGold, HandlerEvent());
  // C was never subscribed here, so B's entry has to survive.
  bus.UnRegisterEvent(kGold, c.Handler());
  ASSERT_NE(bus.GetEvent(kGold), nullptr);
  EXPECT_EQ(bus.GetEvent(kGold)->Count(), 1);
  bus.ExecuteEvent(12345);  // no subscribers: not an error
}

// A at position 0 removes itself, B and C move to 0 and 1, and the pass goes on at 1, which is now
// C. The second raise starts at 0 again and finds B, then C.
TEST_F(GameEventMgrTest, AHandlerThatUnsubscribesItselfMakesTheNextOneWaitForTheNextRaise) {
  a.during = [this] { bus.UnRegisterEvent(kGold, a.Handler()); };
  bus.RegisterEvent(kGold, a.Handler());
  bus.RegisterEvent(kGold, b.Handler());
  bus.RegisterEvent(kGold, c.Handler());
  bus.ExecuteEvent(kGold);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));  // B moved into A's place
  calls.clear();
  bus.ExecuteEvent(kGold);
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "C"}));
}

// The end of the list is checked anew as the pass advances, so C, appended while A runs, is
// reached after B.
TEST_F(GameEventMgrTest, AHandlerSubscribedDuringThePassRunsInTheSamePass) {
  a.during = [this] { bus.RegisterEvent(kGold, c.Handler()); };
  bus.RegisterEvent(kGold, a.Handler());
  bus.RegisterEvent(kGold, b.Handler());
  bus.ExecuteEvent(kGold);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(GameEventMgrTest, AHandlerErrorEndsThePassAndReachesTheRaiser) {
  a.during = [] { throw std::runtime_error("label gone"); };
  bus.RegisterEvent(kGold, a.Handler());
  bus.RegisterEvent(kGold, b.Handler());
  EXPECT_THROW(bus.ExecuteEvent(kGold), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(GameEventMgrTest, EmptyingTheBusDuringAPassIsSafe) {
  // The entry loses its last handler, and the bus is cleared, while the pass over that entry is
  // still running. The pass must then end after A without reaching B.
  a.during = [this] {
    bus.UnRegisterEvent(kGold, a.Handler());
    bus.UnRegisterEvent(kGold, b.Handler());
    bus.CleanAllEvent();
  };
  bus.RegisterEvent(kGold, a.Handler());
  bus.RegisterEvent(kGold, b.Handler());
  bus.ExecuteEvent(kGold);
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
  EXPECT_EQ(bus.GetEvent(kGold), nullptr);
}

TEST(EventBase, DelEventCountsWhatIsLeft) {
  EventBase list;
  int owner = 0;
  auto h1 = HandlerEvent::Keyed(&owner, "1", [](const std::any&) {});
  auto h2 = HandlerEvent::Keyed(&owner, "2", [](const std::any&) {});
  EXPECT_EQ(list.DelEvent(h1), 0);  // never made
  list.Execute({});                // nothing to run
  list.AddEvent(h1);
  list.AddEvent(h2);
  // An empty handler gives 0 although two handlers are held, so a result of 0 alone does not prove
  // that the list is empty.
  EXPECT_EQ(list.DelEvent(HandlerEvent()), 0);
  EXPECT_EQ(list.DelEvent(h1), 1);
  // Deleting a handler that is no longer listed removes nothing and returns the count still held.
  EXPECT_EQ(list.DelEvent(h1), 1);
  EXPECT_EQ(list.DelEvent(h2), 0);
}

TEST_F(GameEventMgrTest, AHandlerWhoseLifeEndedIsNotCalledAndAnEqualOneSubscribesAgain) {
  engine::GameObject* first = engine::GameObject::Create("first screen");
  bus.RegisterEvent(kGold, a.Handler().BoundTo(first));
  bus.RegisterEvent(kGold, b.Handler());
  engine::Destroy(first);  // the life ends with the destroy request
  // The ended handler stood ahead of B, yet B runs in this raise: dropping it does not skip the
  // next one, unlike a handler that unsubscribes itself during the pass.
  bus.ExecuteEvent(kGold);
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
  EXPECT_EQ(bus.GetEvent(kGold)->Count(), 1);  // dropped at the raise

  engine::GameObject* second = engine::GameObject::Create("second screen");
  // B is now first in the list, so A joins behind it and is called second.
  bus.RegisterEvent(kGold, a.Handler().BoundTo(second));  // the same handler, a new life
  bus.ExecuteEvent(kGold);
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "B", "A"}));

  bus.UnRegisterEvent(kGold, b.Handler());
  engine::Destroy(second);
  bus.ExecuteEvent(kGold);
  EXPECT_EQ(bus.GetEvent(kGold), nullptr);  // no live handler left: the entry goes
}
