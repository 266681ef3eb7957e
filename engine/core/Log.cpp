/*
 * Sends each message to stderr and to the subscribed handlers, all through one process-wide state
 * created on first use. The named level functions funnel into Write, and the exception ones add a
 * stack text on the way. LogCapture is itself a subscriber that stores what it receives under its
 * own mutex, from construction until destruction.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

// The mutex guards the handlers and nextId; toStderr is atomic and is read without it.
struct LogState {
  std::mutex mutex;
  std::map<int, Log::Handler> handlers;
  int nextId = 1;
  std::atomic<bool> toStderr{true};
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text, std::string_view stack) {
  LogMessage message{level, std::string(text), std::string(stack)};
  LogState& state = State();
  // The handlers are copied under the lock and called after it is released. A handler may
  // therefore log, subscribe or unsubscribe itself without deadlocking on this mutex.
  std::vector<Handler> handlers;
  {
    std::lock_guard lock(state.mutex);
    handlers.reserve(state.handlers.size());
    for (auto& [id, handler] : state.handlers) handlers.push_back(handler);
  }
  if (state.toStderr.load()) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.text.c_str());
    if (!message.stack.empty()) std::fprintf(stderr, "%s\n", message.stack.c_str());
  }
  for (auto& handler : handlers) handler(message);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(const std::exception& error) { Exception(std::string_view(error.what())); }
void Log::Exception(std::string_view text) { Write(LogLevel::Exception, text, StackText()); }

int Log::Subscribe(Handler handler) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Ids only rise and the map is sorted by id, so handlers run in the order they subscribed.
  int id = state.nextId++;
  state.handlers.emplace(id, std::move(handler));
  return id;
}

void Log::Unsubscribe(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.handlers.erase(id);
}

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }
bool Log::StderrEnabled() { return State().toStderr.load(); }

std::string Log::StackText() {
  void* frames[32];
  int count = backtrace(frames, 32);
  std::string text;
  char** symbols = backtrace_symbols(frames, count);
  // backtrace_symbols allocates the array and its strings as one block, so the single free below
  // releases everything. On failure the text is simply empty.
  if (symbols == nullptr) return text;
  // Frame 0 is this function.
  for (int i = 1; i < count; ++i) {
    text += "  at ";
    text += symbols[i];
    text += '\n';
  }
  std::free(symbols);
  return text;
}

LogCapture::LogCapture() {
  // The handler holds `this`, which is why a capture cannot be copied and unsubscribes in its
  // destructor.
  id_ = Log::Subscribe([this](const LogMessage& message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(message);
  });
}

LogCapture::~LogCapture() { Log::Unsubscribe(id_); }

std::vector<LogMessage> LogCapture::Messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts messages, not occurrences: a message that contains the text twice adds one.
int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (auto& m : messages_) {
    if (m.text.find(text) != std::string::npos) ++count;
  }
  return count;
}

int LogCapture::CountAtLevel(LogLevel level) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (auto& m : messages_) {
    if (m.level == level) ++count;
  }
  return count;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

}  // namespace engine
