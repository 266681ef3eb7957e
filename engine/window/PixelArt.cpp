/*
 * Paints small images from nothing but a kind and a name, so the same pair gives the same pixels
 * each time. NameHash turns the name into 64 bits; PaletteFor takes colours from them, and the
 * painters seed a Sequence with them. MakeArt chooses the painter: panels come from SlicedPanel,
 * icons and figures grow in MirroredShape, and Picture and Burst compute each texel by formula.
 * Random draws are taken in a fixed order, so adding, removing or moving one changes the art of
 * existing names.
 */
#include "engine/window/PixelArt.h"

#include <algorithm>
#include <cmath>

namespace engine::window {
namespace {

// splitmix64: a small, well-mixed sequence from one seed.
class Sequence {
 public:
  explicit Sequence(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    // The state just steps by an odd constant and wraps at 64 bits; the mixing below works on a
    // copy and never feeds back into it.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 <= value < 1
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uses up one draw whatever p is. Unit stays below 1, so p of 1 or more is always true, and p of
  // 0 or less never is.
  bool Chance(double p) { return Unit() < p; }

 private:
  uint64_t state_;
};

uint8_t Channel(double v) {
  // Rounds first, then clamps: 0.5 gives 128, and values outside 0..1 end at 0 or 255 instead of
  // wrapping in the cast.
  return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255));
}

// Hue in turns (0..1), saturation and value 0..1.
Rgba Hsv(double h, double s, double v, uint8_t a = 255) {
  // Wraps any hue into one turn, so callers may add offsets freely: 1.08 becomes 0.08 and -0.25
  // becomes 0.75.
  h -= std::floor(h);
  const double f = h * 6.0;
  // The remainder catches a hue that rounding has pushed to exactly 1, which would give sector 6.
  const int sector = static_cast<int>(f) % 6;
  const double frac = f - std::floor(f);
  // p is the lowest channel, q falls and t rises across the sector. Hue 0.25 with s and v at 1
  // gives f 1.5, sector 1 and q 0.5, so the colour is (128, 255, 0).
  const double p = v * (1 - s), q = v * (1 - s * frac), t = v * (1 - s * (1 - frac));
  double r = v, g = t, b = p;
  switch (sector) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
  }
  return {Channel(r), Channel(g), Channel(b), a};
}

Rgba Grey(double v, uint8_t a = 255) { return {Channel(v), Channel(v), Channel(v), a}; }

Image Blank(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width * height), Rgba{});
  return image;
}

// A nine-slice panel of the given colours: outline ring, a light top and left inner edge, a
// shadowed bottom and right one, and the body.
Image SlicedPanel(Rgba outline, Rgba light, Rgba body, Rgba shadow) {
  // Two borders with a single row and column of body between them.
  const int n = 2 * kSliceBorder + 1;
  Image image = Blank(n, n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Distance to the nearest side: 0 on the outline ring, 1 on the bevel, more in the body.
      const int edge = std::min({x, y, n - 1 - x, n - 1 - y});
      Rgba c = body;
      if (edge == 0) {
        c = outline;
      } else if (edge == 1) {
        // Where the two bevel colours meet, at the top right and bottom left, shadow wins.
        c = (y == 1 || x == 1) && y < n - 2 && x < n - 2 ? light : shadow;
      }
      image.At(x, y) = c;
    }
  }
  // Rounded corners: the outermost corner texels are clear.
  for (int cx : {0, n - 1}) {
    for (int cy : {0, n - 1}) image.At(cx, cy) = Rgba{};
  }
  return image;
}

// Fills `image` with a figure mirrored about its vertical middle: each cell of the left half is
// set with a chance that grows towards the middle; then outlines and shading are drawn.
void MirroredShape(Image& image, Sequence& seq, const Palette& pal, int margin, double density) {
  const int w = image.width, h = image.height;
  std::vector<uint8_t> cells(static_cast<size_t>(w * h), 0);
  auto cell = [&](int x, int y) -> uint8_t& { return cells[static_cast<size_t>(y * w + x)]; };
  // Rounded up, so that an odd width includes its middle column, which mirrors onto itself.
  const int half = (w + 1) / 2;
  const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
  int filled = 0;
  // A margin of at least 1 leaves a free ring in which the outline of the outermost cells can be
  // drawn.
  for (int y = margin; y < h - margin; ++y) {
    for (int x = margin; x < half; ++x) {
      const double dx = (x - cx) / (w / 2.0), dy = (y - cy) / (h / 2.0);
      // For a 16 by 16 icon with density 0.78, cell (7, 7) beside the middle is set with a chance
      // of about 0.74, and corner cell (1, 1) with about 0.26.
      const double p = density - 0.45 * std::sqrt(dx * dx + dy * dy);
      if (seq.Chance(p)) {
        cell(x, y) = seq.Chance(0.14) ? 2 : 1;  // 2: accent
        cell(w - 1 - x, y) = cell(x, y);
        filled += 2;
      }
    }
  }
  // The limit is an eighth of the area: 32 cells of a 16 by 16 image. The diamond is laid over the
  // cells already set, which stay.
  if (filled < (w * h) / 8) {  // too sparse to read: a diamond in the middle
    for (int y = margin; y < h - margin; ++y) {
      for (int x = margin; x < w - margin; ++x) {
        if (std::fabs(x - cx) + std::fabs(y - cy) <= std::min(w, h) / 3.0) cell(x, y) = 1;
      }
    }
  }
  // Positions outside the image count as empty, so neighbours can be asked for without a bounds
  // check at the call.
  auto set = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && cell(x, y) != 0; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (cell(x, y) != 0) {
        Rgba c = cell(x, y) == 2 ? pal.accent : pal.main;
        // Edge shading replaces the accent colour too, and a cell open both above and below takes
        // the light one.
        if (!set(x, y - 1)) c = pal.light;        // lit from above
        else if (!set(x, y + 1)) c = pal.dark;    // shadow below
        image.At(x, y) = c;
      } else if (set(x - 1, y) || set(x + 1, y) || set(x, y - 1) || set(x, y + 1)) {
        // Only empty cells touching a set one by a side are outlined; diagonal contact is not
        // enough.
        image.At(x, y) = pal.outline;
      }
    }
  }
}

