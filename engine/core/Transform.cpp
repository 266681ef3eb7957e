/*
 * Implements the hierarchy and the position, rotation and scale of its objects. Setters change
 * local values and mark cached matrices stale; LocalToWorld rebuilds them on demand, walking up
 * through the parents. The cache rests on one rule: below a stale world matrix there is no valid
 * one, which lets invalidation stop early. Owning pointers sit in the parent's child list or in
 * the engine's roots, so a change of parent or order moves the pointer from place to place.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyPath.h"
#include "engine/core/Log.h"

namespace engine {

// The copy starts without a parent or children and with both matrices stale, so they are built
// from the copied values on first use.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localScale_(other.localScale_),
      localEuler_(other.localEuler_) {}

Transform* Transform::Parent() const {
  return parent_ != nullptr ? parent_->GetTransform() : nullptr;
}

Transform* Transform::GetChild(int index) const {
  const auto& children = Children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[static_cast<size_t>(index)]->GetTransform();
}

void Transform::CompactChildren() const {
  childrenDirty_ = false;
  std::erase_if(children_, [](const std::shared_ptr<GameObject>& child) { return child->IsDestroyed(); });
}

// Without force a stale transform ends the walk. Force clears this transform and visits its
// children regardless, but is not passed further down.
void Transform::InvalidateWorld(bool force) {
  if (!worldValid_ && !force) return;
  worldValid_ = false;
  for (auto& child : children_) child->GetTransform()->InvalidateWorld();
}

void Transform::SetLocalPosition(Vector3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  // Rotation and scale do not touch this column, so a valid matrix can be patched. A stale one is
  // left for LocalMatrix to build whole.
  if (localValid_) {  // the translation column alone
    local_.m[0][3] = position.x;
    local_.m[1][3] = position.y;
    local_.m[2][3] = position.z;
  }
  InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  localValid_ = false;
  InvalidateWorld();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  if (degrees == localEuler_) return;
  localEuler_ = degrees;
  localValid_ = false;
  InvalidateWorld();
}

const Matrix4& Transform::LocalMatrix() const {
  if (!localValid_) {
    local_ = Matrix4::TRS(localPosition_, localEuler_, localScale_);
    localValid_ = true;
  }
  return local_;
}

// Goes down one path part at a time and gives nullptr at the first part without a match.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  for (std::string_view part : SplitHierarchyPath(path)) {
    GameObject* child = node->GetGameObject()->FindChild(part);
    if (child == nullptr) return nullptr;
    node = child->GetTransform();
  }
  return const_cast<Transform*>(node);
}

Transform* Transform::Root() {
  Transform* node = this;
  while (node->Parent() != nullptr) node = node->Parent();
  return node;
}

// The walk starts at this transform, so it counts as a child of itself. SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* node = this; node != nullptr; node = node->Parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject* self = GetGameObject();
  const auto& list = parent_ != nullptr ? parent_->GetTransform()->Children() : Engine::Get().Roots();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == self) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = GetGameObject();
  Engine& engine = Engine::Get();
  if (parent_ != nullptr) {
    // Called for its effect: released children leave the list, so the index counts the remaining
    // siblings alone.
    parent_->GetTransform()->Children();
  } else {
    engine.Roots();
  }
  auto& list = parent_ != nullptr ? parent_->GetTransform()->children_ : engine.roots_;  // compacted
  auto it = std::find_if(list.begin(), list.end(), [self](auto& c) { return c.get() == self; });
  if (it == list.end()) return;
  auto shared = std::move(*it);
  list.erase(it);
  // Clamped after the removal, so the index is the final place: in A, B, C, D, moving A to 2 gives
  // B, C, A, D. A huge index means last.
  size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(shared));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* self = GetGameObject();
  if (parent == Parent()) return;
  if (parent != nullptr && parent->IsChildOf(this)) {
    Log::Error("Cannot move " + self->Name() + " under its own descendant");
    return;
  }
  // These must be read before the link changes, as they depend on the old parents.
  const Vector3 worldPosition = Position();
  const Vector3 worldScale = LossyScale();
  const bool wasActive = self->ActiveInHierarchy();

  std::shared_ptr<GameObject> shared;
  if (parent_ != nullptr) {
    parent_->GetTransform()->Children();  // compacted
    auto& siblings = parent_->GetTransform()->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [self](auto& c) { return c.get() == self; });
    if (it != siblings.end()) {
      // Holds the object alive while it is in neither list.
      shared = std::move(*it);
      siblings.erase(it);
    }
  } else {
    shared = Engine::Get().DetachRoot(self);
  }
  if (!shared) return;
  if (parent != nullptr) {
    parent_ = parent->GetGameObject();
    parent->children_.push_back(std::move(shared));
  } else {
    parent_ = nullptr;
    Engine::Get().AddRoot(std::move(shared));
  }
  GameObject::HierarchyChanged();
  InvalidateWorld(true);

  if (worldPositionStays) {
    SetPosition(worldPosition);
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    // Undoes the new parent's scale per axis: world scale 6 under a parent of 2 becomes local 3. A
    // parent scale of 0 cannot be undone, so the world value is used as it is.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
  }
  const bool nowActive = self->ActiveInHierarchy();
  // Activation follows the parents, so the engine is told only when the move changed the effective
  // state.
  if (wasActive != nowActive && !self->IsDestroyed()) Engine::Get().Activate(self, nowActive);
}

// Building this matrix first validates those of the parents, which keeps the rule InvalidateWorld
// depends on.
Matrix4 Transform::LocalToWorld() const {
  if (!worldValid_) {
    const Transform* parent = Parent();
    world_ = parent != nullptr ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldValid_ = true;
  }
  return world_;
}

Vector3 Transform::Position() const { return LocalToWorld().MultiplyPoint({0, 0, 0}); }

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent != nullptr ? parent->WorldToLocal().MultiplyPoint(world) : world);
}

// Multiplies scales axis by axis and ignores rotations: 2 under a parent of 3 gives 6.
Vector3 Transform::LossyScale() const {
  Vector3 scale = localScale_;
  for (const Transform* node = Parent(); node != nullptr; node = node->Parent()) {
    scale = Vector3::Scale(scale, node->localScale_);
  }
  return scale;
}

}  // namespace engine
