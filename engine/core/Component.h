#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Maps the objects and components of an original subtree to their copies, so a copied component
// can point its references at the copy instead of the original.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  // The copy of what `ref` points at when it lies inside the copied subtree; else `ref` itself.
  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    T* target = ref.Get();
    if (target == nullptr) return ref;
    Object* copy = Find(target);
    return copy != nullptr ? Ref<T>(static_cast<T*>(copy)) : ref;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// A part of a GameObject. Owned by its object; the owner pointer is valid for the component's life.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies the fields, not the owner
  ~Component() override = default;

  GameObject* GetGameObject() const { return owner_; }
  Transform* GetTransform() const;
  // The registered type name, or "" when the type was never registered by name.
  std::string TypeName() const;

 protected:
  friend class GameObject;
  friend class Engine;
  // After Instantiate copied a subtree: point references at the copies.
  virtual void OnCloned(const CloneMap& map) { (void)map; }

 private:
  GameObject* owner_ = nullptr;
};

}  // namespace engine
