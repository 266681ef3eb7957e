/*
 * Checks that log calls reach listeners at once and unchanged, both through a scoped LogCapture
 * and through a callback registered with Subscribe.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, MessagesReachSubscribersVerbatim) {
  LogCapture capture;
  Log::Error("资源加载出错  name=x");
  Log::Warning("careful");
  Log::Info("hello");
  auto messages = capture.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text, "资源加载出错  name=x");
  EXPECT_EQ(messages[0].level, LogLevel::Error);
  EXPECT_EQ(capture.CountAtLevel(LogLevel::Warning), 1);

  int seen = 0;
  int id = Log::Subscribe([&](const engine::LogMessage&) { ++seen; });
  Log::Info("one");
  Log::Unsubscribe(id);
  Log::Info("two");
  // Only "one" is counted, since Unsubscribe takes effect before the next message is logged.
  EXPECT_EQ(seen, 1);
}

TEST(Log, ExceptionCarriesTextAndAStack) {
  LogCapture capture;
  try {
    throw std::runtime_error("bad table");
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  auto messages = capture.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "bad table");
  EXPECT_EQ(messages[0].level, LogLevel::Exception);
  // std::runtime_error holds only its text, so the stack has to come from Log::Exception itself.
  EXPECT_FALSE(messages[0].stack.empty());
}
