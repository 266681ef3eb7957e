/*
 * Gives a component its transform by way of its owner and its type name from the registry.
 */
#include "engine/core/Component.h"

#include <typeindex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::Component(const Component& other) : Object(other) {}

Transform* Component::GetTransform() const {
  return owner_ != nullptr ? owner_->GetTransform() : nullptr;
}

std::string Component::TypeName() const {
  // typeid on the dereferenced object yields the most derived type, so a subclass never answers
  // with its base's name.
  const ComponentType* type = ComponentRegistry::FindByType(std::type_index(typeid(*this)));
  return type != nullptr ? type->name : std::string();
}

}  // namespace engine
