#pragma once

#include <any>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Singleton.h"

using EventCallback = std::function<void()>;
template <class T>
using EventCallback1 = std::function<void(T)>;
template <class T, class U>
using EventCallback2 = std::function<void(T, U)>;
template <class T, class U, class V>
using EventCallback3 = std::function<void(T, U, V)>;
template <class T, class U, class V, class W>
using EventCallback4 = std::function<void(T, U, V, W)>;

// A trigger whose arguments do not fit the stored callback's form.
class EventTypeError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// An event bus keyed by name, with at most one typed callback per name (the first one added
// stays). Nothing in the game subscribes to or raises it; made on first use of Instance().
// AddEventListener and TriggerEvent hold the bus's re-entrant lock, also while the callback runs.
class EventManager : public Singleton<EventManager> {
 public:
  EventManager() = default;

  void AddEventListener(const std::string& eventType, EventCallback handler) {
    Add(eventType, std::any(std::move(handler)));
  }
  template <class T>
  void AddEventListener(const std::string& eventType, EventCallback1<T> handler) {
    Add(eventType, std::any(std::move(handler)));
  }
  template <class T, class U>
  void AddEventListener(const std::string& eventType, EventCallback2<T, U> handler) {
    Add(eventType, std::any(std::move(handler)));
  }
  template <class T, class U, class V>
  void AddEventListener(const std::string& eventType, EventCallback3<T, U, V> handler) {
    Add(eventType, std::any(std::move(handler)));
  }
  template <class T, class U, class V, class W>
  void AddEventListener(const std::string& eventType, EventCallback4<T, U, V, W> handler) {
    Add(eventType, std::any(std::move(handler)));
  }

  void RemoveEventListener(const std::string& eventType) { registedCallbacks.erase(eventType); }
  bool IsHaveEvent(const std::string& eventType) const {
    return registedCallbacks.count(eventType) > 0;
  }
  void Cleanup() { registedCallbacks.clear(); }

  // Calls the name's callback when it takes no arguments; otherwise does nothing.
  void TriggerEvent(const std::string& eventType) {
    std::lock_guard lock(mutex_);
    auto it = registedCallbacks.find(eventType);
    if (it == registedCallbacks.end()) return;
    if (const auto* callback = std::any_cast<EventCallback>(&it->second)) {
      EventCallback call = *callback;
      if (call) call();
    }
  }
  // Calls the name's callback with the arguments; throws EventTypeError when it is of another
  // form or takes other argument types. A name without a callback does nothing.
  template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4)
  void TriggerEvent(const std::string& eventType, Args... args) {
    std::lock_guard lock(mutex_);
    auto it = registedCallbacks.find(eventType);
    if (it == registedCallbacks.end()) return;
    const auto* callback = std::any_cast<std::function<void(Args...)>>(&it->second);
    if (callback == nullptr) {
      throw EventTypeError("TriggerEvent: the callback of \"" + eventType +
                           "\" takes other arguments");
    }
    std::function<void(Args...)> call = *callback;
    if (call) call(std::move(args)...);
  }

  std::map<std::string, std::any> registedCallbacks;

 private:
  void Add(const std::string& eventType, std::any handler) {
    std::lock_guard lock(mutex_);
    registedCallbacks.try_emplace(eventType, std::move(handler));
  }

  std::recursive_mutex mutex_;
};
