// The canvas against SDL's software renderer on a plain surface: panels come out pixel for pixel
// as the nine stretched slices of their picture, and labels are laid out once while they stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <SDL.h>

#include "engine/window/Canvas.h"
#include "engine/window/FontLookup.h"
#include "engine/window/PixelArt.h"

namespace engine::window {
namespace {

constexpr int kWidth = 320, kHeight = 400;

// A software renderer over a surface of the window's kind of pixels.
struct Surface {
  Surface() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Surface() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> out(static_cast<size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
      std::memcpy(&out[static_cast<size_t>(y * kWidth)], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                  kWidth * 4);
    }
    return out;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

DrawItem Panel(PixelRect rect, Color color, ArtKind art, const char* name) {
  DrawItem item;
  item.kind = DrawItem::Kind::Sliced;
  item.art = art;
  item.name = name;
  item.corner[0] = {rect.x, rect.y};
  item.corner[1] = {rect.x + rect.w, rect.y};
  item.corner[2] = {rect.x + rect.w, rect.y + rect.h};
  item.corner[3] = {rect.x, rect.y + rect.h};
  item.width = rect.w;
  item.height = rect.h;
  item.color = color;
  return item;
}

// The panel as nine copies of the slices of its picture, each stretched over its part: corners
// blended, the rest copied as it is when the panel is opaque, all blended when it is faded.
void ReferencePanel(SDL_Renderer* renderer, const DrawItem& item) {
  Image image = MakeArt(item.art, item.name);
  const SDL_Color tint{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), 255};
  for (Rgba& p : image.pixels) {
    p.r = static_cast<uint8_t>(p.r * tint.r / 255);
    p.g = static_cast<uint8_t>(p.g * tint.g / 255);
    p.b = static_cast<uint8_t>(p.b * tint.b / 255);
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  const uint8_t alpha = Byte(item.color.a);
  SDL_SetTextureAlphaMod(texture, alpha);
  const float w = item.corner[2].x - item.corner[0].x, h = item.corner[2].y - item.corner[0].y;
  const float bx = std::min(12.0f, w * 0.5f) / w, by = std::min(12.0f, h * 0.5f) / h;
  const float n = 2 * kSliceBorder + 1, edge = kSliceBorder / n, far = (kSliceBorder + 1) / n;
  const float xs[] = {0, bx, 1 - bx, 1}, us[] = {0, edge, far, 1};
  const float ys[] = {0, by, 1 - by, 1}, vs[] = {0, edge, far, 1};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const bool corner = r != 1 && c != 1;
      SDL_SetTextureBlendMode(texture, alpha == 255 && !corner ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      const SDL_FRect dst{item.corner[0].x + xs[c] * w, item.corner[0].y + ys[r] * h, (xs[c + 1] - xs[c]) * w,
                          (ys[r + 1] - ys[r]) * h};
      const int sx = static_cast<int>(std::lround(us[c] * image.width));
      const int sy = static_cast<int>(std::lround(vs[r] * image.height));
      const SDL_Rect src{sx, sy, std::max(1, static_cast<int>(std::lround(us[c + 1] * image.width)) - sx),
                         std::max(1, static_cast<int>(std::lround(vs[r + 1] * image.height)) - sy)};
      if (dst.w > 0 && dst.h > 0) SDL_RenderCopyF(renderer, texture, &src, &dst);
    }
  }
  SDL_DestroyTexture(texture);
}

TEST(Canvas, PanelBodiesComeOutAsTheStretchedPictureWouldDrawThem) {
  struct Case {
    PixelRect rect;
    float alpha;
    bool clipped;
  };
  const Case cases[] = {
      {{10.3f, 20.7f, 200.2f, 100.9f}, 1, false},
      {{-50.5f, -30.25f, 420.6f, 480.3f}, 1, false},   // over every edge of the screen
      {{-50.5f, -30.25f, 420.6f, 480.3f}, 0.5f, false},  // a see-through backdrop
      {{100.5f, 100.5f, 24.4f, 24.6f}, 1, false},       // borders meet: almost no body
      {{100.9f, 200.1f, 24.9f, 25.2f}, 0.7f, false},
      {{30.6f, 40.4f, 250.5f, 300.5f}, 1, true},
      {{30.6f, 40.4f, 250.5f, 300.5f}, 0.35f, true},
  };
  const struct {
    ArtKind art;
    const char* name;
    Color color;
  } looks[] = {{ArtKind::Plain, "", {0.2f, 0.5f, 0.9f, 1}}, {ArtKind::Frame, "ui_main:btn", {1, 1, 1, 1}}};
  for (const auto& look : looks) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.rect.x) + " " + std::to_string(c.rect.w) + " alpha " + std::to_string(c.alpha));
      Color color = look.color;
      color.a = c.alpha;
      // Two panels, the second over the first, so blending has a picture below it.
      std::vector<DrawItem> items{Panel({0, 0, kWidth, kHeight}, {0.9f, 0.3f, 0.1f, 1}, ArtKind::Plain, ""),
                                  Panel(c.rect, color, look.art, look.name)};
      if (c.clipped) {
        items[1].clipped = true;
        items[1].clip = {50.5f, 60.25f, 120.5f, 90.75f};
      }
      Surface drawn, expected, below;
      {
        Canvas canvas(drawn.renderer, "");
        canvas.SetTargetFormat(SDL_PIXELFORMAT_RGB888);
        canvas.Draw(items);
      }
      for (Surface* reference : {&expected, &below}) {
        SDL_SetRenderDrawColor(reference->renderer, 12, 12, 16, 255);
        SDL_RenderClear(reference->renderer);
        ReferencePanel(reference->renderer, items[0]);
      }
      ReferencePanel(expected.renderer, items[1]);
      SDL_RenderFlush(drawn.renderer);
      SDL_RenderFlush(expected.renderer);
      SDL_RenderFlush(below.renderer);
      const auto a = drawn.Pixels();
      auto b = expected.Pixels();
      if (c.clipped) {
        // Outside the clip (the whole pixels it touches) only the picture below shows.
        const auto under = below.Pixels();
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) {
            if (x < 50 || x >= 171 || y < 60 || y >= 151) b[static_cast<size_t>(y * kWidth + x)] = under[static_cast<size_t>(y * kWidth + x)];
          }
        }
      }
      size_t differ = 0;
      size_t first = a.size();
      for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && first == a.size()) first = i;
        differ += a[i] != b[i];
      }
      EXPECT_EQ(differ, 0u) << "first at " << first % kWidth << "," << first / kWidth << ": " << std::hex
                            << (first < a.size() ? a[first] : 0) << " drawn, " << (first < a.size() ? b[first] : 0)
                            << " expected";
    }
  }
}

