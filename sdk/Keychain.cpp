/*
 * Stores string values by key, either in memory or in a JSON file. The file variant keeps no
 * cache: each operation loads the whole file, and a change writes the whole map back under the
 * same lock. Both variants refuse text that JSON could not hold, so the memory one behaves like
 * the file one in tests. GetKeychain hands out one shared instance, made on first use unless
 * SetKeychain supplied one.
 */
#include "sdk/Keychain.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"

namespace sdk {

namespace {

constexpr const char* kNotText = "a key or value is not UTF-8 text";

// Keys and values are text: a keychain stores UTF-8 only (the desktop one as JSON strings).
bool IsUtf8Text(std::string_view text) {
  // Serialising is the test itself: dump throws on invalid UTF-8, and the text it produces is
  // dropped.
  try {
    (void)nlohmann::json(std::string(text)).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

// ---- memory ---------------------------------------------------------------------------------

Keychain::Read MemoryKeychain::Get(std::string_view key) {
  std::lock_guard lock(mutex_);
  // A locked store gives ok = false, while a missing key gives ok = true with no value; callers
  // must check ok before treating a key as absent.
  if (failing_) return {false, std::nullopt, "the keychain is locked"};
  auto it = values_.find(key);
  if (it == values_.end()) return {true, std::nullopt, ""};
  return {true, it->second, ""};
}

bool MemoryKeychain::Set(std::string_view key, std::string_view value, std::string* error) {
  std::lock_guard lock(mutex_);
  if (failing_) {
    if (error != nullptr) *error = "the keychain is locked";
    return false;
  }
  if (!IsUtf8Text(key) || !IsUtf8Text(value)) {
    if (error != nullptr) *error = kNotText;
    return false;
  }
  values_[std::string(key)] = std::string(value);
  return true;
}

bool MemoryKeychain::Remove(std::string_view key, std::string* error) {
  std::lock_guard lock(mutex_);
  if (failing_) {
    if (error != nullptr) *error = "the keychain is locked";
    return false;
  }
  // Removing a missing key counts as success.
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return true;
}

void MemoryKeychain::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}

// ---- file -----------------------------------------------------------------------------------

FileKeychain::FileKeychain(std::filesystem::path file) : file_(std::move(file)) {}

// Fills the map from the file, where a missing file means an empty store. On failure the map may
// be partly filled, so callers must not use it.
bool FileKeychain::Load(Values& values, std::string& error) const {
  values.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return true;  // nothing stored yet
  std::optional<std::string> text = engine::ReadWholeFile(file_);
  if (!text) {
    error = "cannot read " + file_.string();
    return false;
  }
  // The last argument turns parse exceptions into a discarded value; an empty file ends up here as
  // damaged too.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = file_.string() + " is damaged";
    return false;
  }
  for (auto& [key, value] : json.items()) {
    // A single non-string entry fails the whole load. Skipping it instead would lose it at the
    // next Store, which writes just what is in the map.
    if (!value.is_string()) {
      error = file_.string() + " is damaged";
      return false;
    }
    values[key] = value.get<std::string>();
  }
  return true;
}

bool FileKeychain::Store(const Values& values, std::string& error) const {
  nlohmann::json json = nlohmann::json::object();
  for (auto& [key, value] : values) json[key] = value;
  std::string text;
  try {
    text = json.dump(2);
  } catch (const nlohmann::json::exception&) {
    error = kNotText;  // a value read from a file that was not written here
    return false;
  }
  return engine::WriteFileAtomically(file_, text, &error);
}

Keychain::Read FileKeychain::Get(std::string_view key) {
  std::lock_guard lock(mutex_);
  Values values;
  std::string error;
  if (!Load(values, error)) return {false, std::nullopt, error};
  auto it = values.find(key);
  if (it == values.end()) return {true, std::nullopt, ""};
  return {true, it->second, ""};
}

// Shared body of Set and Remove: a null value means remove, while a pointer to an empty string
// stores an empty value. The lock spans load, edit and store, so two threads' changes through this
// object cannot overwrite each other.
bool FileKeychain::Change(std::string_view key, const std::string* value, std::string* error) {
  std::lock_guard lock(mutex_);
  Values values;
  std::string reason;
  bool ok = Load(values, reason);
  if (ok) {
    if (value != nullptr) {
      values[std::string(key)] = *value;
    } else if (auto it = values.find(key); it != values.end()) {
      values.erase(it);
    }
    // Reached only after a successful load, which is what keeps a damaged file untouched. Removing
    // an absent key still rewrites the file.
    ok = Store(values, reason);
  }
  if (!ok && error != nullptr) *error = reason;
  return ok;
}

bool FileKeychain::Set(std::string_view key, std::string_view value, std::string* error) {
  if (!IsUtf8Text(key) || !IsUtf8Text(value)) {
    if (error != nullptr) *error = kNotText;
    return false;
  }
  // Change tells set from remove by a string pointer, so the view is copied into a string that
  // lives through the call.
  const std::string text(value);
  return Change(key, &text, error);
}

bool FileKeychain::Remove(std::string_view key, std::string* error) { return Change(key, nullptr, error); }

// ---- the process's keychain -----------------------------------------------------------------

std::filesystem::path DefaultKeychainPath() {
  if (const char* path = std::getenv("QUESSEL_KEYCHAIN"); path != nullptr && *path != '\0') return path;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
    return std::filesystem::path(config) / "quessel" / "keychain.json";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".config" / "quessel" / "keychain.json";
  }
  return std::filesystem::current_path() / "quessel-keychain.json";
}

namespace {
struct Current {
  std::mutex mutex;
  std::shared_ptr<Keychain> keychain;
};
Current& TheCurrent() {
  static Current current;
  return current;
}
}  // namespace

// The lock covers the creation, so threads racing on the first call get the same instance. The
// path is worked out at that moment; later changes to the environment do not move an existing
// keychain.
Keychain& GetKeychain() {
  Current& current = TheCurrent();
  std::lock_guard lock(current.mutex);
  if (!current.keychain) current.keychain = std::make_shared<FileKeychain>(DefaultKeychainPath());
  return *current.keychain;
}

// Setting null makes the next GetKeychain build a new default. References obtained earlier do not
// keep the replaced keychain alive.
void SetKeychain(std::shared_ptr<Keychain> keychain) {
  Current& current = TheCurrent();
  std::lock_guard lock(current.mutex);
  current.keychain = std::move(keychain);
}

}  // namespace sdk
