/*
 * Keeps one process-wide table of component types, owned by C++ type and indexed by name, where
 * adding a type again updates its entry in place so pointers handed out stay valid.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byType;
  std::map<std::string, ComponentType*, std::less<>> byName;
};

Registry& Types() {
  // Built on first use, so registrations made during static initialisation find it ready.
  static Registry registry;
  return registry;
}

}  // namespace

const ComponentType& ComponentRegistry::Add(ComponentType type) {
  Registry& registry = Types();
  std::lock_guard lock(registry.mutex);
  auto& slot = registry.byType[type.type];
  if (!slot) {
    slot = std::make_unique<ComponentType>(std::move(type));
  } else {
    // An empty name leaves the present one alone; a type first added unnamed gains its name here.
    if (!type.name.empty() && slot->name != type.name) {
      if (!slot->name.empty()) registry.byName.erase(slot->name);
      slot->name = type.name;
    }
    // Only name and reader can change later; create, clone and passes stay from the first add.
    if (type.readFields) slot->readFields = std::move(type.readFields);
  }
  if (!slot->name.empty()) {
    // emplace never overwrites: on a clash the earlier type keeps the name.
    auto [it, inserted] = registry.byName.emplace(slot->name, slot.get());
    if (!inserted && it->second != slot.get()) {
      Log::Error("Component type name registered twice: " + slot->name);
    }
  }
  return *slot;
}

const ComponentType* ComponentRegistry::FindByName(std::string_view name) {
  Registry& registry = Types();
  std::lock_guard lock(registry.mutex);
  auto it = registry.byName.find(name);
  return it == registry.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::FindByType(std::type_index type) {
  Registry& registry = Types();
  std::lock_guard lock(registry.mutex);
  auto it = registry.byType.find(type);
  return it == registry.byType.end() ? nullptr : it->second.get();
}

}  // namespace engine
