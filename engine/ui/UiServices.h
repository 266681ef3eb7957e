#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::ui {

// What the widgets need from the rest of the engine, set once at start-up so the toolkit does
// not depend on the asset store or the mixer: the button's click sound and the pixel sizes of
// named sprites and textures. Unset hooks make the button silent and "pixel perfect" keep sizes.
class UiServices {
 public:
  using SoundPlayer = std::function<void(const std::string& name, float volume, float pitch)>;
  using SpriteSize = std::function<std::optional<Vector2>(const std::string& atlas,
                                                          const std::string& sprite)>;
  using TextureSize = std::function<std::optional<Vector2>(const std::string& texture)>;

  static void SetSoundPlayer(SoundPlayer player);
  static void SetSpriteSizeLookup(SpriteSize lookup);
  static void SetTextureSizeLookup(TextureSize lookup);
  static void Reset();  // all hooks unset

  static void PlaySound(const std::string& name, float volume, float pitch);
  static std::optional<Vector2> SizeOfSprite(const std::string& atlas, const std::string& sprite);
  static std::optional<Vector2> SizeOfTexture(const std::string& texture);
};

}  // namespace engine::ui
