#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture from an atlas, by the atlas's name and the sprite's name in its manifest.
class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  std::string atlas;
  std::string spriteName;
  Type type = Type::Simple;
  float fillAmount = 1;  // Filled: the shown part, 0..1

  // Position to whole units; Simple and Filled sprites take the sprite's own size.
  void MakePixelPerfect() override;
};

// A whole texture asset, by its name.
class Texture : public Widget {
 public:
  std::string mainTexture;

  // Position to whole units and the texture's own size.
  void MakePixelPerfect() override;
};

}  // namespace engine::ui
