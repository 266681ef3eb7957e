/*
 * Cuts named tiles out of atlas images and computes how a tile is scaled into a quad. Find looks
 * the name up in the table, Cut copies the rectangle and Atlas loads the image behind it; a
 * failure in any of them reaches the caller as nullptr. Both maps get an empty entry before the
 * work starts, so a failure is remembered and not tried or logged again. The images sit on the
 * heap behind unique_ptr, so the pointers handed out stay valid as the maps grow.
 */
#include "engine/window/PictureSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine::window {

std::filesystem::path TileFolder() {
  // A variable set to nothing counts as unset.
  if (const char* setting = std::getenv("QUESSEL_TILES"); setting != nullptr && *setting != '\0') return setting;
  return kPackageTileFolder;
}

std::string ReadSpriteTable(std::string_view assetPath) {
  if (std::optional<std::string> text = Resources::LoadBytes(assetPath)) return std::move(*text);
  Log::Warning("Drawn pictures are off: no sprite table " + std::string(assetPath) + "; the generated art is drawn");
  return {};
}

// A 32 by 32 tile in a 100 by 80 quad has ratio 2.5, so scale 2 and size 64 by 64, at x 18 and y
// 8, or y 16 when it stands. In a 24 by 24 quad the ratio is 0.75: scale stays 0 and the tile
// shrinks to 24 by 24.
Fit FitWhole(int tileW, int tileH, float width, float height, bool stand) {
  Fit fit;
  // Written as !(width > 0) so that NaN is turned away too; the result is then a Fit of zeros.
  if (tileW <= 0 || tileH <= 0 || !(width > 0) || !(height > 0)) return fit;
  const float ratio = std::min(width / static_cast<float>(tileW), height / static_cast<float>(tileH));
  fit.scale = ratio >= 1 ? static_cast<int>(std::floor(ratio)) : 0;
  const float scale = fit.scale > 0 ? static_cast<float>(fit.scale) : ratio;
  fit.w = static_cast<float>(tileW) * scale;
  fit.h = static_cast<float>(tileH) * scale;
  fit.x = std::floor((width - fit.w) / 2);
  fit.y = stand ? height - fit.h : std::floor((height - fit.h) / 2);
  return fit;
}

int RepeatScale(int tileW, int tileH, float width, float height) {
  const float side = std::min(width, height);
  const int tile = std::max(1, std::min(tileW, tileH));
  if (!(side > 0)) return 1;
  // For a 32 pixel tile and a shorter side of 400 this is 400 / 192, rounded to 2, giving about
  // six tiles of 64. A side of 60 would round to 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::lround(side / (6.0f * static_cast<float>(tile)))));
}

PictureSource::PictureSource(std::filesystem::path folder, SpriteTable table)
    : folder_(std::move(folder)), table_(std::move(table)) {}

const Image* PictureSource::Atlas(const std::string& file) {
  if (auto it = atlases_.find(file); it != atlases_.end()) return it->second.get();
  // The null entry made here is what the early returns below leave behind for the next call to
  // find.
  std::unique_ptr<Image>& slot = atlases_[file];
  if (folderMissing_) return nullptr;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder_, ec)) {
    // The flag keeps a missing folder to one warning, whichever atlases are asked for later.
    folderMissing_ = true;
    Log::Warning("Drawn pictures are off: no tile folder " + folder_.string() +
                 " (install crawl-tiles-data or set QUESSEL_TILES); the generated art is drawn");
    return nullptr;
  }
  const std::string path = (folder_ / file).string();
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // RGBA32 means the byte order R, G, B, A on any platform, which the raw copy into Rgba below
  // depends on.
  SDL_Surface* rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded != nullptr) SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    Log::Warning("Drawn pictures of " + file + " are off: " + path + " cannot be read (" + IMG_GetError() +
                 "); their generated art is drawn");
    return nullptr;
  }
  auto image = std::make_unique<Image>();
  image->width = rgba->w;
  image->height = rgba->h;
  image->pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one at a time because SDL may pad them: pitch can be larger than the width
    // times four.
    std::memcpy(&image->pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * sizeof(Rgba));
  }
  SDL_FreeSurface(rgba);
  slot = std::move(image);
  return slot.get();
}

std::optional<Image> PictureSource::Cut(const TileRect& rect, const std::string& name) {
  const Image* atlas = Atlas(rect.atlas);
  if (atlas == nullptr) return std::nullopt;
  if (rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > atlas->width || rect.y + rect.h > atlas->height) {
    Log::Warning("The drawn picture of " + name + " lies outside " + rect.atlas + "; its generated art is drawn");
    return std::nullopt;
  }
  Image tile;
  tile.width = rect.w;
  tile.height = rect.h;
  tile.pixels.reserve(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    // The texels are copied, so the picture holds no reference to its atlas.
    for (int x = rect.x; x < rect.x + rect.w; ++x) tile.pixels.push_back(atlas->At(x, y));
  }
  return tile;
}

const PictureSource::Picture* PictureSource::Find(std::string_view name) {
  // A stored null is an answer as well: the name was tried before and has no picture.
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second.get();
  std::unique_ptr<Picture>& slot = pictures_[std::string(name)];
  const SpritePick* pick = table_.Find(name);
  if (pick == nullptr) return nullptr;
  std::optional<Image> image = Cut(pick->tile, std::string(name));
  if (!image) return nullptr;
  auto picture = std::make_unique<Picture>();
  picture->image = std::move(*image);
  picture->repeat = pick->repeat;
  // A failed edge cut is logged and leaves edge empty, but the picture itself is still kept.
  if (pick->edge) picture->edge = Cut(*pick->edge, std::string(name));
  slot = std::move(picture);
  return slot.get();
}

}  // namespace engine::window
