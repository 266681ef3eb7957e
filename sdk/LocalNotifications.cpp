/*
 * Keeps the scheduled notifications in one process-wide list behind a mutex; nothing here counts a
 * delay down or shows anything.
 */
#include "sdk/LocalNotifications.h"

#include <mutex>

namespace sdk {
namespace {

struct Store {
  std::mutex mutex;
  std::vector<ScheduledNotification> scheduled;
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

void LocalNotifications::Schedule(int id, const NotificationContent& content, int64_t delayMs,
                                  int64_t repeatMs) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // Ids stay unique: scheduling id 7 twice leaves one entry, in its old position, with the second
  // call's content and times.
  for (auto& entry : store.scheduled) {
    if (entry.id == id) {
      entry = {id, content, delayMs, repeatMs};
      return;
    }
  }
  store.scheduled.push_back({id, content, delayMs, repeatMs});
}

void LocalNotifications::CancelAll() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.scheduled.clear();
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.scheduled;
}

}  // namespace sdk
