/*
 * Tests the path of drawn pictures from the JSON sprite table, through PNG atlases, to pixels in a
 * window. The SpriteTable tests work on literal JSON and plain numbers, with no picture file or
 * window. The PictureFolder tests write a tiny atlas to a temporary folder, ask a PictureSource
 * for cut-out images and count the log lines it leaves. The last test opens an offscreen Window on
 * such a folder, draws a frame and reads it back. The temporary folders carry the process id, so
 * test processes that run side by side do not share one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "WindowFixture.h"
#include "engine/core/Log.h"
#include "engine/window/PictureSource.h"
#include "engine/window/SpriteTable.h"
#include "engine/window/Window.h"

namespace engine::window {
namespace {

namespace fs = std::filesystem;

TEST(SpriteTable, ReadsPicksWithTheirRectanglesRepeatsAndEdges) {
  std::vector<std::string> faults;
  const SpriteTable table = ParseSpriteTable(R"({
    "pictures": {
      "hero1_modelpkg": {"atlas": "player.png", "rect": [0, 1446, 32, 32], "shows": "an elf"},
      "map_1": {"atlas": "floor.png", "rect": [0, 384, 32, 32], "shows": "grass", "repeat": true,
                "edge": {"atlas": "wall.png", "rect": [512, 96, 32, 32]}}
    },
    "generated": {"c3": "a panel", "skill_*": "no tile yet"}
  })", faults);
  // The message after << is built only when the check fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(faults.empty()) << faults.front();
  ASSERT_EQ(table.pictures.size(), 2u);
  const SpritePick* hero = table.Find("hero1_modelpkg");
  // ASSERT rather than EXPECT: it leaves the test here, before a null pick would be dereferenced
  // below.
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->tile.atlas, "player.png");
  EXPECT_EQ(hero->tile.y, 1446);
  EXPECT_FALSE(hero->repeat);
  // The drawing asks for atlas sprites as "atlas:name": the bare name is found too.
  const SpritePick* map = table.Find("ui_map:map_1");
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->repeat);
  ASSERT_TRUE(map->edge.has_value());
  EXPECT_EQ(map->edge->atlas, "wall.png");
  // Passing over the prefix does not loosen the match: the rest of the name must still be a key.
  EXPECT_EQ(table.Find("ui_map:map_2"), nullptr);
  // Patterns such as "skill_*" count as one entry, next to exact names such as "c3".
  EXPECT_EQ(table.generated.size(), 2u);
}

TEST(SpriteTable, EachFaultIsReportedAndItsPickLeftOut) {
  // One faulty pick as JSON, with a piece of the message it must give. Each entry has a single
  // flaw, since the loop expects exactly one fault; an entry with two would fail the count.
  struct Case {
    const char* entry;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"rect": [0, 0, 32, 32], "shows": "x"})", "no \"atlas\""},
      {R"({"atlas": "../etc/player.png", "rect": [0, 0, 32, 32], "shows": "x"})", "not a picture file name"},
      {R"({"atlas": "player.bmp", "rect": [0, 0, 32, 32], "shows": "x"})", "not a picture file name"},
      {R"({"atlas": "player.png", "rect": [0, 0, 32], "shows": "x"})", "is not [x, y, w, h]"},
      {R"({"atlas": "player.png", "rect": [-1, 0, 32, 32], "shows": "x"})", "whole pixels"},
      {R"({"atlas": "player.png", "rect": [0, 0, 1.5, 32], "shows": "x"})", "whole pixels"},
      {R"({"atlas": "player.png", "rect": [0, 0, 0, 32], "shows": "x"})", "no area"},
      {R"({"atlas": "player.png", "rect": [0, 0, 32, 32]})", "does not say what it shows"},
      {R"({"atlas": "player.png", "rect": [0, 0, 32, 32], "shows": "x", "repeat": 1})", "\"repeat\""},
      {R"({"atlas": "player.png", "rect": [0, 0, 32, 32], "shows": "x",
           "edge": {"atlas": "wall.png", "rect": [0, 0, 32, 32]}})", "only with a repeated tile"},
      {R"({"atlas": "player.png", "rect": [0, 0, 32, 32], "shows": "x", "repeat": true,
           "edge": {"atlas": "wall.png"}})", "edge: \"rect\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::vector<std::string> faults;
    // The text around the entry is valid, so the one fault can only come from the entry itself.
    const SpriteTable table = ParseSpriteTable(
        std::string(R"({"pictures": {"pick": )") + c.entry + R"(}, "generated": {"c3": "a panel"}})", faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    // A generated name is known to the table but has no pick, so looking it up gives null.
    EXPECT_EQ(table.Find("c3"), nullptr);
    EXPECT_EQ(table.Find("pick"), nullptr);
  }
  // A name both drawn and generated on purpose is a fault; the other picks stay.
  std::vector<std::string> faults;
  // "c3" is dropped although its pick is well formed, while "n120" next to it survives: a clash
  // costs only the name concerned.
  const SpriteTable both = ParseSpriteTable(R"({"pictures": {
      "c3": {"atlas": "main.png", "rect": [0, 0, 32, 32], "shows": "y"},
      "n120": {"atlas": "player.png", "rect": [0, 0, 32, 32], "shows": "x"}}, "generated": {"c3": "a panel"}})",
                                            faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("also listed as generated"), std::string::npos) << faults[0];
  EXPECT_EQ(both.Find("c3"), nullptr);
  EXPECT_NE(both.Find("n120"), nullptr);
  // Damage to the table as a whole: empty text, an array at the top, a number for the pictures,
  // and a generated name with an empty reason. Each yields one fault and no picks, not a crash.
  // The inner `faults` hides the outer one, so the count starts from zero each time.
  for (const char* damaged : {"", "[]", "{\"pictures\": 3}", "{\"pictures\": {}, \"generated\": {\"c3\": \"\"}}"}) {
    SCOPED_TRACE(damaged);
    std::vector<std::string> faults;
    EXPECT_TRUE(ParseSpriteTable(damaged, faults).pictures.empty());
    EXPECT_EQ(faults.size(), 1u);
  }
}

TEST(SpriteTable, TilesScaleByWholeFactorsAndFiguresStandOnTheBottom) {
  // A tile size, the box it goes into and the expected result, listed as x, y, w, h, scale. The
  // scale is the smaller of the two ratios cut down to a whole number: 27 x 32 in 90 x 120 gives
  // 3.33 and 3.75, so 3, and a size of 81 x 96. The room left over is halved and cut down too: (90
  // - 81) / 2 is 4.5, so x is 4. A standing figure gets all the spare height above it: 120 - 96 is
  // 24.
  struct Case {
    int tileW, tileH;
    float width, height;
    bool stand;
    Fit fit;
  };
  const Case cases[] = {
      {32, 32, 96, 96, false, {0, 0, 96, 96, 3}},
      {32, 32, 100, 130, false, {2, 17, 96, 96, 3}},    // 3.1 and 4.06 times: 3, centred
      {32, 32, 100, 130, true, {2, 34, 96, 96, 3}},     // a figure's feet on the bottom edge
      {27, 32, 90, 120, true, {4, 24, 81, 96, 3}},      // a trimmed tile: its own size times 3
      {32, 32, 63, 200, false, {15, 84, 32, 32, 1}},    // under twice: once
      {32, 32, 16, 24, false, {0, 4, 16, 16, 0}},       // smaller than the tile: shrunk to fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tileW) + "x" + std::to_string(c.tileH) + " in " + std::to_string(c.width) + "x" +
                 std::to_string(c.height));
    const Fit fit = FitWhole(c.tileW, c.tileH, c.width, c.height, c.stand);
    // A scale of 0 marks a tile shrunk by a fraction: 32 x 32 in 16 x 24 is halved to 16 x 16,
    // with 4 units above and below.
    EXPECT_EQ(fit.scale, c.fit.scale);
    EXPECT_FLOAT_EQ(fit.x, c.fit.x);
    EXPECT_FLOAT_EQ(fit.y, c.fit.y);
    EXPECT_FLOAT_EQ(fit.w, c.fit.w);
    EXPECT_FLOAT_EQ(fit.h, c.fit.h);
  }
  // A tile or a box without width gives zeros, not a division by zero.
  EXPECT_EQ(FitWhole(0, 32, 96, 96, false).scale, 0);
  EXPECT_FLOAT_EQ(FitWhole(32, 32, 0, 96, false).w, 0);
  // Backgrounds: about six tiles along the shorter side, never under once.
  EXPECT_EQ(RepeatScale(32, 32, 720, 1280), 4);
  // The factor is not cut down here as it is in FitWhole: 540 / (6 x 32) is about 2.8 and gives 3,
  // as 720 gives 3.75 and so 4. A side of 40 gives about 0.2 and is lifted to 1, and so is a side
  // of 0.
  EXPECT_EQ(RepeatScale(32, 32, 540, 960), 3);
  EXPECT_EQ(RepeatScale(32, 32, 100, 40), 1);
  EXPECT_EQ(RepeatScale(32, 32, 0, 40), 1);
}

// Writes a PNG atlas of `width` by `height` pixels, each from `pixel(x, y)`.
void SaveAtlas(const fs::path& file, int width, int height, const std::function<Rgba(int, int)>& pixel) {
  // RGBA32 is SDL's name for red, green, blue, alpha in memory order on either byte order, which
  // is what lets the loop write the four bytes one by one.
  SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // A failed ASSERT leaves only this helper; the calling test carries on without its atlas.
  ASSERT_NE(atlas, nullptr);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      // Rows are found by the pitch, which is in bytes and may be larger than width * 4.
      auto* p = static_cast<uint8_t*>(atlas->pixels) + y * atlas->pitch + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  EXPECT_EQ(IMG_SavePNG(atlas, file.string().c_str()), 0);
  SDL_FreeSurface(atlas);
}

// A tile folder made for the test: "atlas.png" of 8 x 4 pixels, its left half opaque red, its
// right half opaque blue.
class PictureFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("quessel-tiles-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    SaveAtlas(folder / "atlas.png", 8, 4, [](int x, int) { return x < 4 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}; });
  }
  void TearDown() override { fs::remove_all(folder); }

  // Names for each outcome of a lookup. "outside" spans x 6 to 10 on an atlas 8 pixels wide;
  // parsing accepts it, since the table alone does not tell the atlas's size. "lost" and "lost2"
  // share one absent file, to show that the warning counts per atlas and not per name.
  static SpriteTable Table() {
    std::vector<std::string> faults;
    SpriteTable table = ParseSpriteTable(R"({"pictures": {
      "red": {"atlas": "atlas.png", "rect": [0, 0, 4, 4], "shows": "red"},
      "floor": {"atlas": "atlas.png", "rect": [4, 0, 4, 4], "shows": "blue", "repeat": true,
                "edge": {"atlas": "atlas.png", "rect": [0, 0, 4, 2]}},
      "outside": {"atlas": "atlas.png", "rect": [6, 0, 4, 4], "shows": "past the edge"},
      "lost": {"atlas": "lost.png", "rect": [0, 0, 4, 4], "shows": "a missing atlas"},
      "lost2": {"atlas": "lost.png", "rect": [0, 0, 2, 2], "shows": "a missing atlas"}}})",
                                         faults);
    // EXPECT, since a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(faults.empty());
    return table;
  }

  fs::path folder;
};

TEST_F(PictureFolder, APickIsCutFromItsAtlasAndAMissingOneFallsBackLoggedOnce) {
  // Declared before the source, so that whatever is logged while the source is built is counted as
  // well.
  LogCapture log;
  PictureSource source(folder, Table());
  const PictureSource::Picture* red = source.Find("red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->image.width, 4);
  EXPECT_EQ(red->image.height, 4);
  // (3, 3) is the last pixel of the cut, still left of the blue half that starts at x 4.
  EXPECT_EQ(red->image.At(3, 3), (Rgba{255, 0, 0, 255}));
  EXPECT_FALSE(red->repeat);
  const PictureSource::Picture* prefixed = source.Find("ui_x:red");
  ASSERT_NE(prefixed, nullptr) << "the atlas prefix of a sprite name is passed over";
  EXPECT_EQ(prefixed->image.pixels, red->image.pixels);
  const PictureSource::Picture* floor = source.Find("floor");
  ASSERT_NE(floor, nullptr);
  EXPECT_TRUE(floor->repeat);
  // Pixels count from the cut's own corner: (0, 0) here is (4, 0) in the atlas, the first blue
  // one.
  EXPECT_EQ(floor->image.At(0, 0), (Rgba{0, 0, 255, 255}));
  ASSERT_TRUE(floor->edge.has_value());
  EXPECT_EQ(floor->edge->height, 2);
  EXPECT_EQ(floor->edge->At(0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 0);

  // Not in the table: generated, nothing logged.
  EXPECT_EQ(source.Find("c3"), nullptr);
  EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 0);
  // Past the atlas's edge, or of an atlas the folder lacks: generated, logged once each.
  EXPECT_EQ(source.Find("outside"), nullptr);
  // The second lookup must give null again without a second line in the log.
  EXPECT_EQ(source.Find("outside"), nullptr);
  EXPECT_EQ(log.Count("lies outside atlas.png"), 1);
  EXPECT_EQ(source.Find("lost"), nullptr);
  EXPECT_EQ(source.Find("lost2"), nullptr);
  EXPECT_EQ(log.Count("lost.png"), 1);
}

TEST_F(PictureFolder, WithoutTheTileFolderEveryPictureIsGeneratedWithOneLogLine) {
  LogCapture log;
  // This subfolder is never created. The single warning covers all three lookups, even "lost",
  // whose atlas would otherwise get a line of its own.
  PictureSource source(folder / "absent", Table());
  EXPECT_EQ(source.Find("red"), nullptr);
  EXPECT_EQ(source.Find("floor"), nullptr);
  EXPECT_EQ(source.Find("lost"), nullptr);
  EXPECT_EQ(log.CountAtLevel(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("Drawn pictures are off: no tile folder"));
}

// A fixture for tests that draw pictures in a real window. The test body fills in both fields, as
// the folder must hold its atlas before the window is opened on it.
class PictureWindow : public testing::WindowFixture {
 protected:
  void TearDown() override {
    // The window goes first: it was opened on this folder and on the engine that the base fixture
    // takes down last.
    window.reset();
    fs::remove_all(folder);
    WindowFixture::TearDown();
  }

  fs::path folder;
  std::shared_ptr<Window> window;
};

TEST_F(PictureWindow, ADrawnTileIsCrispAtAWholeFactorAndUnmappedNamesKeepTheirGeneratedArt) {
  folder = fs::temp_directory_path() / ("quessel-tiles-window-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // A red tile with a clear top row: a whole factor keeps its rows apart.
  SaveAtlas(folder / "atlas.png", 4, 4, [](int, int y) { return Rgba{220, 30, 30, static_cast<uint8_t>(y == 0 ? 0 : 255)}; });

  WindowOptions options;
  options.offscreen = true;
  options.width = 360;  // two units a pixel
  options.height = 640;
  options.spriteTable = R"({"pictures": {"red": {"atlas": "atlas.png", "rect": [0, 0, 4, 4], "shows": "red"}}})";
  options.tileFolder = folder.string();
  std::string error;
  window = Window::Open(bed.engine(), options, error);
  ASSERT_NE(window, nullptr) << error;
  // The frame read back should be the one from the explicit Draw() below.
  window->SetDrawEveryFrame(false);
  // 100 units: 50 pixels, the 4-pixel tile 12 times (48 pixels), a pixel of room each side.
  AddSprite("tile", {-100, 0, 0}, 100, 100, 1)->spriteName = "red";
  // "gold" is not in the sprite table, so this sprite takes the generated art.
  AddSprite("other", {100, 0, 0}, 100, 100, 1)->spriteName = "gold";
  bed.step();
  window->Draw();
  int w = 0, h = 0;
  const std::vector<uint32_t> pixels = window->ReadPixels(w, h);
  // Stops before `at` could index past a short buffer.
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w * h));
  // Gives a pixel's first three bytes, red, green and blue, and leaves out alpha.
  auto at = [&](int x, int y) {
    const auto* p = reinterpret_cast<const uint8_t*>(&pixels[static_cast<size_t>(y * w + x)]);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  // The sprite's box is x 105..155, y 295..345; the tile lands on 106..154 across, 296..344 down.
  int red = 0;
  std::set<std::vector<int>> inside;
  // The area is wider than the sprite's box on each side, so red spilling out of the tile would
  // upset the count as well.
  for (int y = 290; y < 350; ++y) {
    for (int x = 100; x < 160; ++x) {
      const auto c = at(x, y);
      if (c == std::vector<int>{220, 30, 30}) ++red;
      // The tile starts at y 296 and its clear row is 12 pixels tall, so the opaque part runs from
      // 308 to 344.
      if (x >= 106 && x < 154 && y >= 308 && y < 344) inside.insert(c);
    }
  }
  EXPECT_EQ(red, 48 * 36) << "three rows of 12 pixels each, no blended edge";
  // One colour in the whole opaque part: smoothing between rows would have added blends near y
  // 308.
  EXPECT_EQ(inside.size(), 1u);
  EXPECT_NE(at(130, 300), (std::vector<int>{220, 30, 30})) << "the clear top row lets the backdrop through";
  // The other sprite is generated art: several colours.
  std::set<std::vector<int>> generated;
  // This sprite's centre is pixel 180 + 50 = 230 across, its box 205 to 255 by 295 to 345; the
  // sample stays 5 pixels inside it.
  for (int y = 300; y < 340; ++y) {
    for (int x = 210; x < 250; ++x) generated.insert(at(x, y));
  }
  EXPECT_GE(generated.size(), 3u);
}

}  // namespace
}  // namespace engine::window
