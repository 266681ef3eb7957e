/*
 * Builds, finds, copies and activates the nodes of the scene tree. A parent's Transform holds its
 * children by shared_ptr while the links back to parent and owner are raw pointers, and objects
 * without a parent go to the Engine's roots. Whether an object is active depends on its ancestors,
 * so each object caches the answer together with the value of a global change counter, and a new
 * counter value makes all those caches stale at once. Activation and the waking of behaviours are
 * left to the Engine, which is called only after the tree links and flags are in place.
 */
#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/HierarchyPath.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Depth-first over active objects, in order; stops when visit answers true.
GameObject* FirstActive(const std::vector<std::shared_ptr<GameObject>>& nodes,
                        const std::function<bool(GameObject&)>& visit) {
  for (auto& node : nodes) {
    // Skipping a node also skips its subtree, so whatever visit sees has only active ancestors
    // within the searched tree.
    if (node->IsDestroyed() || !node->ActiveSelf()) continue;
    if (visit(*node)) return node.get();
    if (GameObject* found = FirstActive(node->GetTransform()->Children(), visit)) return found;
  }
  return nullptr;
}

// Starts at 1: an object whose cache was never filled (epoch 0) always works it out.
uint64_t g_hierarchyEpoch = 1;

}  // namespace

void GameObject::HierarchyChanged() { ++g_hierarchyEpoch; }
uint64_t GameObject::HierarchyEpoch() { return g_hierarchyEpoch; }

// Makes a bare node without a Transform. Create and Instantiate add one before linking the node
// into a tree, and most other methods dereference transform_ unchecked.
GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(std::move(name));
  auto transform = std::make_shared<Transform>();
  // The owner and the Transform must know each other before the object is linked. Both links are
  // raw, so they form no ownership cycle.
  transform->owner_ = object.get();
  object->transform_ = transform.get();
  object->components_.push_back(std::move(transform));
  GameObject* raw = object.get();
  if (parent != nullptr) {
    // The parent link is set first because the push_back below moves the shared_ptr away and
    // leaves `object` empty.
    object->transform_->parent_ = parent->GetGameObject();
    parent->children_.push_back(std::move(object));
  } else {
    Engine::Get().AddRoot(std::move(object));
  }
  return raw;
}

// Answers nullptr for an empty path, a path of slashes only, or when no engine is current.
GameObject* GameObject::Find(std::string_view path) {
  Engine* engine = Engine::Current();
  if (engine == nullptr || path.empty()) return nullptr;
  const bool anchored = path.front() == '/';
  const std::vector<std::string_view> parts = SplitHierarchyPath(path);
  if (parts.empty()) return nullptr;

  if (anchored) {
    // Walks down one level per part, taking the first active match each time without going back.
    // With two active roots named "a", "/a/b" looks for b only under the first.
    GameObject* node = nullptr;
    for (auto& root : engine->Roots()) {
      if (!root->IsDestroyed() && root->ActiveSelf() && root->Name() == parts[0]) {
        node = root.get();
        break;
      }
    }
    for (size_t i = 1; node != nullptr && i < parts.size(); ++i) {
      GameObject* next = nullptr;
      for (auto& child : node->transform_->children_) {
        if (!child->IsDestroyed() && child->ActiveSelf() && child->Name() == parts[i]) {
          next = child.get();
          break;
        }
      }
      node = next;
    }
    return node;
  }

  return FirstActive(engine->Roots(), [&](GameObject& candidate) {
    if (candidate.Name() != parts.back()) return false;
    GameObject* ancestor = &candidate;
    // Checks the remaining names upwards from the candidate's parent. For "a/b/c" the candidate is
    // c, then i = 1 compares b and i = 0 compares a. The ancestors' active state needs no test,
    // since FirstActive came down through them.
    for (size_t i = parts.size() - 1; i-- > 0;) {
      ancestor = ancestor->transform_->parent_;
      if (ancestor == nullptr || ancestor->Name() != parts[i]) return false;
    }
    return true;
  });
}

