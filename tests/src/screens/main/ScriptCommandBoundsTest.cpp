// Script commands that take large numbers: refused with a reason, never wrapped (the sanitizer
// build stops at a signed overflow).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/save/GameClock.h"
#include "screens/heroes/TrialScriptCommands.h"
#include "screens/main/ShopScriptCommands.h"

namespace {

// The clock is moved to both ends of its range, and at each end the last move that fits is tried
// beside the first that doesn't: 10 and 11 below the top, then -5 and -6 from a stamp of 5. The
// lowest stamp is 0, not the int32 minimum.
TEST(ScriptCommandBounds, AClockMoveOutOfTheStampRangeIsRefused) {
  const auto advance = TrialScriptCommands::All().at("advance-clock");
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  GameClock::SetNow(kTop - 10);
  EXPECT_NE(advance({"2147483647"}), "");
  EXPECT_NE(advance({"11"}), "");
  EXPECT_EQ(GameClock::Now(), kTop - 10) << "a refused move leaves the clock";
  EXPECT_EQ(advance({"10"}), "");
  EXPECT_EQ(GameClock::Now(), kTop);
  GameClock::SetNow(5);
  EXPECT_NE(advance({"-6"}), "");
  EXPECT_NE(advance({"-2147483648"}), "");
  EXPECT_EQ(advance({"-5"}), "");
  EXPECT_EQ(GameClock::Now(), 0);
  GameClock::SetNow(std::nullopt);
}

TEST(ScriptCommandBounds, AStagePastAnyMapIsRefusedBeforeTheBattleIsTouched) {
  const auto check = ShopScriptCommands::All().at("event-check-after-stage");
  for (const char* stage : {"2147483647", "1001", "0", "-1"}) {
    // rfind from position 0 can match only at the start, so 0 means the message begins with this
    // text; what follows it is left open.
    EXPECT_EQ(check({stage}).rfind("event-check-after-stage needs a stage from 1 to 1000", 0), 0u) << stage;
  }
}

}  // namespace
