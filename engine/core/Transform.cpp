#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyPath.h"
#include "engine/core/Log.h"

namespace engine {

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localScale_(other.localScale_),
      localEuler_(other.localEuler_) {}

Transform* Transform::Parent() const {
  return parent_ != nullptr ? parent_->GetTransform() : nullptr;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)]->GetTransform();
}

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

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* node = this; node != nullptr; node = node->Parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject* self = GetGameObject();
  const auto& list = parent_ != nullptr ? parent_->GetTransform()->children_ : Engine::Get().Roots();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == self) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = GetGameObject();
  auto& list = parent_ != nullptr ? parent_->GetTransform()->children_ : Engine::Get().roots_;
  auto it = std::find_if(list.begin(), list.end(), [self](auto& c) { return c.get() == self; });
  if (it == list.end()) return;
  auto shared = std::move(*it);
  list.erase(it);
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
  const Vector3 worldPosition = Position();
  const Vector3 worldScale = LossyScale();
  const bool wasActive = self->ActiveInHierarchy();

  std::shared_ptr<GameObject> shared;
  if (parent_ != nullptr) {
    auto& siblings = parent_->GetTransform()->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [self](auto& c) { return c.get() == self; });
    if (it != siblings.end()) {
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

  if (worldPositionStays) {
    SetPosition(worldPosition);
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
  }
  const bool nowActive = self->ActiveInHierarchy();
  if (wasActive != nowActive && !self->IsDestroyed()) Engine::Get().Activate(self, nowActive);
}

Matrix4 Transform::LocalToWorld() const {
  Matrix4 local = Matrix4::TRS(localPosition_, localEuler_, localScale_);
  const Transform* parent = Parent();
  return parent != nullptr ? parent->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const { return LocalToWorld().MultiplyPoint({0, 0, 0}); }

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = Parent();
  localPosition_ = parent != nullptr ? parent->WorldToLocal().MultiplyPoint(world) : world;
}

Vector3 Transform::LossyScale() const {
  Vector3 scale = localScale_;
  for (const Transform* node = Parent(); node != nullptr; node = node->Parent()) {
    scale = Vector3::Scale(scale, node->localScale_);
  }
  return scale;
}

}  // namespace engine
