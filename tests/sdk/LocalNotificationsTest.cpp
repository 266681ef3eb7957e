/*
 * Schedules notifications and checks the recorded list: an id scheduled again replaces its entry,
 * and cancelling empties the list.
 */
#include "sdk/LocalNotifications.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalNotifications, RecordsReplacesByIdAndCancels) {
  // The list is shared static state, so earlier entries would spoil the count.
  sdk::LocalNotifications::CancelAll();
  sdk::NotificationContent content;
  content.title = "t";
  sdk::LocalNotifications::Schedule(1, content, 1000, -1);
  content.title = "u";
  sdk::LocalNotifications::Schedule(2, content, 2000, 600000);
  content.title = "v";
  // Id 1 again: still two entries, the first now v at 3000.
  sdk::LocalNotifications::Schedule(1, content, 3000, -1);
  auto scheduled = sdk::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].id, 1);
  EXPECT_EQ(scheduled[0].content.title, "v");
  EXPECT_EQ(scheduled[0].delayMs, 3000);
  EXPECT_EQ(scheduled[1].repeatMs, 600000);
  sdk::LocalNotifications::CancelAll();
  EXPECT_TRUE(sdk::LocalNotifications::Scheduled().empty());
}

}  // namespace
