#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Typed key-value preferences in one JSON file, written atomically at every change. A damaged
// file, or one larger than kMostFileBytes, is logged, kept aside as "<file>.damaged-N" and read
// as empty.
class PrefStore {
 public:
  static constexpr size_t kMostFileBytes = 1 << 20;

  explicit PrefStore(std::filesystem::path file);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void Write() const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  // A damaged file that could not be moved aside: the values live in memory only, so that no
  // write replaces the player's file.
  bool keepFile_ = false;
};

// The current engine's preferences; a missing key or another type reads as the fallback.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace engine
