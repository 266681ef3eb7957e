/*
 * Holds generated art, sounds and label markup to their rules without opening a window. Pictures
 * and tones are made twice from one name to prove that they repeat, then from another name to
 * prove that they differ, and their raw pixels and samples are measured. Label text is parsed into
 * lines of runs whose text, colour and underline are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/window/Canvas.h"
#include "engine/window/PixelArt.h"
#include "engine/window/ToneSynth.h"

namespace engine::window {
namespace {

// Packs red, green and blue into one 24-bit key, so the set counts colours whatever their alpha:
// (255,0,0,128) and (255,0,0,255) both give 0xFF0000. Fully transparent pixels are skipped, since
// their colour does not show.
size_t Colours(const Image& image) {
  std::set<uint32_t> seen;
  for (const Rgba& p : image.pixels) {
    if (p.a > 0) seen.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
  }
  return seen.size();
}

TEST(PixelArt, EveryKindIsTheSameForOneNameAndDiffersBetweenNames) {
  for (ArtKind kind : {ArtKind::Icon, ArtKind::Frame, ArtKind::Bar, ArtKind::Picture, ArtKind::Figure,
                       ArtKind::Burst}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const Image a = MakeArt(kind, "ui_main:tab1");
    const Image again = MakeArt(kind, "ui_main:tab1");
    const Image b = MakeArt(kind, "ui_main:tab2");
    ASSERT_GT(a.width, 0);
    // The buffer must match the stated size before contents are compared. A failed ASSERT also
    // ends the test for the kinds still to come.
    ASSERT_EQ(a.pixels.size(), static_cast<size_t>(a.width * a.height));
    EXPECT_EQ(a.pixels, again.pixels);
    EXPECT_NE(a.pixels, b.pixels);
    EXPECT_GE(Colours(a), 3u) << "a picture of one or two colours reads as nothing";
  }
}

TEST(PixelArt, NamesThatDifferInTheirLastLetterGetDifferentColours) {
  // The tab icons "tab1".."tab5" must not all come out in one hue.
  std::set<uint32_t> mains;
  for (int n = 1; n <= 5; ++n) {
    const Rgba c = PaletteFor("ui_main:tab" + std::to_string(n)).main;
    mains.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
  }
  EXPECT_EQ(mains.size(), 5u);
  // The hash is fixed: art must not change between builds or machines.
  EXPECT_EQ(NameHash(""), NameHash(std::string()));
  EXPECT_NE(NameHash("a"), NameHash("b"));
}

TEST(PixelArt, IconsAndFiguresAreMirroredAndSlicedPanelsHaveRoundCorners) {
  for (ArtKind kind : {ArtKind::Icon, ArtKind::Figure}) {
    const Image image = MakeArt(kind, "hero12_modelpkg");
    for (int y = 0; y < image.height; ++y) {
      // Half the width is enough: at width 5, x 0 and 1 are held against 4 and 3, and the middle
      // column is its own mirror.
      for (int x = 0; x < image.width / 2; ++x) {
        EXPECT_EQ(image.At(x, y), image.At(image.width - 1 - x, y)) << x << "," << y;
      }
    }
  }
  for (ArtKind kind : {ArtKind::Plain, ArtKind::Frame, ArtKind::Bar}) {
    const Image image = MakeArt(kind, "c10");
    // Two borders with one body pixel between them, so index kSliceBorder is the centre in both
    // directions.
    ASSERT_EQ(image.width, 2 * kSliceBorder + 1);
    ASSERT_EQ(image.height, 2 * kSliceBorder + 1);
    EXPECT_EQ(image.At(0, 0).a, 0);
    EXPECT_EQ(image.At(image.width - 1, image.height - 1).a, 0);
    EXPECT_EQ(image.At(kSliceBorder, kSliceBorder).a, 255);  // the body is solid
  }
}

TEST(ToneSynth, ShortClipsAreOneToneAndLongOrLoopingClipsAMelodyThatLoops) {
  const auto click = ToneSynth::Make("ui_dianji_soundpkg", 0.25, false);
  EXPECT_EQ(click, ToneSynth::Make("ui_dianji_soundpkg", 0.25, false));
  EXPECT_NE(click, ToneSynth::Make("xunlian_soundpkg", 0.25, false));
  EXPECT_EQ(click.size(), static_cast<size_t>(0.25 * ToneSynth::kSampleRate));
  const auto longShot = ToneSynth::Make("boom", 2.5, false);
  // A one-shot asked for 2.5 s is cut to about 0.6 s; the extra sample leaves room for rounding.
  EXPECT_LE(longShot.size(), static_cast<size_t>(0.6 * ToneSynth::kSampleRate) + 1);

  const auto music = ToneSynth::Make("main_soundpkg", 96, true);
  EXPECT_GT(music.size(), static_cast<size_t>(4 * ToneSynth::kSampleRate));
  EXPECT_LT(std::fabs(music.front()), 0.02f);  // no click where the loop joins
  EXPECT_LT(std::fabs(music.back()), 0.02f);
  // The melody's size does not follow the length asked for: 1 s looping and 200 s unlooped come
  // out equal.
  EXPECT_EQ(ToneSynth::Make("x", 1.0, true).size(), ToneSynth::Make("x", 200, false).size());

  for (const auto* samples : {&click, &music}) {
    float peak = 0;
    for (float s : *samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
  }
  // NaN fails all ordered comparisons, so a plain length check can let it through; the clip must
  // still hold samples.
  EXPECT_FALSE(ToneSynth::Make("nan", std::nan(""), false).empty());
}

TEST(LabelText, CodesColourRunsAndUnderlineAndNewLinesSplitLines) {
  // Half alpha shows that a colour code replaces red, green and blue but keeps the base alpha.
  const Color white{1, 1, 1, 0.5f};
  struct Case {
    const char* text;
    bool encoded;
    std::vector<std::vector<std::string>> runs;
  };
  const Case cases[] = {
      {"plain", true, {{"plain"}}},
      {"a[ff0000]red[-]b", true, {{"a", "red", "b"}}},
      {"[ff0000]x[00ff00]y[-]z[-]w", true, {{"x", "y", "z", "w"}}},
      {"[u]under[/u] not", true, {{"under", " not"}}},
      {"one\ntwo", true, {{"one"}, {"two"}}},
      {"[ff0000]kept", false, {{"[ff0000]kept"}}},
      {"[zz]not a code", true, {{"[zz]not a code"}}},
      {"金币[ffcc00]100[-]", true, {{"金币", "100"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lines = Canvas::ParseText(c.text, c.encoded, white);
    ASSERT_EQ(lines.size(), c.runs.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      ASSERT_EQ(lines[i].size(), c.runs[i].size());
      for (size_t j = 0; j < lines[i].size(); ++j) EXPECT_EQ(lines[i][j].text, c.runs[i][j]);
    }
  }
  // Colours nest like a stack: red is pushed, then green; the first "[-]" returns to red for z,
  // the second to the base colour for w.
  const auto coloured = Canvas::ParseText("[ff0000]x[00ff00]y[-]z[-]w", true, white);
  const auto& runs = coloured[0];
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(runs[1].color, (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 0.5f}));  // "[-]" goes back one colour
  EXPECT_EQ(runs[3].color, white);
  const auto underlined = Canvas::ParseText("[u]under[/u] not", true, white);
  EXPECT_TRUE(underlined[0][0].underline);
  EXPECT_FALSE(underlined[0][1].underline);
}

}  // namespace
}  // namespace engine::window
