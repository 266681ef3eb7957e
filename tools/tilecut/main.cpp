// tilecut: finds the tiles of a picture atlas and shows them, for choosing the sprite table's
// rectangles by eye.
//
//   tilecut [--grid N] list ATLAS.png                      every tile: "index x y w h"
//   tilecut sheet ATLAS.png OUT.png [FIRST [COUNT]]
//                                               the tiles from FIRST (0) on, COUNT of them (256),
//                                               each doubled in a numbered cell
//   tilecut pick ATLAS.png OUT.png I...         the tiles of those indices, larger, and their
//                                               rectangles
//   tilecut band ATLAS.png Y H                  the tiles of one shelf, rows Y to Y + H
//   tilecut trim ATLAS.png X Y W H              the rectangle of the pixels inside a window
//   tilecut crop ATLAS.png OUT.png X Y W H [SCALE]
//                                               one rectangle, SCALE times (4) on a checkerboard
//
// Exits 2 on bad arguments or an unreadable picture.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/tilecut/TileBounds.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;  // bytes r, g, b, a in memory order
  const uint8_t* At(int x, int y) const {
    return reinterpret_cast<const uint8_t*>(&rgba[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
  }
};

bool Load(const char* file, Picture& out) {
  SDL_Surface* loaded = IMG_Load(file);
  if (loaded == nullptr) {
    std::fprintf(stderr, "tilecut: %s: %s\n", file, IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    std::memcpy(&out.rgba[static_cast<size_t>(y) * static_cast<size_t>(out.width)],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(out.width) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

std::vector<tilecut::Box> Tiles(const Picture& picture, int grid) {
  std::vector<uint8_t> mask(picture.rgba.size());
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = reinterpret_cast<const uint8_t*>(&picture.rgba[i])[3] != 0;
  return tilecut::FindTiles(mask, picture.width, picture.height, grid);
}

class Canvas {
 public:
  Canvas(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 40, 40, 48, 255));
  }
  ~Canvas() { SDL_FreeSurface(surface_); }
  void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    uint8_t* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
  }
  // The rectangle of `picture` at (x, y), `scale` times, over a checkerboard.
  void Copy(const Picture& picture, const tilecut::Box& box, int x, int y, int scale) {
    for (int j = 0; j < box.h * scale; ++j) {
      for (int i = 0; i < box.w * scale; ++i) {
        const int sx = box.x + i / scale, sy = box.y + j / scale;
        const int ground = ((i / 4 + j / 4) % 2) != 0 ? 92 : 68;
        if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) continue;
        const uint8_t* p = picture.At(sx, sy);
        const int a = p[3];
        auto mix = [&](int c) { return static_cast<uint8_t>((c * a + ground * (255 - a)) / 255); };
        Set(x + i, y + j, mix(p[0]), mix(p[1]), mix(p[2]));
      }
    }
  }
  // A number in a 3 x 5 pixel font, `scale` times.
  void Number(int value, int x, int y, int scale) {
    static const char* const kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                            "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                            "111101111101111", "111101111001111"};
    const std::string text = std::to_string(value);
    for (size_t d = 0; d < text.size(); ++d) {
      const char* glyph = kDigits[text[d] - '0'];
      for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 3; ++i) {
          if (glyph[j * 3 + i] != '1') continue;
          for (int s = 0; s < scale * scale; ++s) {
            Set(x + static_cast<int>(d) * 4 * scale + i * scale + s % scale, y + j * scale + s / scale, 255, 240, 120);
          }
        }
      }
    }
  }
  bool Save(const char* file) { return IMG_SavePNG(surface_, file) == 0; }

 private:
  SDL_Surface* surface_;
};

