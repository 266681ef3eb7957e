/*
 * Keeps one process-wide table of 32 layer names, guarded by a mutex, and translates between names
 * and indices.
 */
#include "engine/core/Layers.h"

#include <array>
#include <mutex>

namespace engine {
namespace {
struct Table {
  std::mutex mutex;
  std::array<std::string, 32> names{};
  Table() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "HeadBar";
  }
};
Table& Names() {
  static Table table;
  return table;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  Table& table = Names();
  std::lock_guard lock(table.mutex);
  for (size_t i = 0; i < table.names.size(); ++i) {
    // Unnamed slots are passed over, otherwise an empty name would match slot 3 of the starting
    // table. When two layers share a name, the lowest index wins.
    if (!table.names[i].empty() && table.names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  Table& table = Names();
  std::lock_guard lock(table.mutex);
  // The name is copied while the lock is held, so a later Define cannot change the caller's
  // string.
  return table.names[static_cast<size_t>(layer)];
}

bool Layers::Define(int layer, std::string name) {
  if (layer < 0 || layer >= 32 || name.empty()) return false;
  Table& table = Names();
  std::lock_guard lock(table.mutex);
  table.names[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

}  // namespace engine
