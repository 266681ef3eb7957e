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

  int ChildCount() const { return static_cast<int>(children_.size()); }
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
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Vector3 LossyScale() const;
  Matrix4 LocalToWorld() const;
  Matrix4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }

  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }

 private:
  friend class GameObject;
  friend class Engine;

  Vector3 localPosition_;
  Vector3 localScale_ = Vector3::One();
  Vector3 localEuler_;
  GameObject* parent_ = nullptr;  // the parent owns this object, so it outlives the link
  std::vector<std::shared_ptr<GameObject>> children_;
};

}  // namespace engine
