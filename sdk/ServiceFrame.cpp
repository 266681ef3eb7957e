#include "sdk/ServiceFrame.h"

#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace sdk {

namespace {

struct FrameState {
  std::mutex mutex;
  std::deque<std::function<void()>> work;
  std::vector<std::weak_ptr<FrameClient>> clients;
};

FrameState& State() {
  static FrameState state;
  return state;
}

}  // namespace

void PostToMainThread(std::function<void()> work) {
  if (!work) return;
  FrameState& state = State();
  std::lock_guard lock(state.mutex);
  state.work.push_back(std::move(work));
}

void AddFrameClient(const std::shared_ptr<FrameClient>& client) {
  if (!client) return;
  FrameState& state = State();
  std::lock_guard lock(state.mutex);
  state.clients.push_back(client);
}

void RunServiceFrame() {
  FrameState& state = State();
  std::vector<std::shared_ptr<FrameClient>> clients;
  std::deque<std::function<void()>> work;
  {
    std::lock_guard lock(state.mutex);
    std::erase_if(state.clients, [](const std::weak_ptr<FrameClient>& client) { return client.expired(); });
    for (auto& client : state.clients) {
      if (auto live = client.lock()) clients.push_back(std::move(live));
    }
  }
  std::exception_ptr first;
  for (auto& client : clients) {
    try {
      client->OnServiceFrame();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  {
    std::lock_guard lock(state.mutex);
    work.swap(state.work);
  }
  for (auto& item : work) {
    try {
      item();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

int PendingMainThreadWork() {
  FrameState& state = State();
  std::lock_guard lock(state.mutex);
  return static_cast<int>(state.work.size());
}

void ResetServiceFrameForTesting() {
  FrameState& state = State();
  std::lock_guard lock(state.mutex);
  state.work.clear();
  state.clients.clear();
}

}  // namespace sdk
