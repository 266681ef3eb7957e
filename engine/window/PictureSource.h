#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/window/PixelArt.h"
#include "engine/window/SpriteTable.h"

namespace engine::window {

// The tile folder of the free tile set's Debian package (crawl-tiles-data): the default place
// of the atlases; $QUESSEL_TILES names another.
inline constexpr const char* kPackageTileFolder = "/usr/share/crawl/dat/tiles";

// The folder the atlases are read from: $QUESSEL_TILES when set, else the package's folder.
std::filesystem::path TileFolder();

// The sprite table's text from the built-in resources (a `.bytes` asset at `assetPath`); empty,
// logged once, when there is none (every picture is then generated).
std::string ReadSpriteTable(std::string_view assetPath);

// Where a drawn tile lands in a quad of `width` by `height` pixels: the largest whole multiple
// of the tile's size that fits (nearest-neighbour stays crisp), centred across; standing on the
// bottom edge when `stand`, else centred down. A quad smaller than the tile takes it shrunk to
// fit. Offsets and sizes in pixels from the quad's top-left corner.
struct Fit {
  float x = 0, y = 0, w = 0, h = 0;
  int scale = 0;  // the whole factor; 0 when shrunk
};
Fit FitWhole(int tileW, int tileH, float width, float height, bool stand);

// The whole factor of a repeated tile over a quad: about six tiles along its shorter side.
int RepeatScale(int tileW, int tileH, float width, float height);

// The drawn pictures: each name of the sprite table cut from its atlas (read once, on first use,
// from the tile folder). A name without a pick, or whose atlas is missing or too small for its
// rectangle, has none: the caller draws the generated art. A missing folder or atlas is logged
// once; without a table nothing is logged and nothing is read.
class PictureSource {
 public:
  struct Picture {
    Image image;
    bool repeat = false;
    std::optional<Image> edge;
  };

  PictureSource(std::filesystem::path folder, SpriteTable table);

  // The picture of a name, or nullptr. Kept for the source's life.
  const Picture* Find(std::string_view name);
  const SpriteTable& Table() const { return table_; }

 private:
  // The atlas by file name; nullptr when it cannot be read (logged once).
  const Image* Atlas(const std::string& file);
  std::optional<Image> Cut(const TileRect& rect, const std::string& name);

  std::filesystem::path folder_;
  SpriteTable table_;
  bool folderMissing_ = false;
  std::map<std::string, std::unique_ptr<Image>, std::less<>> atlases_;       // nullptr: unreadable
  std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;    // nullptr: none
};

}  // namespace engine::window
