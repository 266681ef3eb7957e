/*
 * Runs a frame in two passes over one process-wide state: first the registered clients, then the
 * queue of posted work. Callbacks run with the mutex released, so they may post work or register
 * clients without deadlock. What a client posts during its step still runs in the same frame,
 * because the queue is taken only after the client pass.
 */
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
  // A frame's clients and work, kept between frames for their storage: a steady frame allocates
  // nothing (a frame run from inside a frame's work makes its own).
  std::vector<std::shared_ptr<FrameClient>> running;
  std::deque<std::function<void()>> runningWork;
  // Read and written without the mutex, so frames must all be run from one thread.
  bool inFrame = false;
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

namespace {

void RunFrame(FrameState& state, std::vector<std::shared_ptr<FrameClient>>& clients,
              std::deque<std::function<void()>>& work) {
  {
    std::lock_guard lock(state.mutex);
    std::erase_if(state.clients, [](const std::weak_ptr<FrameClient>& client) { return client.expired(); });
    for (auto& client : state.clients) {
      // The strong reference keeps a client alive until the frame ends; lock can still fail if
      // another thread released the client after the erase.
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
    // Taking the whole queue leaves an empty one behind for work posted from here on.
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

}  // namespace

void RunServiceFrame() {
  FrameState& state = State();
  if (state.inFrame) {
    // The outer frame is still iterating the kept containers, so a nested one must not touch them.
    std::vector<std::shared_ptr<FrameClient>> clients;
    std::deque<std::function<void()>> work;
    RunFrame(state, clients, work);
    return;
  }
  // The kept storage, emptied and handed back however the frame ends.
  struct Frame {
    FrameState& state;
    explicit Frame(FrameState& s) : state(s) { state.inFrame = true; }
    ~Frame() {
      state.running.clear();
      state.runningWork.clear();
      state.inFrame = false;
    }
  } frame(state);
  RunFrame(state, state.running, state.runningWork);
}

int PendingMainThreadWork() {
  FrameState& state = State();
  std::lock_guard lock(state.mutex);
  // Work that a running frame has already taken is not counted.
  return static_cast<int>(state.work.size());
}

void ResetServiceFrameForTesting() {
  FrameState& state = State();
  std::lock_guard lock(state.mutex);
  state.work.clear();
  state.clients.clear();
}

}  // namespace sdk
