#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

// One entry of a folder's `_index.json`: an asset with no file of its own.
struct ManifestEntry {
  AssetKind kind = AssetKind::Sprite;
  PixelSize size;                                        // sprite, texture
  int fontSize = 0;                                      // font
  float length = 0;                                      // audio, seconds
  std::map<std::string, PixelSize, std::less<>> sprites;  // atlas

  std::shared_ptr<Asset> MakeAsset(std::string path) const;
};

// A folder's manifest:
//   {"entries": {
//      "click_soundpkg": {"kind": "audio", "length": 0.3},
//      "bg_texpkg":      {"kind": "texture", "size": [720, 1280]},
//      "icon_iconpkg":   {"kind": "sprite", "size": [90, 90]},
//      "main_fontpkg":   {"kind": "font", "size": 24},
//      "c_atlaspkg":     {"kind": "atlas", "sprites": {"c10": [198, 90]}}}}
// Strict: an unknown kind or key, a missing or non-positive measure refuses the whole manifest.
class Manifest {
 public:
  // False, with the reason (naming the entry) in `error`, when the manifest is not well formed.
  static bool Parse(const nlohmann::json& json, Manifest& out, std::string& error);
  // Reads and parses a manifest file strictly; false with the reason ("damaged JSON: ...").
  static bool ReadFile(const std::filesystem::path& file, Manifest& out, std::string& error);

  const ManifestEntry* Find(std::string_view name) const;
  const std::map<std::string, ManifestEntry, std::less<>>& Entries() const { return entries_; }

 private:
  std::map<std::string, ManifestEntry, std::less<>> entries_;
};

}  // namespace engine
