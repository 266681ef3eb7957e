/*
 * Records analytics calls in memory so that they can be read back later. Setters and getters share
 * one mutex, and the getters return copies, so a caller can walk a list while other threads go on
 * adding to it. Charges and levels accumulate, while the user and the start details keep just the
 * latest value. GetAnalytics makes a recorder on first use unless SetAnalytics supplied an
 * instance.
 */
#include "sdk/Analytics.h"

#include "engine/core/Log.h"
#include "sdk/CurrentInstance.h"

namespace sdk {

void RecordingAnalytics::SetLogEnabled(bool on) {
  std::lock_guard lock(mutex_);
  logEnabled_ = on;
}

// A repeated start overwrites the three texts and raises the count, but leaves the recorded
// charges and levels in place.
void RecordingAnalytics::Start(const std::string& appId, const std::string& channel, const std::string& version) {
  {
    std::lock_guard lock(mutex_);
    ++starts_;
    appId_ = appId;
    channel_ = channel;
    version_ = version;
  }
  // Logging happens after the lock's block ends, so a slow log does not hold up other threads'
  // calls.
  engine::Log::Info("Analytics: started, version " + version);
}

void RecordingAnalytics::SetUser(const std::string& userId) {
  std::lock_guard lock(mutex_);
  user_ = userId;
}

void RecordingAnalytics::ChargeSuccess(const Charge& charge) {
  {
    std::lock_guard lock(mutex_);
    charges_.push_back(charge);
  }
  engine::Log::Info("Analytics: charge success " + std::to_string(charge.amount) + " " + charge.currency);
}

void RecordingAnalytics::SetLevel(int level) {
  std::lock_guard lock(mutex_);
  levels_.push_back(level);
}

int RecordingAnalytics::StartCalls() const {
  std::lock_guard lock(mutex_);
  return starts_;
}
std::string RecordingAnalytics::AppId() const {
  std::lock_guard lock(mutex_);
  return appId_;
}
std::string RecordingAnalytics::Channel() const {
  std::lock_guard lock(mutex_);
  return channel_;
}
std::string RecordingAnalytics::Version() const {
  std::lock_guard lock(mutex_);
  return version_;
}
std::string RecordingAnalytics::User() const {
  std::lock_guard lock(mutex_);
  return user_;
}
std::vector<Analytics::Charge> RecordingAnalytics::Charges() const {
  std::lock_guard lock(mutex_);
  return charges_;
}
std::vector<int> RecordingAnalytics::Levels() const {
  std::lock_guard lock(mutex_);
  return levels_;
}
bool RecordingAnalytics::LogEnabled() const {
  std::lock_guard lock(mutex_);
  return logEnabled_;
}

namespace {
CurrentInstance<Analytics>& TheCurrent() {
  static CurrentInstance<Analytics> current;
  return current;
}
}  // namespace

// The reference does not keep the instance alive: do not hold it across a SetAnalytics call.
Analytics& GetAnalytics() {
  return TheCurrent().Get([]() -> std::shared_ptr<Analytics> { return std::make_shared<RecordingAnalytics>(); });
}

void SetAnalytics(std::shared_ptr<Analytics> value) { TheCurrent().Set(std::move(value)); }

}  // namespace sdk
