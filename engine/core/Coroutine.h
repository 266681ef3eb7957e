#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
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
// Takes ownership of `condition` (may be null).
void BeginWait(CoroutineWait& wait, CoroutineWait::Kind kind, double seconds,
               std::function<bool()>* condition);

// Kept trivially destructible on purpose: GCC 12 may destroy a temporary awaiter of a co_await
// expression twice, so the condition lives on the heap until the wait takes it over.
struct WaitAwaiter {
  CoroutineWait::Kind kind;
  double seconds = 0;
  std::function<bool()>* condition = nullptr;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle handle) {
    std::function<bool()>* owned = condition;
    condition = nullptr;
    BeginWait(handle.promise().wait, kind, seconds, owned);
  }
  void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);
}  // namespace detail

// Resume in the next frame's waits pass.
inline detail::WaitAwaiter NextFrame() { return {CoroutineWait::Kind::NextFrame, 0, nullptr}; }
// Resume once game (scaled) time has advanced by `seconds`; frozen while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
  return {CoroutineWait::Kind::ScaledSeconds, seconds, nullptr};
}
// Resume once real time has advanced by `seconds`, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
  return {CoroutineWait::Kind::RealSeconds, seconds, nullptr};
}
// Resume in the first waits pass in which `condition` answers true.
// GCC 12 can destroy a temporary of a co_await expression twice, so a condition that owns
// something (a lambda capturing a shared_ptr or a string, a std::function) must be named first:
//   auto ready = [p] { return p->done; };
//   co_await engine::WaitUntil(ready);
// A temporary lambda that captures only pointers and numbers is fine; others do not compile.
template <class Condition>
detail::WaitAwaiter WaitUntil(Condition&& condition) {
  static_assert(std::is_lvalue_reference_v<Condition> ||
                    std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>,
                "name a condition that owns something before co_await (see WaitUntil)");
  return {CoroutineWait::Kind::Until, 0,
          new std::function<bool()>(std::forward<Condition>(condition))};
}

}  // namespace engine
