#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine {

class FieldSource;

// Reads a component's fields from a template; false (with FieldSource::Fail) refuses it.
using FieldReader = std::function<bool(Component& component, FieldSource& fields)>;

struct ComponentType {
  std::string name;  // "" for types known only by their C++ type
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> create;
  std::function<std::shared_ptr<Component>(const Component&)> clone;
  FieldReader readFields;  // empty: the type takes no fields in templates
  uint8_t passes = Behaviour::kAllPasses;  // for a behaviour: the frame passes it overrides
};

// Every component type the engine can make by name or copy. Types added with AddComponent<T>
// register themselves for copying; templates need the name, given once with Register<T>.
class ComponentRegistry {
 public:
  // Names a type for templates. The reader gets the component as a T:
  //   ComponentRegistry::Register<Label>("Label", [](Label& l, FieldSource& f) {
  //     return f.Read("text", l.text); });
  template <class T>
  static const ComponentType& Register(std::string name) {
    return Add(MakeType<T>(std::move(name)));
  }
  template <class T, class Reader>
  static const ComponentType& Register(std::string name, Reader reader) {
    ComponentType type = MakeType<T>(std::move(name));
    type.readFields = [reader](Component& component, FieldSource& fields) {
      return reader(static_cast<T&>(component), fields);
    };
    return Add(std::move(type));
  }
  template <class T>
  static const ComponentType& Ensure() {
    if (const ComponentType* type = FindByType(typeid(T))) return *type;
    return Add(MakeType<T>(""));
  }

  static const ComponentType* FindByName(std::string_view name);
  static const ComponentType* FindByType(std::type_index type);

 private:
  template <class T>
  static ComponentType MakeType(std::string name) {
    ComponentType type;
    type.name = std::move(name);
    type.type = typeid(T);
    if constexpr (std::is_base_of_v<Behaviour, T>) type.passes = Behaviour::PassesOf<T>();
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = [] { return std::make_shared<T>(); };
    }
    if constexpr (std::is_copy_constructible_v<T>) {
      type.clone = [](const Component& original) {
        return std::make_shared<T>(static_cast<const T&>(original));
      };
    }
    return type;
  }
  static const ComponentType& Add(ComponentType type);
};

}  // namespace engine
