#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a running coroutine waits for before its next step. The engine checks it once a frame,
// in the waits pass, and never in the frame the wait began.
struct CoroutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Until };
  Kind kind = Kind::None;
  uint64_t sinceFrame = 0;
  double until = 0;  // game time or real time, by kind
  std::function<bool()> condition;
};

// The return type of a routine run by Behaviour::StartCoroutine:
//   engine::Coroutine Blink() { co_await engine::WaitSeconds(0.5f); ... }
// A routine runs at once up to its first wait. Captures of a lambda routine die with the lambda:
// write routines as member functions or free functions taking their arguments by value.
class Coroutine {
 public:
  struct promise_type {
    CoroutineWait wait;
    std::exception_ptr error;
    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle handle) : handle_(handle) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
// Fills the wait of the suspended routine from the current engine's clocks.
void BeginWait(CoroutineWait& wait, CoroutineWait::Kind kind, double seconds,
               std::function<bool()> condition);

struct WaitAwaiter {
  CoroutineWait::Kind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle) {
    BeginWait(handle.promise().wait, kind, seconds, std::move(condition));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the next frame's waits pass.
inline detail::WaitAwaiter NextFrame() { return {CoroutineWait::Kind::NextFrame, 0, {}}; }
// Resume once game (scaled) time has advanced by `seconds`; frozen while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
  return {CoroutineWait::Kind::ScaledSeconds, seconds, {}};
}
// Resume once real time has advanced by `seconds`, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
  return {CoroutineWait::Kind::RealSeconds, seconds, {}};
}
// Resume in the first waits pass in which `condition` answers true.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {CoroutineWait::Kind::Until, 0, std::move(condition)};
}

}  // namespace engine
