#pragma once

#include <atomic>
#include <mutex>
#include <stdexcept>

// The process-wide instance holder of the game's plain managers (MainGame, GameManager,
// SceneManager, TimerManager, GameEventMgr, DataManager, GameData ...):
//
//   class TimerManager : public Singleton<TimerManager> { public: TimerManager(); ... };
//   TimerManager::Instance().Schedule(...);
//
// The first read of Instance() creates T by its default constructor; every later read returns the
// same object, which lives until the process ends. Any other construction of T, also one made
// before the first read, throws std::logic_error with SingletonError::kSecondInstance (and leaves
// the holder's instance, created by then, untouched). Creation runs once, under a lock, also when
// two threads read first at the same time; the game reads its singletons from the main thread.
namespace SingletonError {
inline constexpr const char* kSecondInstance =
    "You have tried to create a new singleton class where you should have instanced it. Replace "
    "your \"new class()\" with \"class.Instance\"";
}

namespace singleton_detail {
// Records how to tear down one holder's instance, for ResetSingletonsForTesting.
void RegisterReset(void (*reset)());
}  // namespace singleton_detail

// Tests only: destroys every instance made so far, the last made first, so the next read of each
// Instance() builds a fresh one. The game itself never destroys a singleton.
void ResetSingletonsForTesting();

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* existing = Slot().load(std::memory_order_acquire)) return *existing;
    std::lock_guard lock(Mutex());
    if (T* existing = Slot().load(std::memory_order_relaxed)) return *existing;
    if (Creating()) {
      // T's own constructor read Instance(): there is no object to give yet.
      throw std::logic_error("Singleton instance read while it is being created");
    }
    Creating() = true;
    T* made = nullptr;
    try {
      made = new T();
    } catch (...) {
      Creating() = false;
      throw;
    }
    Creating() = false;
    Slot().store(made, std::memory_order_release);
    singleton_detail::RegisterReset(&DestroyForTesting);
    return *made;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // Runs as the base part of every construction of T.
  Singleton() {
    std::lock_guard lock(Mutex());
    if (Creating() && Slot().load(std::memory_order_relaxed) == nullptr) return;  // the holder's own
    Instance();  // makes the real instance first when nothing has read it yet
    throw std::logic_error(SingletonError::kSecondInstance);
  }
  ~Singleton() = default;

 private:
  static void DestroyForTesting() {
    std::lock_guard lock(Mutex());
    T* instance = Slot().exchange(nullptr);
    delete instance;
  }
  static std::atomic<T*>& Slot() {
    static std::atomic<T*> slot{nullptr};
    return slot;
  }
  static bool& Creating() {
    static bool creating = false;
    return creating;
  }
  static std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
  }
};
