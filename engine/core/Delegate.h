#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"

namespace engine {

// A callback with identity: the target object plus the member function (or a free function, or
// an owner plus a key). Two delegates made separately for the same target and method compare
// equal, so they can key timers and event handlers. When the target is an engine object (a
// component or a GameObject) it is held weakly and the delegate reads as gone once the target is
// destroyed; calling a gone delegate does nothing and returns a default value. Other targets must
// outlive the delegate (the game's process-wide managers do).
template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Delegate(T* target, Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodBytes), "member function pointer too large");
    target_ = target;
    methodType_ = typeid(Method);
    std::memcpy(method_.data(), &method, sizeof(Method));
    if constexpr (std::is_base_of_v<Object, T>) {
      if (target != nullptr) {
        weak_ = static_cast<const Object*>(target)->weak_from_this();
        tracked_ = !weak_.expired();
      }
    }
    call_ = [target, method](Args... args) -> R {
      return (target->*method)(std::forward<Args>(args)...);
    };
  }

  Delegate(R (*function)(Args...)) {  // NOLINT: implicit, like a function pointer
    if (function == nullptr) return;
    methodType_ = typeid(function);
    std::memcpy(method_.data(), &function, sizeof(function));
    call_ = function;
  }

  // A callable with an explicit identity: `owner` and `key` together are the key.
  static Delegate Keyed(const void* owner, std::string key, std::function<R(Args...)> function) {
    Delegate d;
    d.target_ = owner;
    d.key_ = std::move(key);
    d.methodType_ = typeid(Delegate);
    d.call_ = std::move(function);
    return d;
  }

  // False for an empty delegate and for one whose engine target is gone.
  bool IsAlive() const {
    if (!call_) return false;
    if (!tracked_) return true;
    auto target = weak_.lock();
    return target && !target->IsDestroyed();
  }
  explicit operator bool() const { return IsAlive(); }

  R operator()(Args... args) const {
    if (!IsAlive()) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return call_(std::forward<Args>(args)...);
  }

  const void* Target() const { return target_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && a.methodType_ == b.methodType_ && a.method_ == b.method_ &&
           a.key_ == b.key_;
  }

  size_t Hash() const {
    size_t h = std::hash<const void*>()(target_);
    h ^= methodType_.hash_code() + 0x9e3779b9 + (h << 6) + (h >> 2);
    for (unsigned char byte : method_) h = h * 131 + byte;
    h ^= std::hash<std::string>()(key_);
    return h;
  }

 private:
  using MethodBytes = std::array<unsigned char, 16>;
  const void* target_ = nullptr;
  std::type_index methodType_ = typeid(void);
  MethodBytes method_{};
  std::string key_;
  std::weak_ptr<const Object> weak_;
  bool tracked_ = false;
  std::function<R(Args...)> call_;
};

}  // namespace engine

template <class Sig>
struct std::hash<engine::Delegate<Sig>> {
  size_t operator()(const engine::Delegate<Sig>& d) const { return d.Hash(); }
};
