/*
 * Installs two callbacks that answer a widget's size question by loading the asset and reading its
 * size. A failed load gives no value, as does a size without area.
 */
#include "engine/ui/AssetSizeLookup.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/ui/UiServices.h"

namespace engine::ui {
namespace {
std::optional<Vector2> AsVector(PixelSize size) {
  // Both sides must be positive: 64 by 0 gives no value, 64 by 32 gives {64, 32}.
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return Vector2{static_cast<float>(size.width), static_cast<float>(size.height)};
}
}  // namespace

void UseResourceStoreSizes(std::function<std::string(const std::string& atlas)> atlasPath,
                           std::function<std::string(const std::string& texture)> texturePath) {
  // The path function is captured by value because the lookup is called after this function has
  // returned.
  UiServices::SetSpriteSizeLookup(
      [atlasPath](const std::string& atlas, const std::string& sprite) -> std::optional<Vector2> {
        // Without a path function, the name itself is used as the store's path.
        auto asset = Resources::Load<AtlasAsset>(atlasPath ? atlasPath(atlas) : atlas);
        if (!asset) return std::nullopt;
        return AsVector(asset->SpriteSize(sprite));
      });
  UiServices::SetTextureSizeLookup(
      [texturePath](const std::string& texture) -> std::optional<Vector2> {
        auto asset = Resources::Load<TextureAsset>(texturePath ? texturePath(texture) : texture);
        if (!asset) return std::nullopt;
        return AsVector(asset->Size());
      });
}

}  // namespace engine::ui
