#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;

// A node of the scene: a name, an active flag, a layer, a Transform and ordered components.
// Objects are owned by the scene (top-level objects) or by their parent's Transform.
class GameObject : public Object {
 public:
  // Makes an active object under `parent`, or at the current scene's top level.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // An active object by path. "Name" matches any active object so named; "a/b" an object b whose
  // parent is a; "/a/b" anchors a at the top level. Inactive objects and their subtrees are
  // never found.
  static GameObject* Find(std::string_view path);
  // A deep copy of `original` with its components and their fields, under `parent` (or at the
  // top level), named as the original + "(Clone)". Copies wake when they are active.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  static void DontDestroyOnLoad(GameObject* object);

  explicit GameObject(std::string name);  // use Create; public for make_shared
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The name of the object template this object is the root of an instance of ("hero1_modelpkg"),
  // kept when the object is renamed; empty for other objects. Copies keep it.
  const std::string& TemplateName() const { return templateName_; }
  void SetTemplateName(std::string name) { templateName_ = std::move(name); }
  bool ActiveSelf() const { return activeSelf_; }
  // Cached: worked out again only after an object was activated, deactivated or moved.
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  bool IsPersistent() const;  // kept across scene loads

  Transform* GetTransform() const { return transform_; }
  // A direct child by name, inactive ones included.
  GameObject* FindChild(std::string_view name) const;
  std::string Path() const;  // "a/b/c" from the top level

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    ComponentRegistry::Ensure<T>();
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // Adds a component made by the registry; the object takes ownership.
  Component* AddComponent(std::shared_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    return out;
  }
  // Self first, then descendants depth-first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
      for (T* c : object.GetComponents<T>()) out.push_back(c);
      return true;
    });
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;

  void Attach(std::shared_ptr<Component> component);
  // Calls visit(object) in depth-first order while it answers true.
  template <class F>
  bool VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (auto& child : transform_->Children()) {
      if (!child->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
  }
  // Some object was activated, deactivated or moved: every cached active state is stale.
  static void HierarchyChanged();
  static uint64_t HierarchyEpoch();

  std::string name_;
  std::string templateName_;
  bool activeSelf_ = true;
  mutable bool activeInHierarchy_ = false;
  mutable uint64_t activeEpoch_ = 0;  // activeInHierarchy_ holds for this epoch of changes
  bool persistent_ = false;
  int layer_ = 0;
  Transform* transform_ = nullptr;  // components_[0]
  std::vector<std::shared_ptr<Component>> components_;
};

// Destroys an object (with its subtree) or a component at the end of the frame, or once
// `delaySeconds` of game time have passed. The object stays findable until then.
void Destroy(Object* target, float delaySeconds = 0.0f);

}  // namespace engine