DrawItem Text(const std::string& text, Color color) {
  DrawItem item = Panel({20, 20, 280, 80}, color, ArtKind::Plain, "");
  item.kind = DrawItem::Kind::Text;
  item.text.text = text;
  item.text.fontSize = 30;
  return item;
}

TEST(Canvas, ALabelIsLaidOutOnceWhileItsTextFontAndSizeStay) {
  const std::string font = FindLabelFont();
  if (font.empty()) GTEST_SKIP() << "no label font on this machine";
  Surface surface;
  Canvas canvas(surface.renderer, font);
  std::vector<DrawItem> items{Text("金币[ffcc00]100[-] and more words to wrap", {1, 1, 1, 1})};
  canvas.Draw(items);
  const auto first = surface.Pixels();
  EXPECT_EQ(canvas.LayoutCount(), 1u);
  canvas.Draw(items);
  EXPECT_EQ(surface.Pixels(), first);
  items[0].color.a = 0.5f;  // a fade keeps the layout
  canvas.Draw(items);
  EXPECT_EQ(canvas.LayoutCount(), 1u);
  EXPECT_NE(surface.Pixels(), first);
  items[0].color.a = 1;
  canvas.Draw(items);
  EXPECT_EQ(surface.Pixels(), first);

  // A new text, a new size or a new font style is laid out again.
  items[0].text.text = "金币[ffcc00]101[-] and more words to wrap";
  canvas.Draw(items);
  EXPECT_EQ(canvas.LayoutCount(), 2u);
  EXPECT_NE(surface.Pixels(), first);
  items[0].text.fontSize = 26;
  canvas.Draw(items);
  EXPECT_EQ(canvas.LayoutCount(), 3u);
  items[0].text.style = ui::Label::FontStyle::Bold;
  canvas.Draw(items);
  EXPECT_EQ(canvas.LayoutCount(), 4u);
  items[0].width = 140;  // a narrower box wraps differently
  canvas.Draw(items);
  EXPECT_EQ(canvas.LayoutCount(), 5u);
}

