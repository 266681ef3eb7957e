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

// A plain (non-engine) object whose callbacks belong to the life of an engine object that changes
// over time: a delegate made for a member function of such a target is bound to the life that
// LifeObject() names when the delegate is made (none: the delegate is born gone). Unbound() makes
// a copy that outlives it.
class LifeBound {
 public:
  virtual const Object* LifeObject() const = 0;

 protected:
  ~LifeBound() = default;
};

// A callback with identity: the target object plus the member function (or a free function, or
// an owner plus a key). Two delegates made separately for the same target and method compare
// equal, so they can key timers and event handlers. When the target is an engine object (a
// component or a GameObject) it is held weakly and the delegate reads as gone once the target is
// destroyed; calling a gone delegate does nothing and returns a default value. Other targets must
// outlive the delegate (the game's process-wide managers do).
//
// A delegate may also be bound to a life (BoundTo, or made for a LifeBound target): it reads as
// gone from the moment that engine object is doomed (destroy requested) on. A life takes no part
// in equality, so a delegate made anew without it still finds a bound one's timer or handler.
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
        tracked_ = true;
        if (weak_.expired()) ReportUnownedHandle(target, "Delegate");
      }
    } else if constexpr (std::is_base_of_v<LifeBound, T>) {
      if (target != nullptr) BindLife(static_cast<const LifeBound*>(target)->LifeObject());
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

  // A callable with an explicit identity: `owner` and `key` together are the key. An owner that
  // is a LifeBound binds it to its current life, as a member function of it would.
  template <class Owner>
  static Delegate Keyed(const Owner* owner, std::string key, std::function<R(Args...)> function) {
    Delegate d;
    d.target_ = owner;
    d.key_ = std::move(key);
    d.methodType_ = typeid(Delegate);
    d.call_ = std::move(function);
    if constexpr (std::is_base_of_v<LifeBound, Owner>) {
      if (owner != nullptr) d.BindLife(static_cast<const LifeBound*>(owner)->LifeObject());
    }
    return d;
  }

  // A copy bound to the life of `life`: gone once it is doomed or destroyed (at once for none).
  Delegate BoundTo(const Object* life) const {
    Delegate d = *this;
    d.BindLife(life);
    return d;
  }
  // A copy bound to no life: it runs as long as its target lives.
  Delegate Unbound() const {
    Delegate d = *this;
    d.life_.reset();
    d.hasLife_ = false;
    return d;
  }
  bool HasLife() const { return hasLife_; }

  // False for an empty delegate, for one whose engine target is gone and for one whose life is
  // over.
  bool IsAlive() const {
    if (!call_) return false;
    if (tracked_) {
      auto target = weak_.lock();
      if (!target || target->IsDestroyed()) return false;
    }
    if (hasLife_) {
      auto life = life_.lock();
      if (!life || life->IsDestroyed() || life->IsDoomed()) return false;
    }
    return true;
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
  void BindLife(const Object* life) {
    hasLife_ = true;
    life_.reset();
    if (life == nullptr) return;
    life_ = life->weak_from_this();
    if (life_.expired()) ReportUnownedHandle(life, "Delegate life");
  }

  using MethodBytes = std::array<unsigned char, 16>;
  const void* target_ = nullptr;
  std::type_index methodType_ = typeid(void);
  MethodBytes method_{};
  std::string key_;
  std::weak_ptr<const Object> weak_;
  bool tracked_ = false;
  std::weak_ptr<const Object> life_;
  bool hasLife_ = false;
  std::function<R(Args...)> call_;
};

}  // namespace engine

template <class Sig>
struct std::hash<engine::Delegate<Sig>> {
  size_t operator()(const engine::Delegate<Sig>& d) const { return d.Hash(); }
};
