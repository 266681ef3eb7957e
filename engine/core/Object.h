#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything the scene owns (objects and components). The scene holds the only owning
// pointers; everyone else holds a Ref<T>.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  uint64_t InstanceId() const { return id_; }
  // True once the object has been released at the end of a frame (or never belonged to a scene
  // and was torn down). A doomed object reads false until the end of the frame.
  bool IsDestroyed() const { return destroyed_; }
  // True from the call of Destroy until the release.
  bool IsDoomed() const { return doomed_; }

 protected:
  friend class Engine;
  friend class GameObject;
  void MarkDoomed() { doomed_ = true; }
  void MarkDestroyed() { destroyed_ = true; }

 private:
  uint64_t id_;
  bool doomed_ = false;
  bool destroyed_ = false;
};

// A handle (Ref, Delegate) was made from an object that no shared pointer owns yet (or any more),
// so it could never read as live: a fault of the caller. Debug builds stop here with the message;
// release builds log it as an error and the handle stays empty.
void ReportUnownedHandle(const Object* object, const char* what);

// A weak handle: reads as empty once its object has been destroyed. Never owns. Made from an
// object that no shared pointer owns, it reports the fault (ReportUnownedHandle).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit, as handles are made everywhere from raw lookups
    if (object != nullptr) {
      std::weak_ptr<Object> weak = object->weak_from_this();
      if (auto shared = weak.lock()) {
        ptr_ = std::static_pointer_cast<T>(shared);
      } else {
        ReportUnownedHandle(object, "Ref");
      }
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const {
    auto shared = ptr_.lock();
    if (!shared || shared->IsDestroyed()) return nullptr;
    return shared.get();
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return Get() == nullptr; }
  void Reset() { ptr_.reset(); }

  // Identity: two handles are equal when they were made for the same object.
  friend bool operator==(const Ref& a, const Ref& b) {
    return !a.ptr_.owner_before(b.ptr_) && !b.ptr_.owner_before(a.ptr_);
  }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