// The rank numeral "Ⅴ" (U+2164) that WenQuanYi Micro Hei lacks: blank in that font alone, drawn
// with a fallback font that has it.
TEST(Canvas, AGlyphTheLabelFontLacksIsDrawnInTheFallbackFont) {
  const std::string label = FindFontFamily("WenQuanYi Micro Hei", "WenQuanYi");
  const std::string fallback = FindFontFamily("Noto Sans CJK SC", "Noto Sans CJK");
  if (label.empty() || fallback.empty()) GTEST_SKIP() << "the two fonts are not on this machine";
  const auto lit = [](const std::vector<uint32_t>& pixels) {
    const uint32_t backdrop = pixels[0];
    return std::count_if(pixels.begin(), pixels.end(), [backdrop](uint32_t p) { return p != backdrop; });
  };
  std::vector<DrawItem> items{Text("Ⅴ", {1, 1, 1, 1})};
  Surface alone;
  Canvas plain(alone.renderer, label);
  plain.Draw(items);
  if (lit(alone.Pixels()) > 0) GTEST_SKIP() << "this WenQuanYi Micro Hei has the glyph";
  Surface both;
  Canvas withFallback(both.renderer, label, fallback);
  withFallback.Draw(items);
  EXPECT_GT(lit(both.Pixels()), 20);
  // A line of both fonts: the Chinese text in the label font, the numeral in the fallback.
  items[0].text.text = "等级Ⅴ";
  withFallback.Draw(items);
  const auto mixed = both.Pixels();
  plain.Draw(items);
  EXPECT_GT(lit(mixed), lit(alone.Pixels()));
}

}  // namespace
}  // namespace engine::window

namespace engine::window {
namespace {

DrawItem Picture(PixelRect rect, ArtKind art, const char* name, float alpha) {
  DrawItem item = Panel(rect, {1, 1, 1, alpha}, art, name);
  item.kind = DrawItem::Kind::Art;
  return item;
}

TEST(Canvas, WhatOpaquePanelsCoverIsSkippedWithTheSamePixels) {
  // A screen under a see-through backdrop, a dialog over it, and things on and under the dialog.
  std::vector<DrawItem> items{
      Panel({0, 0, kWidth, kHeight}, {0.3f, 0.6f, 0.2f, 1}, ArtKind::Plain, ""),
      Picture({10.5f, 10.5f, 300.2f, 200.7f}, ArtKind::Picture, "bg_main", 1),
      Picture({60.25f, 120.75f, 64.5f, 64.5f}, ArtKind::Icon, "ui_main:tab1", 1),    // under the dialog
      Picture({150.5f, 300.5f, 40.0f, 40.0f}, ArtKind::Icon, "ui_main:tab2", 0.6f),  // under it, faded
      Picture({2.5f, 380.5f, 60.0f, 60.0f}, ArtKind::Icon, "ui_main:tab3", 1),       // half out of it
      Panel({-40.5f, -20.5f, 400.2f, 450.3f}, {0, 0, 0, 0.55f}, ArtKind::Plain, ""),  // the backdrop
      Panel({40.3f, 100.6f, 240.4f, 280.2f}, {1, 1, 1, 1}, ArtKind::Frame, "ui_dialog:bg"),
      Picture({80.5f, 150.5f, 48.3f, 48.3f}, ArtKind::Icon, "ui_dialog:icon", 1),  // on the dialog
      Panel({100.7f, 250.2f, 120.1f, 40.6f}, {0.8f, 0.2f, 0.2f, 1}, ArtKind::Frame, "ui_dialog:btn"),
  };
  items[8].clipped = true;  // a clipped button: only its clipped body covers
  items[8].clip = {90.5f, 240.5f, 80.25f, 60.0f};
  std::vector<uint32_t> pixels[2];
  for (int culling = 0; culling < 2; ++culling) {
    Surface surface;
    Canvas canvas(surface.renderer, "");
    canvas.SetCulling(culling == 1);
    canvas.Draw(items);
    SDL_RenderFlush(surface.renderer);
    pixels[culling] = surface.Pixels();
  }
  size_t differ = 0;
  for (size_t i = 0; i < pixels[0].size(); ++i) differ += pixels[0][i] != pixels[1][i];
  EXPECT_EQ(differ, 0u);
}

}  // namespace
}  // namespace engine::window
