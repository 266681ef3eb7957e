/*
 * Get looks a dotted key up in the overrides first, then walks the parsed JSON tree; Set and
 * Reload change the same store under the same mutex. The file is loaded inside Get, and only when
 * no override matches. A failed read or parse leaves the tree null, so such keys read as empty.
 */
#include "core/ServiceSettings.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace {

// The settings are a few dozen short values: a larger file is refused unread.
constexpr size_t kMostSettingsBytes = 1 << 20;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  nlohmann::json file;
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> overrides;
};

Store& TheStore() {
  static Store store;
  return store;
}

void LoadLocked(Store& store) {
  if (store.loaded) return;
  // Set before reading, so a missing or malformed file is not tried again on every Get.
  store.loaded = true;
  const char* env = std::getenv("QUESSEL_SETTINGS");
  std::string path = (env != nullptr && *env != '\0') ? env : "settings/services.json";
  bool tooLarge = false;
  auto text = engine::ReadFileUpTo(path, kMostSettingsBytes, tooLarge);
  if (tooLarge) {
    engine::Log::Error("ServiceSettings: " + path + " is larger than " + std::to_string(kMostSettingsBytes) +
                       " bytes; settings ignored");
  }
  if (!text) return;
  // With exceptions off, malformed text gives a discarded value, caught just below.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::Log::Error("ServiceSettings: " + path + " is not a JSON object; settings ignored");
    return;
  }
  store.file = std::move(parsed);
}

}  // namespace

std::string ServiceSettings::Get(std::string_view key) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  // Overrides match the whole dotted key; overriding a parent does not hide its children in the
  // file.
  if (auto it = store.overrides.find(key); it != store.overrides.end()) return it->second;
  LoadLocked(store);
  const nlohmann::json* node = &store.file;
  size_t start = 0;
  while (true) {
    // For "dormant.resourceServer" the first pass takes "dormant" (dot at 7), the second starts at
    // 8, finds no dot and ends on "resourceServer".
    size_t dot = key.find('.', start);
    std::string part(key.substr(start, dot == std::string_view::npos ? key.npos : dot - start));
    if (!node->is_object()) return {};
    auto child = node->find(part);
    if (child == node->end()) return {};
    node = &*child;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (node->is_string()) return node->get<std::string>();
  // Numbers and flags read as their JSON text ("30", "true"), so a simulator's frame count can be
  // written as a number.
  if (node->is_number() || node->is_boolean()) return node->dump();
  return {};
}

void ServiceSettings::Set(std::string_view key, std::string value) {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.overrides[std::string(key)] = std::move(value);
}

void ServiceSettings::Reload() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.loaded = false;
  store.file = nlohmann::json();
  store.overrides.clear();
}