Image Icon(std::string_view name) {
  const Palette pal = PaletteFor(name);
  // The constant differs from painter to painter, so an icon and a figure of one name share a
  // palette but not a random sequence.
  Sequence seq(NameHash(name) ^ 0x1C0Aull);
  Image image = Blank(16, 16);
  MirroredShape(image, seq, pal, 1, 0.78);
  return image;
}

Image Figure(std::string_view name) {
  const Palette pal = PaletteFor(name);
  Sequence seq(NameHash(name) ^ 0xF16ull);
  Image image = Blank(16, 20);
  MirroredShape(image, seq, pal, 1, 0.82);
  // A head: a round block at the top with two eyes; legs below.
  const int headTop = 2, headSize = 6, left = 5;
  for (int y = headTop; y < headTop + headSize; ++y) {
    for (int x = left; x < left + headSize; ++x) {
      const bool corner = (y == headTop || y == headTop + headSize - 1) &&
                          (x == left || x == left + headSize - 1);
      image.At(x, y) = corner ? pal.outline : (y == headTop ? pal.light : pal.main);
    }
  }
  image.At(6, headTop + 2) = pal.outline;
  image.At(9, headTop + 2) = pal.outline;
  image.At(6, headTop + 1) = Grey(1.0);
  image.At(9, headTop + 1) = Grey(1.0);
  for (int y = 17; y < 20; ++y) {
    // The leg columns mirror each other about the middle (5 and 10, 6 and 9), and the last row
    // forms dark feet.
    for (int x : {5, 6, 9, 10}) image.At(x, y) = y == 19 ? pal.outline : pal.dark;
  }
  return image;
}

Image Picture(std::string_view name) {
  const Palette pal = PaletteFor(name);
  Sequence seq(NameHash(name) ^ 0x9107ull);
  const uint64_t hash = NameHash(name);
  // The same 16 bits as in PaletteFor, so the ground's hue is tied to that of the palette used for
  // the far hills.
  const double hue = static_cast<double>(hash & 0xFFFF) / 65536.0;
  const int w = 36, h = 48;
  Image image = Blank(w, h);
  // Between 24 and 31, in an image 48 high.
  const int horizon = 24 + static_cast<int>(seq.Next() % 8);
  // Two rows of hills from sums of waves with phases from the name; a sun, two clouds.
  const double p1 = seq.Unit() * 6.283, p2 = seq.Unit() * 6.283;
  const double sunX = 5 + seq.Unit() * (w - 10), sunY = 6 + seq.Unit() * 8;
  const double cloud1 = seq.Unit() * w, cloud2 = seq.Unit() * w;
  const Rgba ground = Hsv(hue + 0.3, 0.45, 0.5), groundLight = Hsv(hue + 0.3, 0.4, 0.62);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // 0 at the top and 1 at the horizon: the sky gets paler and brighter on the way down. The
      // far hills start at least 2 rows above the horizon, so t stays below 1 wherever sky remains
      // visible.
      const double t = static_cast<double>(y) / horizon;
      Rgba c = Hsv(0.58 + 0.08 * std::sin(hue * 6.283), 0.45 - 0.25 * t, 0.75 + 0.2 * t);
      const double dx = x - sunX, dy = y - sunY;
      // From here on each layer overwrites the one before: sun, clouds, far hills, near hills.
      if (dx * dx + dy * dy <= 12.0) c = Hsv(0.13, 0.45, 1.0);
      for (const double cx : {cloud1, cloud2}) {
        const double cy = cx == cloud1 ? 5.0 : 11.0;
        // Adding w keeps the argument of fmod positive and lets a cloud run off the right side and
        // return on the left. With cx 34, column 2 gives 2 - 34 + 36 - 4 = 0, the cloud's middle.
        // The factor 2.2 on ey flattens it.
        const double ex = std::fmod(x - cx + w, static_cast<double>(w)) - 4, ey = (y - cy) * 2.2;
        if (ex * ex + ey * ey <= 14.0) c = Grey(0.97);
      }
      const double far = horizon - 6 + 3.0 * std::sin(x * 0.35 + p1) + std::sin(x * 0.8 + p2);
      // The waves add at most 3.5 either way, so this ridge starts no higher than 1.5 rows above
      // the horizon, while the far one reaches at most 2 rows above it at its lowest. Some far
      // hill thus shows over the near one.
      const double near = horizon + 2 + 2.5 * std::sin(x * 0.22 + p2) + std::sin(x * 0.7 + p1);
      if (y >= far) c = ((x + 2 * y) % 9 == 0) ? pal.main : pal.dark;
      if (y >= near) c = y < near + 1 ? groundLight : (((x * 5 + y * 3) % 11 == 0) ? groundLight : ground);
      image.At(x, y) = c;
    }
  }
  return image;
}

