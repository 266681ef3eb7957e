#pragma once

#include <memory>
#include <mutex>

namespace sdk {

// The process's instance of one SDK: the one set last, else the default made on the first read.
// Safe from any thread.
template <class T>
class CurrentInstance {
 public:
  template <class MakeDefault>
  T& Get(MakeDefault makeDefault) {
    return *Shared(makeDefault);
  }
  // The same, shared: for a holder that must keep it alive while another one is set.
  template <class MakeDefault>
  std::shared_ptr<T> Shared(MakeDefault makeDefault) {
    std::lock_guard lock(mutex_);
    if (!value_) value_ = makeDefault();
    return value_;
  }
  void Set(std::shared_ptr<T> value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<T> value_;
};

}  // namespace sdk
