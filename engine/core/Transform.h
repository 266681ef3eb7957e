#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, scale and rotation of an object, and its place in the hierarchy. The children are
// owned here, in order.
class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);  // copies position, scale and rotation; not the children

  Transform* Parent() const;
  // Moves the object under `parent` (nullptr: to the scene's top level). With
  // `worldPositionStays` the world position and scale are kept; otherwise the local ones.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  int ChildCount() const { return static_cast<int>(Children().size()); }
  Transform* GetChild(int index) const;  // nullptr when out of range
  // A descendant by a relative path "a/b/c"; inactive objects are found too.
  Transform* Find(std::string_view path) const;
  Transform* Root();

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Transform* ancestor) const;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Vector3 LossyScale() const;
  // Kept until this transform or one above it changes (a set value, a new parent).
  Matrix4 LocalToWorld() const;
  Matrix4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }

  const std::vector<std::shared_ptr<GameObject>>& Children() const {
    if (childrenDirty_) CompactChildren();
    return children_;
  }

 private:
  friend class GameObject;
  friend class Engine;

  // Drops released children from the list (the engine leaves them there until it is read).
  void CompactChildren() const;
  // This transform's world matrix and those of every transform below it must be made again.
  // A transform whose world matrix is stale has stale ones below it, so the walk stops there.
  void InvalidateWorld(bool force = false);
  const Matrix4& LocalMatrix() const;

  Vector3 localPosition_;
  Vector3 localScale_ = Vector3::One();
  Vector3 localEuler_;
  GameObject* parent_ = nullptr;  // the parent owns this object, so it outlives the link
  mutable std::vector<std::shared_ptr<GameObject>> children_;
  mutable bool childrenDirty_ = false;  // released children still in the list
  mutable Matrix4 local_;
  mutable Matrix4 world_;
  mutable bool localValid_ = false;
  mutable bool worldValid_ = false;
};

}  // namespace engine
