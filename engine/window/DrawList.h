#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/window/PixelArt.h"

namespace engine::window {

// A rectangle of screen pixels, origin at the top-left corner, y down.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return !(w > 0 && h > 0); }
  PixelRect Intersect(const PixelRect& other) const;
};

// What a label asks of the text renderer.
struct TextLook {
  std::string text;  // as stored: colour and underline codes kept
  bool encoded = true;
  int fontSize = 24;  // UI units
  ui::Label::FontStyle style = ui::Label::FontStyle::Normal;
  ui::Label::Effect effect = ui::Label::Effect::None;
  Color effectColor{0, 0, 0, 1};
  Vector2 effectDistance{1, 1};  // UI units
  int spacingX = 0, spacingY = 0, maxLines = 0;
  ui::Label::Overflow overflow = ui::Label::Overflow::ShrinkContent;
  Vector2 align{0.5f, 0.5f};  // from the pivot: 0 left/bottom, 1 right/top
};

// One thing to draw: a quad in screen pixels with its art (or text), tint and clip.
struct DrawItem {
  enum class Kind { Art, Sliced, Tiled, Text };
  Kind kind = Kind::Art;
  ArtKind art = ArtKind::Plain;
  std::string name;       // the art's name (the pixels come from it)
  std::weak_ptr<Object> object;  // the drawing object
  Vector2 corner[4];      // top-left, top-right, bottom-right, bottom-left, screen pixels
  float width = 0, height = 0;  // the widget's size in its own units
  Vector2 unitPixels{1, 1};     // screen pixels per local unit along its x and y
  Color color;                  // tint; a is the final alpha (own times the panels')
  bool clipped = false;
  PixelRect clip;               // when clipped: only this part shows
  float fill = 1;               // Filled sprites: the shown share, from the left
  TextLook text;                // Kind::Text only

  // Draw order: panel sorting order, panel depth, widget depth, then hierarchy order.
  int sortingOrder = 0, panelDepth = 0, depth = 0;
  size_t order = 0;

  // The drawing object's hierarchy path, for tests and logs: made when asked for, "" once the
  // object is gone.
  std::string Path() const;
  bool AxisAligned() const;
  PixelRect Bounds() const;  // the quad's bounding box
};

// Sizes, in UI units, of what has no widget: animated models and particle effects.
inline constexpr float kModelWidth = 120, kModelHeight = 160, kEffectSize = 120;

// Everything the engine's active objects show on a screen of width by height pixels, in the
// order it is drawn: every enabled sprite, texture and label (models and effects too), tinted
// and faded by its panels, clipped by its clipping panels, mapped through the UI root. Items
// that show nothing (fully faded, clipped away, zero sized) are left out.
std::vector<DrawItem> CollectDrawList(Engine& engine, int width, int height);

}  // namespace engine::window
