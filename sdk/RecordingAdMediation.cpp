/*
 * Calls are logged as text and listeners are stored, both under one mutex; the test then fires the
 * listeners itself. Each raising method copies or takes its callbacks under the lock and runs them
 * after releasing it, so a callback may call back into this object without deadlocking.
 */
#include "sdk/RecordingAdMediation.h"

namespace sdk {

void RecordingAdMediation::Record(const std::string& name, const std::string& argument) {
  std::lock_guard lock(mutex_);
  calls_.push_back(argument.empty() ? name : name + " " + argument);
}

std::vector<std::string> RecordingAdMediation::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int RecordingAdMediation::Count(const std::string& call) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  // The added space keeps names whole: "ShowAuto" counts "ShowAuto rv1", while "ShowAuto rv1" does
  // not count "ShowAuto rv10".
  for (const std::string& text : calls_) count += text == call || text.rfind(call + " ", 0) == 0;
  return count;
}

int RecordingAdMediation::HandlerSets() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(handlers_.size());
}

std::vector<AdMediation::RewardedHandlers> RecordingAdMediation::HandlersCopy() const {
  std::lock_guard lock(mutex_);
  std::vector<RewardedHandlers> copy;
  for (auto& [token, handlers] : handlers_) copy.push_back(handlers);
  return copy;
}

void RecordingAdMediation::GetUserLocation(std::function<void(Location)> answer) {
  // Record locks the same non-recursive mutex, so it must return before the lock below is taken.
  Record("GetUserLocation");
  std::lock_guard lock(mutex_);
  locationQuestions_.push_back(std::move(answer));
}

void RecordingAdMediation::AnswerLocation(Location location) {
  std::vector<std::function<void(Location)>> questions;
  {
    std::lock_guard lock(mutex_);
    // The swap makes each question answered once; one asked from inside an answer waits for the
    // next AnswerLocation.
    questions.swap(locationQuestions_);
  }
  for (auto& answer : questions) {
    if (answer) answer(location);
  }
}

void RecordingAdMediation::Init(const std::string& appId, const std::string& appKey, InitListener listener) {
  Record("Init");
  std::lock_guard lock(mutex_);
  lastAppId = appId;
  lastAppKey = appKey;
  initListener_ = std::move(listener);
}

void RecordingAdMediation::FinishInit(bool success, const std::string& message) {
  InitListener listener;
  {
    std::lock_guard lock(mutex_);
    // Copied, not moved, so the listener stays set and FinishInit can report again.
    listener = initListener_;
  }
  if (success && listener.onSuccess) listener.onSuccess();
  if (!success && listener.onFail) listener.onFail(message);
}

int RecordingAdMediation::AddRewardedHandlers(RewardedHandlers handlers) {
  Record("AddRewardedHandlers");
  std::lock_guard lock(mutex_);
  // Tokens are not reused after removal, so an old token cannot remove a newer set.
  const int token = nextToken_++;
  handlers_[token] = std::move(handlers);
  return token;
}

void RecordingAdMediation::RemoveRewardedHandlers(int token) {
  Record("RemoveRewardedHandlers");
  std::lock_guard lock(mutex_);
  handlers_.erase(token);
}

void RecordingAdMediation::AddAutoLoadPlacements(const std::vector<std::string>& placements) {
  // One entry is logged per placement, so an empty list leaves no trace.
  for (const std::string& placement : placements) Record("AddAutoLoadPlacements", placement);
}

void RecordingAdMediation::ShowAuto(const std::string& placement, const StringMap& extra) {
  Record("ShowAuto", placement);
  std::lock_guard lock(mutex_);
  lastExtra = extra;
}

void RecordingAdMediation::RaiseReward(const std::string& placement) {
  // The loop walks a snapshot: a set removed by an earlier handler is still called in this round,
  // and one added meanwhile is not.
  for (const RewardedHandlers& handlers : HandlersCopy()) {
    if (handlers.onReward) handlers.onReward(placement, R"({"network":"recorded"})");
  }
}

void RecordingAdMediation::RaiseClose(const std::string& placement) {
  for (const RewardedHandlers& handlers : HandlersCopy()) {
    if (handlers.onClose) handlers.onClose(placement, R"({"network":"recorded"})");
  }
}

}  // namespace sdk
