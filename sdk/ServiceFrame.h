#pragma once

#include <functional>
#include <memory>

namespace sdk {

// The stand-ins' frame: SDKs report on threads of their own, and a simulator moves on frame by
// frame. The game runs RunServiceFrame once per frame on the main thread (AppMain's frame step):
// every live simulator advances one frame, then the work posted for the main thread runs, in the
// order it was posted. Work posted while the queue runs waits for the next frame.
class FrameClient {
 public:
  virtual ~FrameClient() = default;
  virtual void OnServiceFrame() = 0;
};

// Safe from any thread.
void PostToMainThread(std::function<void()> work);
// Held weakly: a simulator that is gone is dropped from the frame.
void AddFrameClient(const std::shared_ptr<FrameClient>& client);
// The frame pass. A piece of work that throws is dropped after the rest has run, and the first
// error is thrown again at the end, so the caller's guard logs it.
void RunServiceFrame();
// The posted work not yet run.
int PendingMainThreadWork();
// Tests: forgets the frame clients and the posted work.
void ResetServiceFrameForTesting();

}  // namespace sdk
