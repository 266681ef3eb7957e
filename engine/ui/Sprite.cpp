/*
 * Gives pictures their natural size, rounded to whole units, after the base Widget step.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

#include "engine/ui/UiServices.h"

namespace engine::ui {
namespace {
void TakeSize(Widget& widget, std::optional<Vector2> size) {
  // Without a known size the widget keeps its own.
  if (!size) return;
  widget.width = static_cast<int>(std::lround(size->x));
  widget.height = static_cast<int>(std::lround(size->y));
}
}  // namespace

void Sprite::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  // Sliced and Tiled keep the size they were given.
  if (type == Type::Simple || type == Type::Filled) {
    TakeSize(*this, UiServices::SizeOfSprite(atlas, spriteName));
  }
}

void Texture::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  TakeSize(*this, UiServices::SizeOfTexture(mainTexture));
}

}  // namespace engine::ui