int Usage() {
  std::fprintf(stderr,
               "usage: tilecut [--grid N] list ATLAS.png\n"
               "       tilecut [--grid N] sheet ATLAS.png OUT.png [FIRST [COUNT]]\n"
               "       tilecut pick ATLAS.png OUT.png INDEX...\n"
               "       tilecut band ATLAS.png Y H\n"
               "       tilecut trim ATLAS.png X Y W H\n"
               "       tilecut crop ATLAS.png OUT.png X Y W H [SCALE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // --grid N (first): cut into N x N cells instead of along clear lines.
  int grid = 0;
  if (argc > 2 && std::string(argv[1]) == "--grid") {
    grid = std::atoi(argv[2]);
    if (grid <= 0) return Usage();
    argv += 2;
    argc -= 2;
  }
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  Picture atlas;
  if (!Load(argv[2], atlas)) return 2;
  if (command == "list" && argc == 3) {
    const std::vector<tilecut::Box> tiles = Tiles(atlas, grid);
    for (size_t i = 0; i < tiles.size(); ++i) {
      std::printf("%zu %d %d %d %d\n", i, tiles[i].x, tiles[i].y, tiles[i].w, tiles[i].h);
    }
    return 0;
  }
  if ((command == "sheet" && argc >= 4 && argc <= 6) || (command == "pick" && argc >= 5)) {
    const std::vector<tilecut::Box> tiles = Tiles(atlas, grid);
    std::vector<size_t> chosen;
    if (command == "pick") {
      for (int i = 4; i < argc; ++i) {
        const size_t index = std::strtoul(argv[i], nullptr, 10);
        if (index < tiles.size()) chosen.push_back(index);
      }
    } else {
      const size_t first = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 0;
      const size_t count = argc > 5 ? std::strtoul(argv[5], nullptr, 10) : 256;
      for (size_t i = first; i < tiles.size() && i < first + count; ++i) chosen.push_back(i);
    }
    // A pick shows its tiles larger: three times a 32-pixel tile.
    const int fit = command == "pick" ? 96 : 64;
    const int cellSize = fit + 8, label = 14, across = command == "pick" ? 8 : 16;
    const int rows = (static_cast<int>(chosen.size()) + across - 1) / across;
    Canvas sheet(cellSize * across, std::max(1, rows) * (cellSize + label));
    for (size_t n = 0; n < chosen.size(); ++n) {
      const int cell = static_cast<int>(n);
      const int cx = (cell % across) * cellSize, cy = (cell / across) * (cellSize + label);
      tilecut::Box shown = tiles[chosen[n]];
      const int scale = std::max(1, std::min(fit / std::max(1, shown.w), fit / std::max(1, shown.h)));
      shown.w = std::min(shown.w, fit / scale);
      shown.h = std::min(shown.h, fit / scale);
      sheet.Copy(atlas, shown, cx + 4, cy + 4, scale);
      sheet.Number(static_cast<int>(chosen[n]), cx + 4, cy + cellSize, 2);
    }
    if (!sheet.Save(argv[3])) return 2;
    for (size_t index : chosen) {
      const tilecut::Box& b = tiles[index];
      std::printf("%zu %d %d %d %d\n", index, b.x, b.y, b.w, b.h);
    }
    return 0;
  }
  if (command == "band" && argc == 5) {
    // The tiles of one shelf of the atlas (rows Y to Y + H): pieces are found within the band
    // alone, so tiles of the shelves above and below that touch it do not join them.
    const int top = std::max(0, std::atoi(argv[3])), height = std::min(std::atoi(argv[4]), atlas.height - top);
    if (height <= 0) return Usage();
    std::vector<uint8_t> mask(static_cast<size_t>(atlas.width) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < atlas.width; ++x) {
        mask[static_cast<size_t>(y) * static_cast<size_t>(atlas.width) + static_cast<size_t>(x)] = atlas.At(x, top + y)[3] != 0;
      }
    }
    const std::vector<tilecut::Box> tiles = tilecut::FindTiles(mask, atlas.width, height);
    for (size_t i = 0; i < tiles.size(); ++i) {
      std::printf("%zu %d %d %d %d\n", i, tiles[i].x, top + tiles[i].y, tiles[i].w, tiles[i].h);
    }
    return 0;
  }
  if (command == "trim" && argc == 7) {
    // The bounds of the pixels inside a rough window: one tile's exact rectangle.
    const tilecut::Box window{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    if (window.w <= 0 || window.h <= 0) return Usage();
    // The window as one square grid cell (clear beyond the window).
    const int side = std::max(window.w, window.h);
    std::vector<uint8_t> mask(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    for (int y = 0; y < window.h; ++y) {
      for (int x = 0; x < window.w; ++x) {
        const int ax = window.x + x, ay = window.y + y;
        if (ax < 0 || ay < 0 || ax >= atlas.width || ay >= atlas.height) continue;
        mask[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)] = atlas.At(ax, ay)[3] != 0;
      }
    }
    const std::vector<tilecut::Box> cells = tilecut::FindTiles(mask, side, side, side);
    if (cells.empty()) {
      std::printf("empty\n");
      return 1;
    }
    std::printf("%d %d %d %d\n", window.x + cells[0].x, window.y + cells[0].y, cells[0].w, cells[0].h);
    return 0;
  }
  if (command == "crop" && (argc == 8 || argc == 9)) {
    const tilecut::Box box{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
    const int scale = argc == 9 ? std::clamp(std::atoi(argv[8]), 1, 16) : 4;
    if (box.w <= 0 || box.h <= 0 || box.w * scale > 8192 || box.h * scale > 8192) return Usage();
    Canvas out(box.w * scale, box.h * scale);
    out.Copy(atlas, box, 0, 0, scale);
    return out.Save(argv[3]) ? 0 : 2;
  }
  return Usage();
}
