#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::window {

// One pixel, 8 bits a channel, straight (not premultiplied) alpha.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

// A small picture, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
};

// What a name is drawn as. The art has no files: every picture is made from the name alone, the
// same name always giving the same pixels, its colours chosen from the name.
enum class ArtKind {
  Plain,    // a grey panel (fill, light top edge, dark outline) that the widget's colour tints
  Icon,     // a mirrored pixel figure on a clear ground (simple and tiled sprites)
  Frame,    // a bevelled panel in the name's colours, drawn nine-sliced (sliced sprites)
  Bar,      // a frame with a brighter body, for filled sprites
  Picture,  // a small landscape: sky, sun and hills (textures)
  Figure,   // a standing creature with eyes (animated models)
  Burst,    // rays around a bright core (particle and trail effects)
};

// The border of the nine-sliced kinds (Plain, Frame, Bar), in texels; their pictures are
// 2 * kSliceBorder + 1 texels square, the middle texel being the stretched body.
inline constexpr int kSliceBorder = 4;

// FNV-1a, 64 bits, with a final mix: the seed of everything made from a name.
uint64_t NameHash(std::string_view name);

// The picture of a name. Deterministic across runs, builds and machines.
Image MakeArt(ArtKind kind, std::string_view name);

// The name's five colours: outline, shadow, body, light, accent.
struct Palette {
  Rgba outline, dark, main, light, accent;
};
Palette PaletteFor(std::string_view name);

}  // namespace engine::window
