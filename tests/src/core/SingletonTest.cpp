/*
 * Checks that Singleton hands out one instance per type and refuses direct construction.
 * Instance() makes the object on the first read and keeps it, while a construction that does not
 * come from there ends in a logic_error. Instances and the static members of the test types
 * outlive a test, so each test first calls ResetSingletonsForTesting and then sets the counter or
 * flag it checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Singleton.h"

namespace {

struct Counter : Singleton<Counter> {
  static inline int constructions = 0;
  // Runs after the base constructor, so a construction that the base refuses is not counted.
  Counter() { ++constructions; }
  int value = 0;
};

struct NeverRead : Singleton<NeverRead> {
  static inline int constructions = 0;
  NeverRead() { ++constructions; }
};

struct FailsOnce : Singleton<FailsOnce> {
  static inline bool fail = true;
  FailsOnce() {
    if (fail) throw std::runtime_error("no resources yet");
  }
};

// The error text a second construction carries.
std::string SecondConstructionError(auto make) {
  // A logic_error is turned into text, other exceptions pass through, and an empty answer means
  // that the construction succeeded.
  try {
    make();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(Singleton, EveryReadGivesTheOneInstanceMadeByTheHolder) {
  ResetSingletonsForTesting();
  Counter::constructions = 0;
  Counter& first = Counter::Instance();
  first.value = 7;
  EXPECT_EQ(&Counter::Instance(), &first);
  EXPECT_EQ(Counter::Instance().value, 7);
  EXPECT_EQ(Counter::constructions, 1);
}

TEST(Singleton, ConstructingAfterTheFirstReadFailsAndKeepsTheInstance) {
  ResetSingletonsForTesting();
  Counter& held = Counter::Instance();
  held.value = 3;
  const std::string error = SecondConstructionError([] { Counter extra; });
  EXPECT_EQ(error,
            "You have tried to create a new singleton class where you should have instanced it. "
            "Replace your \"new class()\" with \"class.Instance\"");
  EXPECT_EQ(&Counter::Instance(), &held);
  EXPECT_EQ(Counter::Instance().value, 3);
}

TEST(Singleton, ConstructingBeforeAnyReadFailsAndLeavesAHolderMadeInstance) {
  ResetSingletonsForTesting();
  NeverRead::constructions = 0;
  // The new expression throws, so delete is not reached; the language itself frees the memory.
  const std::string error = SecondConstructionError([] { auto* extra = new NeverRead(); delete extra; });
  // A result of 0 means that the text begins with this phrase.
  EXPECT_EQ(error.rfind("You have tried to create a new singleton class", 0), 0u);
  // The check made the real instance first; the direct construction got no object.
  EXPECT_EQ(NeverRead::constructions, 1);
  NeverRead& instance = NeverRead::Instance();
  EXPECT_EQ(&NeverRead::Instance(), &instance);
  EXPECT_EQ(NeverRead::constructions, 1);
}

TEST(Singleton, AConstructorErrorReachesTheReaderAndTheNextReadTriesAgain) {
  ResetSingletonsForTesting();
  FailsOnce::fail = true;
  // The failed attempt leaves no instance behind, so the next read runs the constructor again.
  EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
  FailsOnce::fail = false;
  FailsOnce& made = FailsOnce::Instance();
  EXPECT_EQ(&FailsOnce::Instance(), &made);
}

TEST(Singleton, ResetForTestingGivesAFreshInstance) {
  ResetSingletonsForTesting();
  Counter::Instance().value = 9;
  ResetSingletonsForTesting();
  EXPECT_EQ(Counter::Instance().value, 0);
}
