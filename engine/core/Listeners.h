#pragma once

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// A list of callbacks for one event. Add answers an id that Remove takes; Invoke calls, in the
// order they were added, the listeners present when it began that are still present. A listener
// may add or remove listeners (itself too) while it runs; an exception escaping one is logged and
// the others are still called. A copy starts empty: a copied component does not take over the
// callbacks code gave its original.
template <class... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  Listeners() = default;
  Listeners(const Listeners&) {}
  Listeners& operator=(const Listeners&) = delete;

  int Add(Callback callback) {
    if (!callback) return 0;
    const int id = nextId_++;
    if (nextId_ <= 0) nextId_ = 1;  // wrapped: ids stay positive (0 is "none")
    entries_.push_back({id, std::move(callback)});
    return id;
  }

  // False when no listener has the id (already removed, or 0).
  bool Remove(int id) {
    for (auto& entry : entries_) {
      if (entry.id == id && !entry.removed) {
        entry.removed = true;
        dirty_ = true;
        Compact();
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto& entry : entries_) entry.removed = true;
    dirty_ = true;
    Compact();
  }

  size_t Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.removed; }));
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) {
    ++depth_;
    const size_t count = entries_.size();  // listeners added meanwhile wait for the next event
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
      if (entries_[i].removed) continue;
      try {
        // A deque keeps the running callable in place when a listener adds another, and a
        // removed listener stays until the outermost Invoke ends.
        entries_[i].callback(args...);
      } catch (const std::exception& error) {
        Log::Exception(error);
      } catch (...) {
        Log::Exception(std::string_view("unknown exception in a listener"));
      }
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    Callback callback;
    bool removed = false;
  };
  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    dirty_ = false;
  }

  std::deque<Entry> entries_;
  int nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
