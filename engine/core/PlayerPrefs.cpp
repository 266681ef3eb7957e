/*
 * Keeps typed preferences in memory and mirrors them in a JSON file. The constructor loads the
 * file once; after that the getters read the map alone, and a change goes to the map first and
 * then rewrites the whole file through Write. In the file an entry is an object whose one member
 * names the type, so an int and a float of equal value stay distinct. The static functions at the
 * end pass their calls on to the store of the engine current at that moment.
 */
#include "engine/core/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// JSON has no infinities or NaN (a dump writes null, which would refuse the whole file when read
// back), so a float that is not finite is kept as the text "inf", "-inf" or "nan".
nlohmann::json FloatJson(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

// The reverse of FloatJson. Anything but the three known texts gives nullopt, which makes Load
// refuse the entry.
std::optional<float> SpecialFloat(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (text == "inf") return std::numeric_limits<float>::infinity();
  if (text == "-inf") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

// A missing file is no fault: the store starts empty, and the file is first made by a later Write.
// A bad file is moved aside here, before a Write can replace it.
void PrefStore::Load() {
  values_.clear();
  keepFile_ = false;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  bool tooLarge = false;
  auto text = ReadFileUpTo(file_, PrefStore::kMostFileBytes, tooLarge);
  // No text counts as damage whatever the reason, so a file that cannot be read is moved aside
  // too.
  bool damaged = !text.has_value();
  if (tooLarge) {
    // Preferences are a few flags and short texts; a file past the bound is not read (each
    // change would rewrite all of it) and is kept aside like a damaged one.
    Log::Error("Preferences file " + file_.string() + " is larger than " + std::to_string(kMostFileBytes) +
               " bytes; starting with no preferences");
  }
  if (text) {
    try {
      auto json = nlohmann::json::parse(*text);
      if (!json.is_object()) throw std::runtime_error("not an object");
      for (auto& [key, entry] : json.items()) {
        // The expected form is {"score": {"int": 5}}: one member, whose name is the type.
        if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry " + key);
        if (entry.contains("int") && entry["int"].is_number_integer()) {
          values_[key] = entry["int"].get<int>();
        } else if (entry.contains("float") && entry["float"].is_number()) {
          // The member's name decides the type, not the look of the number: {"float": 2} is read
          // as the float 2, while {"int": 2.5} matches no branch and is refused.
          values_[key] = entry["float"].get<float>();
        } else if (auto special = entry.contains("float") ? SpecialFloat(entry["float"]) : std::nullopt) {
          values_[key] = *special;
        } else if (entry.contains("string") && entry["string"].is_string()) {
          values_[key] = entry["string"].get<std::string>();
        } else {
          throw std::runtime_error("bad entry " + key);
        }
      }
    } catch (const std::exception& error) {
      damaged = true;
      // Loading is all or nothing: entries read before the bad one are dropped too.
      values_.clear();
      Log::Error("Preferences file " + file_.string() + " is damaged (" + error.what() +
                 "); starting with no preferences");
    }
  }
  if (damaged) {
    // Each damaged file gets a name of its own ("prefs.json.damaged-1", "-2", ...), so an
    // earlier one is never replaced.
    std::string error;
    if (auto aside = MoveAside(file_, "damaged", &error)) {
      Log::Error("Preferences file " + file_.string() + " is kept as " + aside->string());
    } else {
      // From here on Write returns at once, while the setters and getters still work on the map.
      keepFile_ = true;
      Log::Error("Preferences file " + file_.string() + " could not be kept aside (" + error +
                 "); preferences are not written this run, so the file stays as it is");
    }
  }
}

// Const because it changes the file and not the store. A failed write is only logged: the values
// stay in memory, and the next change tries again with the full map.
void PrefStore::Write() const {
  if (keepFile_) return;
  nlohmann::json json = nlohmann::json::object();
  for (auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value)) json[key] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&value)) json[key] = {{"float", FloatJson(*f)}};
    else json[key] = {{"string", std::get<std::string>(value)}};
  }
  // Bytes that are not UTF-8 (in a key or a string) are written as U+FFFD: a strict dump would
  // throw, and every later write of the same values with it.
  const std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string error;
  if (!WriteFileAtomically(file_, text, &error)) {
    Log::Error("Preferences could not be written: " + error);
  }
}

// Types are not converted: after SetInt("volume", 3), GetFloat("volume", 1) gives 1, as get_if
// yields null for another type.
int PrefStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(fallback);
}

// Replaces the type along with the value, so a key holds one value at a time.
void PrefStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  Write();
}

void PrefStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  Write();
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  Write();
}

// True whatever the stored type, so a getter of another type can still return its fallback.
bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // An absent key changes nothing, so the file is not rewritten.
  if (it == values_.end()) return;
  values_.erase(it);
  Write();
}

// Leaves a file with an empty JSON object rather than removing it.
void PrefStore::DeleteAll() {
  values_.clear();
  Write();
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
  return Engine::Get().Prefs().GetInt(key, fallback);
}
float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
  return Engine::Get().Prefs().GetFloat(key, fallback);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return Engine::Get().Prefs().GetString(key, fallback);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Engine::Get().Prefs().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Engine::Get().Prefs().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Engine::Get().Prefs().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) { return Engine::Get().Prefs().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Engine::Get().Prefs().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Engine::Get().Prefs().DeleteAll(); }

}  // namespace engine