Image Burst(std::string_view name) {
  const Palette pal = PaletteFor(name);
  Sequence seq(NameHash(name) ^ 0xB0057ull);
  const int n = 16;
  Image image = Blank(n, n);
  // A whole number, 5 to 8: the cosine below then meets itself where atan2 jumps from pi to -pi,
  // and no seam shows.
  const int rays = 5 + static_cast<int>(seq.Next() % 4);
  const double phase = seq.Unit() * 6.283;
  const double c = (n - 1) / 2.0;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const double dx = x - c, dy = y - c;
      // 1 at the middle of each side and about 1.41 in the corners, which therefore stay clear.
      const double r = std::sqrt(dx * dx + dy * dy) / c;
      const double a = std::atan2(dy, dx);
      const double ray = 0.5 + 0.5 * std::cos(a * rays + phase);
      if (r < 0.3) {
        image.At(x, y) = Grey(1.0);
      } else if (r < 0.55) {
        image.At(x, y) = pal.light;
      } else if (r < 1.0 && ray > 0.55 + 0.4 * r) {
        // Fades outwards: about 153 at r 0.55, 89 at 0.8 and 38 near the rim.
        const auto alpha = static_cast<uint8_t>(std::clamp(255.0 * (1.15 - r), 0.0, 255.0));
        Rgba col = r < 0.8 ? pal.accent : pal.main;
        col.a = alpha;
        image.At(x, y) = col;
      }
    }
  }
  return image;
}

}  // namespace

uint64_t NameHash(std::string_view name) {
  uint64_t hash = 0xCBF29CE484222325ull;
  // Read as unsigned, so bytes above 127 in UTF-8 names are not sign-extended into the upper bits
  // of the hash.
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 0x100000001B3ull;
  }
  // Names that differ in their last letter ("tab1", "tab2") differ little in FNV's low bits:
  // a final mix spreads every bit over the whole word.
  hash ^= hash >> 33;
  // Each step of the mix can be undone, so two different hashes never become equal here.
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ull;
  hash ^= hash >> 33;
  return hash;
}

Palette PaletteFor(std::string_view name) {
  const uint64_t hash = NameHash(name);
  const double hue = static_cast<double>(hash & 0xFFFF) / 65536.0;
  // Separate bits serve hue, saturation and accent side, so they vary independently. Saturation
  // runs from 0.45 to 0.75.
  const double sat = 0.45 + static_cast<double>((hash >> 16) & 0xFF) / 255.0 * 0.3;
  // Puts the accent 0.08 of a turn to one side or the other of the opposite hue.
  const double shift = ((hash >> 24) & 1) != 0 ? 0.42 : 0.58;
  Palette pal;
  pal.outline = Hsv(hue, sat * 0.8, 0.18);
  pal.dark = Hsv(hue, sat, 0.45);
  pal.main = Hsv(hue, sat, 0.7);
  pal.light = Hsv(hue, sat * 0.6, 0.92);
  pal.accent = Hsv(hue + shift, 0.75, 0.95);
  return pal;
}

Image MakeArt(ArtKind kind, std::string_view name) {
  switch (kind) {
    // The name plays no part here: plain panels are all the same grey, left for a tint to colour.
    case ArtKind::Plain: return SlicedPanel(Grey(0.3), Grey(1.0), Grey(0.88), Grey(0.66));
    case ArtKind::Icon: return Icon(name);
    case ArtKind::Frame: {
      const Palette pal = PaletteFor(name);
      return SlicedPanel(pal.outline, pal.light, pal.main, pal.dark);
    }
    case ArtKind::Bar: {
      const Palette pal = PaletteFor(name);
      // One step brighter than a frame: the body takes the light colour and the shadow the main
      // one.
      return SlicedPanel(pal.outline, Grey(1.0), pal.light, pal.main);
    }
    case ArtKind::Picture: return Picture(name);
    case ArtKind::Figure: return Figure(name);
    case ArtKind::Burst: return Burst(name);
  }
  // Reached only by a value with no case above, which is drawn as an icon.
  return Icon(name);
}

}  // namespace engine::window
