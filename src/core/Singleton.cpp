/*
 * Collects a teardown function for each singleton created and runs them newest first.
 */
#include "core/Singleton.h"

#include <vector>

namespace {

struct ResetList {
  std::mutex mutex;
  std::vector<void (*)()> resets;  // in creation order
};

ResetList& Resets() {
  static ResetList list;
  return list;
}

}  // namespace

namespace singleton_detail {

void RegisterReset(void (*reset)()) {
  ResetList& list = Resets();
  std::lock_guard lock(list.mutex);
  list.resets.push_back(reset);
}

}  // namespace singleton_detail

void ResetSingletonsForTesting() {
  std::vector<void (*)()> resets;
  {
    ResetList& list = Resets();
    std::lock_guard lock(list.mutex);
    // Taken out under the lock but run after it, so a teardown that creates a singleton can
    // register without deadlocking.
    resets.swap(list.resets);
  }
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}
