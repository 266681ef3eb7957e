/*
 * Gives asset kinds their text names and answers name lookups on assets and atlases.
 */
#include "engine/assets/Asset.h"

namespace engine {

const char* AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Template: return "template";
    case AssetKind::Scene: return "scene";
    case AssetKind::Bytes: return "bytes";
    case AssetKind::Sprite: return "sprite";
    case AssetKind::Texture: return "texture";
    case AssetKind::Font: return "font";
    case AssetKind::Atlas: return "atlas";
    case AssetKind::AudioClip: return "audio";
  }
  // Reached only by a value outside the enum, as the switch covers each enumerator.
  return "";
}

std::string_view Asset::Name() const {
  std::string_view path = path_;
  const size_t slash = path.rfind('/');
  // "ResSound/click_soundpkg" gives "click_soundpkg". The view points into path_, so it must not
  // outlive the asset.
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

PixelSize AtlasAsset::SpriteSize(std::string_view sprite) const {
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? PixelSize{} : it->second;
}

}  // namespace engine
