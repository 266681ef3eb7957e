/*
 * Collects asset expectations in one process-wide list, guarded by a mutex so that threads can
 * declare and read them at once.
 */
#include "engine/assets/AssetRequirements.h"

#include <mutex>

namespace engine {
namespace {
struct List {
  std::mutex mutex;
  std::vector<AssetRequirement> items;
};
// Built on first use, so declarations made during static initialisation find it ready.
List& Items() {
  static List list;
  return list;
}
}  // namespace

void AssetRequirements::RequireAsset(std::string path, std::string where) {
  RequireNode(std::move(path), "", std::move(where));
}

void AssetRequirements::RequireNode(std::string templatePath, std::string nodePath,
                                    std::string where) {
  List& list = Items();
  std::lock_guard lock(list.mutex);
  list.items.push_back({std::move(templatePath), std::move(nodePath), std::move(where)});
}

// Returns a copy, which callers can walk without the lock while others add.
std::vector<AssetRequirement> AssetRequirements::All() {
  List& list = Items();
  std::lock_guard lock(list.mutex);
  return list.items;
}

void AssetRequirements::Clear() {
  List& list = Items();
  std::lock_guard lock(list.mutex);
  list.items.clear();
}

}  // namespace engine
