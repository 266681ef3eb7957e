/*
 * Reads a folder manifest into typed entries and makes assets from them. ReadFile loads the text,
 * parses it as strict JSON and hands it to Parse, which checks the outer shape and passes each
 * entry to ParseEntry. Errors travel up as text, each level adding its own context, and the first
 * one stops the parse. MakeAsset later turns a stored entry into the asset class of its kind.
 */
#include "engine/assets/Manifest.h"

#include "engine/assets/StrictJson.h"
#include "engine/core/AtomicFile.h"

#include <set>

namespace engine {
namespace {

// Fills `out` only when both parts are whole numbers from 1 to 65536, so a refused size leaves it
// untouched.
bool ReadSize(const nlohmann::json& value, PixelSize& out) {
  if (!value.is_array() || value.size() != 2) return false;
  for (auto& part : value) {
    // Compared as 64-bit before the narrowing to int below, so a huge number is refused and not
    // cut down to a plausible one. A value written as 90.0 is not an integer here.
    if (!part.is_number_integer() || part.get<int64_t>() <= 0 || part.get<int64_t>() > 65536) {
      return false;
    }
  }
  out = {value[0].get<int>(), value[1].get<int>()};
  return true;
}

// Stops at the first key outside the list and hands it back in `unknown` for the message.
bool OnlyKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
              std::string& unknown) {
  for (auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* name : allowed) known = known || key == name;
    if (!known) {
      unknown = key;
      return false;
    }
  }
  return true;
}

// On failure `entry` may be partly filled; Parse discards it. The returns use the comma operator
// to set the error and yield false in one statement.
bool ParseEntry(const nlohmann::json& json, ManifestEntry& entry, std::string& error) {
  if (!json.is_object()) return (error = "an entry must be an object"), false;
  auto kind = json.find("kind");
  if (kind == json.end() || !kind->is_string()) return (error = "\"kind\" must be a string"), false;
  const std::string name = kind->get<std::string>();
  std::string unknown;
  // Finds a required key, or sets an error such as: a texture needs "size". Callers only have to
  // return false on nullptr.
  auto need = [&](const char* key) -> const nlohmann::json* {
    auto it = json.find(key);
    if (it == json.end()) {
      error = std::string("a ") + name + " needs \"" + key + "\"";
      return nullptr;
    }
    return &*it;
  };
  if (name == "sprite" || name == "texture") {
    entry.kind = name == "sprite" ? AssetKind::Sprite : AssetKind::Texture;
    // Unknown keys are checked before missing ones, so a misspelt "size" is reported by the name
    // actually written.
    if (!OnlyKeys(json, {"kind", "size"}, unknown)) return (error = "unknown key \"" + unknown + "\""), false;
    const nlohmann::json* size = need("size");
    if (size == nullptr) return false;
    if (!ReadSize(*size, entry.size)) return (error = "\"size\" must be [width, height] in pixels"), false;
  } else if (name == "font") {
    entry.kind = AssetKind::Font;
    if (!OnlyKeys(json, {"kind", "size"}, unknown)) return (error = "unknown key \"" + unknown + "\""), false;
    const nlohmann::json* size = need("size");
    if (size == nullptr) return false;
    if (!size->is_number_integer() || size->get<int64_t>() <= 0 || size->get<int64_t>() > 4096) {
      return (error = "\"size\" must be a positive whole number of pixels"), false;
    }
    // The range check above makes the narrowing to int lossless.
    entry.fontSize = size->get<int>();
  } else if (name == "audio") {
    entry.kind = AssetKind::AudioClip;
    if (!OnlyKeys(json, {"kind", "length"}, unknown)) return (error = "unknown key \"" + unknown + "\""), false;
    const nlohmann::json* length = need("length");
    if (length == nullptr) return false;
    // The length must both fit JsonFloat and be above zero; a clip of length 0 is refused.
    if (!JsonFloat(*length, entry.length) || entry.length <= 0) {
      return (error = "\"length\" must be a positive number of seconds"), false;
    }
  } else if (name == "atlas") {
    entry.kind = AssetKind::Atlas;
    if (!OnlyKeys(json, {"kind", "sprites"}, unknown)) return (error = "unknown key \"" + unknown + "\""), false;
    const nlohmann::json* sprites = need("sprites");
    if (sprites == nullptr) return false;
    if (!sprites->is_object()) return (error = "\"sprites\" must map names to [width, height]"), false;
    for (auto& [sprite, size] : sprites->items()) {
      PixelSize pixels;
      // One bad sprite refuses the atlas, and with it the manifest. An atlas with no sprites at
      // all passes.
      if (sprite.empty() || !ReadSize(size, pixels)) {
        return (error = "sprite \"" + sprite + "\" must be a name with [width, height]"), false;
      }
      entry.sprites.emplace(sprite, pixels);
    }
  } else {
    return (error = "unknown kind \"" + name + "\""), false;
  }
  return true;
}

}  // namespace

// Leaves the entry unchanged, so it can make any number of assets; an atlas gets its own copy of
// the sprite map.
std::shared_ptr<Asset> ManifestEntry::MakeAsset(std::string path) const {
  switch (kind) {
    case AssetKind::Sprite: return std::make_shared<SpriteAsset>(std::move(path), size);
    case AssetKind::Texture: return std::make_shared<TextureAsset>(std::move(path), size);
    case AssetKind::Font: return std::make_shared<FontAsset>(std::move(path), fontSize);
    case AssetKind::Atlas: return std::make_shared<AtlasAsset>(std::move(path), sprites);
    case AssetKind::AudioClip: return std::make_shared<AudioClip>(std::move(path), length);
    // Kinds that ParseEntry does not produce, such as templates and scenes, have no manifest form.
    default: return nullptr;
  }
}

// Clears `out` first. On failure it may still hold the entries read before the bad one; ReadFile
// empties it again, but a direct caller must heed the result.
bool Manifest::Parse(const nlohmann::json& json, Manifest& out, std::string& error) {
  out.entries_.clear();
  if (!json.is_object()) return (error = "a manifest must be an object {\"entries\": {...}}"), false;
  for (auto& [key, value] : json.items()) {
    if (key != "entries") return (error = "unknown key \"" + key + "\""), false;
  }
  auto entries = json.find("entries");
  if (entries == json.end() || !entries->is_object()) {
    return (error = "\"entries\" must be an object of named entries"), false;
  }
  for (auto& [name, value] : entries->items()) {
    // Slashes and dots are refused, so "ui/icon" and "icon.png" are not valid names while
    // "icon_iconpkg" is.
    if (name.empty() || name.find('/') != std::string::npos || name.find('.') != std::string::npos) {
      return (error = "entry \"" + name + "\": a name is one path part without dots"), false;
    }
    ManifestEntry entry;
    std::string reason;
    if (!ParseEntry(value, entry, reason)) return (error = "entry \"" + name + "\": " + reason), false;
    out.entries_.emplace(name, std::move(entry));
  }
  return true;
}

bool Manifest::ReadFile(const std::filesystem::path& file, Manifest& out, std::string& error) {
  out.entries_.clear();
  std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return (error = "it cannot be read"), false;
  nlohmann::json json;
  // ParseStrictJson writes its reason into `error`, which is then wrapped with the prefix.
  if (!ParseStrictJson(*text, json, error)) return (error = "damaged JSON: " + error), false;
  if (Parse(json, out, error)) return true;
  out.entries_.clear();
  return false;
}

const ManifestEntry* Manifest::Find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
