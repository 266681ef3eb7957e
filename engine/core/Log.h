#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
  LogLevel level = LogLevel::Info;
  std::string text;
  std::string stack;  // best-effort stack text; empty for plain messages
};

// The engine's log. Texts are written exactly as given; a message goes to every subscriber and,
// unless turned off, to stderr. Safe to call from any thread; subscribers run on the caller's.
class Log {
 public:
  using Handler = std::function<void(const LogMessage&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  // Logs an error that escaped a callback: its text plus a best-effort stack text.
  static void Exception(const std::exception& error);
  static void Exception(std::string_view text);
  static void Write(LogLevel level, std::string_view text, std::string_view stack = {});

  static int Subscribe(Handler handler);
  static void Unsubscribe(int id);

  static void SetStderrEnabled(bool enabled);
  static bool StderrEnabled();

  // A best-effort text of the current call stack.
  static std::string StackText();
  static const char* LevelName(LogLevel level);
};

// Collects every message while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogMessage> Messages() const;
  bool Contains(std::string_view text) const;       // any message containing text
  int Count(std::string_view text) const;           // messages containing text
  int CountAtLevel(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogMessage> messages_;
  int id_ = 0;
};

}  // namespace engine