// Works in phases: copy the whole tree, let the copies fix their references, link the root,
// register the behaviours, then activate. Each phase relies on the one before being complete for
// all the copies.
GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
  Engine& engine = Engine::Get();
  CloneMap map;
  std::vector<Component*> copied;

  // A std::function held by reference, so that the lambda can call itself for the children.
  std::function<std::shared_ptr<GameObject>(const GameObject&)> copyNode =
      [&](const GameObject& source) {
        auto copy = std::make_shared<GameObject>(source.name_);
        copy->activeSelf_ = source.activeSelf_;
        copy->layer_ = source.layer_;
        copy->templateName_ = source.templateName_;
        map.Add(&source, copy.get());
        for (auto& component : source.components_) {
          std::shared_ptr<Component> clone;
          if (auto* transform = dynamic_cast<const Transform*>(component.get())) {
            clone = std::make_shared<Transform>(*transform);
            copy->transform_ = static_cast<Transform*>(clone.get());
          } else {
            // typeid applied to a reference to a polymorphic object gives its dynamic type, which
            // is what the registry is searched by.
            const Component& held = *component;
            const ComponentType* type = ComponentRegistry::FindByType(typeid(held));
            if (type == nullptr || !type->clone) {
              Log::Error(std::string("Instantiate: a component of type ") + typeid(held).name() +
                         " cannot be copied; left out of " + source.Name());
              continue;
            }
            clone = type->clone(*component);
          }
          clone->owner_ = copy.get();
          map.Add(component.get(), clone.get());
          copied.push_back(clone.get());
          copy->components_.push_back(std::move(clone));
        }
        for (auto& child : source.transform_->children_) {
          if (child->IsDestroyed()) continue;
          auto childCopy = copyNode(*child);
          childCopy->transform_->parent_ = copy.get();
          copy->transform_->children_.push_back(std::move(childCopy));
        }
        return copy;
      };

  auto root = copyNode(original);
  root->name_ = original.name_ + "(Clone)";
  // Runs only once the map holds every copied object and component, so a reference to a node
  // copied later can be found too.
  for (Component* component : copied) component->OnCloned(map);

  GameObject* raw = root.get();
  if (parent != nullptr) {
    root->transform_->parent_ = parent->GetGameObject();
    parent->children_.push_back(std::move(root));
  } else {
    engine.AddRoot(std::move(root));
  }
  HierarchyChanged();  // the copies' callbacks may have read their state before the link
  // All behaviours are registered before any is activated. With an inactive parent or an inactive
  // root, the copies stay registered without being activated here.
  for (Component* component : copied) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) engine.Register(behaviour);
  }
  if (raw->ActiveInHierarchy()) engine.Activate(raw, true);
  return raw;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  GameObject* root = object;
  while (root->transform_->parent_ != nullptr) root = root->transform_->parent_;
  if (root != object) {
    Log::Warning("DontDestroyOnLoad only works for top-level objects; keeping " + root->Name());
  }
  // The flag sits on the root alone, and IsPersistent climbs to the root to read it, so a whole
  // tree is kept or dropped together.
  root->persistent_ = true;
}

bool GameObject::IsPersistent() const {
  const GameObject* root = this;
  while (root->transform_->parent_ != nullptr) root = root->transform_->parent_;
  return root->persistent_;
}

// Asks the parents only when the counter has moved since the last answer. An object whose own flag
// is off is inactive without consulting its parent.
bool GameObject::ActiveInHierarchy() const {
  if (activeEpoch_ != g_hierarchyEpoch) {
    // The parent's state is cached on the way, so siblings reuse it.
    const GameObject* parent = transform_ != nullptr ? transform_->parent_ : nullptr;
    activeInHierarchy_ = activeSelf_ && (parent == nullptr || parent->ActiveInHierarchy());
    activeEpoch_ = g_hierarchyEpoch;
  }
  return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  if (transform_ == nullptr || Engine::Current() == nullptr) {  // not yet in a scene
    activeSelf_ = active;
    HierarchyChanged();
    return;
  }
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  // Must come between the two readings, or the second would return the cached first. Under an
  // inactive parent both are false, so the flag changes but the Engine is not called.
  HierarchyChanged();
  const bool now = ActiveInHierarchy();
  if (was != now && !IsDestroyed()) Engine::Get().Activate(this, now);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& child : transform_->children_) {
    if (!child->IsDestroyed() && child->name_ == name) return child.get();
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* node = transform_->parent_; node != nullptr; node = node->transform_->parent_) {
    path = node->name_ + "/" + path;
  }
  return path;
}

// Returns nullptr for a null component or a second Transform; otherwise the pointer stays owned by
// this object.
Component* GameObject::AddComponent(std::shared_ptr<Component> component) {
  if (!component) return nullptr;
  if (dynamic_cast<Transform*>(component.get()) != nullptr) {
    Log::Error("An object has exactly one Transform; " + name_ + " keeps its own");
    return nullptr;
  }
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

// The owner and the list entry are set before the Engine hears of the behaviour, so code run by
// Wake can already reach its object and sibling components.
void GameObject::Attach(std::shared_ptr<Component> component) {
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
    Engine& engine = Engine::Get();
    engine.Register(behaviour);
    if (ActiveInHierarchy() && !IsDestroyed()) engine.Wake(behaviour);
  }
}

}  // namespace engine
