/*
 * Draws a list of items through an SDL renderer, later ones over earlier ones: pictures,
 * nine-slice panels, tiled sprites and text. Draw runs a frame: it may first send opaque sliced
 * items through the drawing code in measuring mode to learn which pixels their bodies hide, then
 * draws what is left in order and evicts stale cache entries. Every drawing path but text ends in
 * Quad, which chooses the cheapest copy or fill that gives the same pixels. Textures, scaled
 * copies and text layouts stay cached between frames, stamped with the frame of their last use.
 * Several tables are keyed by texture pointer, so a picture's texture has to be dropped through
 * Forget.
 */
#include "engine/window/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/ui/TextCodes.h"

namespace engine::window {
namespace {

// Local units of the nine-slice border, and of one tile of a tiled sprite.
constexpr float kSliceUnits = 12;
constexpr float kTileUnits = 48;
constexpr int kMostTiles = 64;  // along each side
constexpr uint64_t kTextKeptFrames = 120;  // a texture unused this long is let go
// Evict holds the text layouts and the pictures to this count separately.
constexpr size_t kMostTexts = 1024;
// Scaled copies of pictures: none bigger than a screen, at most about six screens' worth in all.
constexpr int64_t kMostScaledPixels = 1280 * 1280;
constexpr int64_t kMostScaledPixelsKept = 6 * 720 * 1280;

// The negated test sends NaN to 0 as well. Halves round up, so 0.5 gives 127.5 and then 128. An
// alpha of 0.999 gives 255 and therefore counts as opaque wherever the byte is tested.
Uint8 Byte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<Uint8>(std::lround(v * 255.0f));
}

SDL_Color ColorOf(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A hash that takes one more value in (the cache keys of pictures and text layouts).
uint64_t Mix(uint64_t hash, uint64_t value) {
  // The order of mixing matters, so a key's parts must be mixed in one fixed sequence. Different
  // inputs can still meet in one hash, which is why the callers compare the full fields after a
  // hit.
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  hash ^= hash >> 31;
  hash *= 0xBF58476D1CE4E5B9ull;
  return hash ^ (hash >> 29);
}

// Takes the exact bit pattern, so that floats can be hashed and compared without rounding.
// Infinity, the width limit of unwrapped text, equals itself here; 0 and -0 count as different.
uint64_t Bits(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The -1 for a character that is no hex digit makes ColourCode reject the code.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads "[RRGGBB]"; false for anything else.
bool ColourCode(std::string_view code, Color& out) {
  if (code.size() != 8 || code.front() != '[' || code.back() != ']') return false;
  int v[6];
  for (int i = 0; i < 6; ++i) {
    v[i] = Hex(code[static_cast<size_t>(i + 1)]);
    if (v[i] < 0) return false;
  }
  // Written after all six digits have parsed, so a rejected code leaves the colour as it was.
  // "[FF8000]" gives red 1, green 128 / 255 and blue 0. Alpha is left to the caller.
  out.r = static_cast<float>(v[0] * 16 + v[1]) / 255.0f;
  out.g = static_cast<float>(v[2] * 16 + v[3]) / 255.0f;
  out.b = static_cast<float>(v[4] * 16 + v[5]) / 255.0f;
  return true;
}

// Goes fx along the top edge and fy down the left edge. Building on the corners themselves makes
// it work for turned and mirrored quads too.
Vector2 Lerp(const DrawItem& item, float fx, float fy) {
  const Vector2 tl = item.corner[0], tr = item.corner[1], bl = item.corner[3];
  return tl + (tr - tl) * fx + (bl - tl) * fy;
}

int StyleFlags(ui::Label::FontStyle style) {
  switch (style) {
    case ui::Label::FontStyle::Bold: return TTF_STYLE_BOLD;
    case ui::Label::FontStyle::Italic: return TTF_STYLE_ITALIC;
    case ui::Label::FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    case ui::Label::FontStyle::Normal: break;
  }
  return TTF_STYLE_NORMAL;
}

// Decodes one UTF-8 code point at `at` (a stray byte reads as itself) and moves past it.
Uint32 NextCodePoint(const std::string& text, size_t& at) {
  // The position must lie inside the text. The length is cut to the bytes that remain, so a
  // sequence broken off at the end is not read past it. Bytes E4 BD A0 at length 3: the lead gives
  // 4, the next byte 0x13D, the last 0x4F60.
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = std::min(ui::TextCodes::Utf8Length(lead), text.size() - at);
  Uint32 cp = lead;
  if (length == 2) cp = lead & 0x1F;
  if (length == 3) cp = lead & 0x0F;
  if (length == 4) cp = lead & 0x07;
  for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  // Moving at least one byte guarantees that the callers' loops end.
  at += std::max<size_t>(length, 1);
  return cp;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, std::string fontPath, std::string fallbackPath,
               std::shared_ptr<PictureSource> pictures)
    : renderer_(renderer),
      fontPath_(std::move(fontPath)),
      fallbackPath_(std::move(fallbackPath)),
      pictures_(std::move(pictures)) {
  if (!fontPath_.empty() && TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Warning(std::string("Labels are not drawn: the font library did not start: ") + TTF_GetError());
    // An empty path is the switch that turns labels off: Font and FallbackFont both return nullptr
    // for it.
    fontPath_.clear();
  }
  if (fontPath_.empty()) Log::Warning("Labels are not drawn: no font with Chinese glyphs was found (set QUESSEL_FONT)");
}

// The renderer must outlive the canvas, because SDL destroys a renderer's textures along with it.
// Layouts hold plain pointers to the fonts, which belong to the two font maps and are closed here
// once.
Canvas::~Canvas() {
  for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
  for (auto& [key, same] : sameFormat_) SDL_DestroyTexture(same);
  for (auto& [key, art] : art_) {
    SDL_DestroyTexture(art.texture);
    if (art.edge != nullptr) SDL_DestroyTexture(art.edge);
  }
  for (auto& [key, layout] : layouts_) Release(layout);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  for (auto& [key, font] : fallbackFonts_) TTF_CloseFont(font);
}

// Splits the text into lines of runs, starting a new run at each code and each line break. Open
// colours form a stack with the base at the bottom, and colours and underline carry on over line
// breaks. "a[FF0000]b[-]c" gives three runs: a in the base colour, b in red, c in the base colour
// again. Empty text gives one line without runs, and a newline at the end adds another such line.
std::vector<Canvas::Line> Canvas::ParseText(const std::string& text, bool encoded, Color base) {
  std::vector<Line> lines(1);
  std::vector<Color> colours{base};
  bool underline = false;
  Run run{"", base, false, true};
  // Stores the current run if it has text, then opens a new one from the present state. The last
  // field marks text in the label's own colour, which holds while no colour code is open.
  auto flush = [&] {
    if (!run.text.empty()) lines.back().push_back(run);
    run = Run{"", colours.back(), underline, colours.size() == 1};
  };
  for (size_t at = 0; at < text.size();) {
    if (encoded) {
      if (const size_t length = ui::TextCodes::CodeLengthAt(text, at); length > 0) {
        const std::string_view code(text.data() + at, length);
        flush();
        Color colour = colours.back();
        if (code == "[-]") {
          // The base stays on the stack, so surplus closing codes change nothing and back() has an
          // element to return.
          if (colours.size() > 1) colours.pop_back();
        } else if (code == "[u]") {
          underline = true;
        } else if (code == "[/u]") {
          underline = false;
        } else if (ColourCode(code, colour)) {
          // Codes carry no alpha; the run takes it from the base.
          colour.a = base.a;
          colours.push_back(colour);
        }
        // The flush above opened the run with the state from before the code, so it is built again
        // with the new one. A code that matched no branch is swallowed without effect.
        run = Run{"", colours.back(), underline, colours.size() == 1};
        at += length;
        continue;
      }
    }
    if (text[at] == '\n') {
      flush();
      lines.emplace_back();
      ++at;
      continue;
    }
    // Dropping the carriage return makes "\r\n" a single line break.
    if (text[at] == '\r') {
      ++at;
      continue;
    }
    // Whole sequences are appended, so no character is divided between two runs.
    const size_t length = std::min(ui::TextCodes::Utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
    run.text.append(text, at, length);
    at += std::max<size_t>(length, 1);
  }
  flush();
  return lines;
}

// Takes the image by value because the tint is multiplied into its pixels. The new texture is
// entered in the tables that Quad consults to choose a blend mode: panels_, bodies_ and
// sameFormat_ for panels, opaque_ for pictures without clear pixels. If SDL makes no texture,
// nothing is entered and nullptr comes back.
SDL_Texture* Canvas::MakeTexture(Image image, SDL_Color tint, bool panel) {
  // The tint is baked into the pixels: an untinted copy is the software renderer's quick path
  // (its colour-modulated scaling is several times slower).
  for (Rgba& p : image.pixels) {
    // A tint of 255 leaves a channel unchanged; 128 tinted by 128 gives 16384 / 255 = 64. Alpha is
    // not baked in but applied when drawing, so a fading picture keeps its texture.
    p.r = static_cast<uint8_t>(p.r * tint.r / 255);
    p.g = static_cast<uint8_t>(p.g * tint.g / 255);
    p.b = static_cast<uint8_t>(p.b * tint.b / 255);
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (texture == nullptr) {
    Log::Warning(std::string("A picture could not be made: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  // Whole pictures without clear pixels, and the nine-slice panels (clear only in the corners).
  if (panel) {
    panels_.insert(texture);
    // The body of a panel is its middle texel stretched: drawn as a plain fill of its colour.
    const int middle = kSliceBorder;
    // At this size the texel at index kSliceBorder is the single one between the borders. Its
    // colour is kept if it is fully opaque, so that the alpha of the later fill comes from the
    // item alone.
    if (image.width == 2 * kSliceBorder + 1 && image.height == 2 * kSliceBorder + 1) {
      const Rgba p = image.At(middle, middle);
      if (p.a == 255) bodies_[texture] = SDL_Color{p.r, p.g, p.b, 255};
    }
    // Keeps a second copy in the target's pixel format, which Quad uses for the opaque edges of a
    // panel so that drawing converts nothing. A format of 0 means there is no such copy. The
    // buffer and the row length count four bytes a pixel, so the format has to be a 32-bit one.
    if (targetFormat_ != 0) {
      std::vector<uint32_t> converted(image.pixels.size());
      SDL_Texture* same =
          SDL_CreateTexture(renderer_, targetFormat_, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
      if (same != nullptr && SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                               image.width * 4, targetFormat_, converted.data(), image.width * 4) == 0) {
        SDL_UpdateTexture(same, nullptr, converted.data(), image.width * 4);
        SDL_SetTextureBlendMode(same, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(same, SDL_ScaleModeNearest);
        sameFormat_[texture] = same;
      } else if (same != nullptr) {
        SDL_DestroyTexture(same);
      }
    }
  } else if (std::all_of(image.pixels.begin(), image.pixels.end(), [](Rgba p) { return p.a == 255; })) {
    // At full alpha, Quad copies these with blending off. One pixel with an alpha below 255 keeps
    // a picture out of the set.
    opaque_.insert(texture);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}

// Finds or makes the texture for a kind, name and tint. The tint's alpha is not part of the key,
// since Quad applies it. The pointer leads into art_ and should be used before another call or an
// eviction, either of which may erase the entry.
const Canvas::CachedTexture* Canvas::ArtTexture(ArtKind kind, const std::string& name, SDL_Color tint) {
  // Plain art is the same whatever its name, so all plain items of one tint share one entry.
  const std::string_view named = kind == ArtKind::Plain ? std::string_view() : std::string_view(name);
  const uint32_t rgb = static_cast<uint32_t>(tint.r) << 16 | static_cast<uint32_t>(tint.g) << 8 | tint.b;
  const uint64_t key = Mix(Mix(NameHash(named), static_cast<uint64_t>(kind)), rgb);
  if (auto it = art_.find(key); it != art_.end()) {
    Art& art = it->second;
    // The hash alone does not prove a match, so the fields it was made from are compared.
    if (art.kind == kind && art.tint == rgb && art.name == named) {
      art.lastUsed = frame_;
      // Failures are cached like successes. A picture that could not be made is not tried, nor
      // warned about, again while its entry lives.
      return art.texture != nullptr ? &art : nullptr;
    }
    // Another picture under the same hash: this one takes its place.
    Forget(art.texture);
    Forget(art.edge);
    art_.erase(it);
  }
  Art made;
  made.lastUsed = frame_;
  made.kind = kind;
  made.tint = rgb;
  made.name = std::string(named);
  // Pictures, icons and figures may be drawn tiles; frames, panels, bars and bursts are always
  // generated.
  const bool drawable = kind == ArtKind::Icon || kind == ArtKind::Picture || kind == ArtKind::Figure;
  // A name without a drawn picture falls through to MakeArt, which generates one.
  const PictureSource::Picture* picture = drawable && pictures_ != nullptr ? pictures_->Find(name) : nullptr;
  if (picture != nullptr) {
    made.texture = MakeTexture(picture->image, tint, false);
    made.width = picture->image.width;
    made.height = picture->image.height;
    made.drawn = true;
    made.repeat = picture->repeat;
    // The edge is a second picture, shown by DrawRepeated in place of the tiles of the top row.
    if (picture->edge) {
      made.edge = MakeTexture(*picture->edge, tint, false);
      made.edgeWidth = picture->edge->width;
      made.edgeHeight = picture->edge->height;
    }
  } else {
    Image image = MakeArt(kind, name);
    made.width = image.width;
    made.height = image.height;
    made.texture =
        MakeTexture(std::move(image), tint, kind == ArtKind::Plain || kind == ArtKind::Frame || kind == ArtKind::Bar);
  }
  Art& stored = art_[key] = std::move(made);
  return stored.texture != nullptr ? &stored : nullptr;
}

// Removes a texture from every table keyed by its pointer before destroying it. SDL may hand the
// same address to a later texture, which would otherwise inherit the old body colour, opacity or
// scaled copies. Null is accepted because most entries have no edge.
void Canvas::Forget(SDL_Texture* texture) {
  if (texture == nullptr) return;
  panels_.erase(texture);
  opaque_.erase(texture);
  bodies_.erase(texture);
  if (auto same = sameFormat_.find(texture); same != sameFormat_.end()) {
    SDL_DestroyTexture(same->second);
    sameFormat_.erase(same);
  }
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (it->first.texture == texture) {
      // Takes back exactly what Scaled added for this copy; if the two drifted apart, the budget
      // would shrink or grow for good.
      scaledPixels_ -= static_cast<int64_t>(it->first.width) * it->first.height;
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  SDL_DestroyTexture(texture);
}

// Returns a cached copy of the texture at this size, making it at the first request. On nullptr
// (too large, budget spent or SDL failed) Quad scales the picture while drawing instead.
SDL_Texture* Canvas::Scaled(SDL_Texture* texture, int width, int height) {
  const ScaledKey key{texture, width, height};
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  const int64_t pixels = static_cast<int64_t>(width) * height;
  // A copy of 1000 by 2000 is 2,000,000 pixels, above the limit of 1,638,400. Nothing is thrown
  // out here to make room: once the budget of 5,529,600 pixels is full, new sizes are refused
  // until Evict or Forget releases old ones.
  if (pixels > kMostScaledPixels || scaledPixels_ + pixels > kMostScaledPixelsKept) return nullptr;
  // Scaled by the renderer itself, as a copy without blending into a picture of the size: the
  // same texels a scaled copy onto the screen takes.
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (made == nullptr) return nullptr;
  // The render target and the texture's alpha and blend mode are borrowed for the copy and put
  // back afterwards, since the caller is in the middle of drawing.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  Uint8 alpha = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureAlphaMod(texture, &alpha);
  SDL_GetTextureBlendMode(texture, &blend);
  if (SDL_SetRenderTarget(renderer_, made) != 0) {
    SDL_DestroyTexture(made);
    return nullptr;
  }
  // With full alpha and no blending, the texels arrive with their own alpha untouched. The item's
  // alpha is applied when the copy is drawn; using it here too would count it twice.
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetTextureBlendMode(texture, blend);
  scaled_[key] = CachedTexture{made, width, height, frame_};
  scaledPixels_ += pixels;
  return made;
}

// Opens a font once for each size and style and keeps it until the canvas is destroyed, as layouts
// hold the pointer. The first failure sets a flag that ends further attempts, so the warning is
// logged once.
TTF_Font* Canvas::Font(int pixels, ui::Label::FontStyle style) {
  if (fontPath_.empty() || fontFailed_) return nullptr;
  const auto key = std::make_pair(pixels, StyleFlags(style));
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(fontPath_.c_str(), pixels, 0);
  if (font == nullptr) {
    Log::Warning("Labels are not drawn: the font " + fontPath_ + " did not open: " + TTF_GetError());
    fontFailed_ = true;
    return nullptr;
  }
  TTF_SetFontStyle(font, key.second);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_[key] = font;
  return font;
}

// Works like Font with a failure flag of its own: without a fallback, labels are still drawn, in
// the main font alone.
TTF_Font* Canvas::FallbackFont(int pixels, ui::Label::FontStyle style) {
  if (fallbackPath_.empty() || fallbackFailed_ || fontPath_.empty()) return nullptr;
  const auto key = std::make_pair(pixels, StyleFlags(style));
  if (auto it = fallbackFonts_.find(key); it != fallbackFonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(fallbackPath_.c_str(), pixels, 0);
  if (font == nullptr) {
    Log::Warning("The fallback font " + fallbackPath_ + " did not open: " + TTF_GetError());
    fallbackFailed_ = true;
    return nullptr;
  }
  TTF_SetFontStyle(font, key.second);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fallbackFonts_[key] = font;
  return font;
}

namespace {

// Whether the font draws the code point: it maps it to a glyph that has an outline (some fonts map
// a code point to an empty glyph, which would draw blank). Spaces and controls always count.
bool DrawsGlyph(TTF_Font* font, Uint32 cp) {
  if (cp <= 0x20 || cp == 0x3000 || cp == 0xA0) return true;
  if (TTF_GlyphIsProvided32(font, cp) == 0) return false;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
  // An empty box means a glyph without an outline, even though the font maps the code point.
  return maxx > minx && maxy > miny;
}

}  // namespace

// Cuts runs wherever the font has to change, keeping colour and underline. If only the fallback
// draws X, "aXb" becomes three runs. It must come before Wrap, which measures each run in the font
// marked here. Without both fonts the lines stay as they are.
void Canvas::SplitByFont(TTF_Font* font, TTF_Font* fallback, std::vector<Line>& lines) {
  if (font == nullptr || fallback == nullptr) return;
  for (Line& line : lines) {
    Line split;
    for (Run& run : line) {
      Run piece = run;
      piece.text.clear();
      for (size_t at = 0; at < run.text.size();) {
        const size_t start = at;
        const uint32_t cp = NextCodePoint(run.text, at);
        // A code point that neither font draws stays with the main font.
        const bool other = !DrawsGlyph(font, cp) && DrawsGlyph(fallback, cp);
        if (other != piece.fallback && !piece.text.empty()) {
          // The piece is copied, not moved, because its colour and flags are used again for the
          // next one.
          split.push_back(piece);
          piece.text.clear();
        }
        piece.fallback = other;
        piece.text += run.text.substr(start, at - start);
      }
      if (!piece.text.empty()) split.push_back(std::move(piece));
    }
    line = std::move(split);
  }
}

// Renders in white because Tint colours the run later by multiplying. On failure the texture stays
// null and DrawText leaves the run out.
Canvas::CachedTexture Canvas::RunTexture(TTF_Font* font, const std::string& text) {
  CachedTexture made;
  made.lastUsed = frame_;
  if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
    made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    made.width = surface->w;
    made.height = surface->h;
    SDL_FreeSurface(surface);
    if (made.texture != nullptr) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  }
  return made;
}

// Empty text and failed measurements count as no width, so they add nothing to a line.
float Canvas::Advance(TTF_Font* font, const std::string& text) const {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// Fills lines greedily, one code point at a time, so text without spaces can break between any two
// characters. An infinite maxWidth gives no breaks. Each input line yields at least one output
// line, which keeps blank lines in place. The widest line is reported for the shrinking loop in
// Layout.
std::vector<Canvas::Line> Canvas::Wrap(TTF_Font* font, TTF_Font* fallback, const std::vector<Line>& lines,
                                       float maxWidth, float& widest) const {
  const auto fontOf = [font, fallback](const Run& run) { return run.fallback && fallback != nullptr ? fallback : font; };
  std::vector<Line> out;
  widest = 0;
  for (const Line& line : lines) {
    Line current;
    float width = 0;
    for (const Run& run : line) {
      Run piece = run;
      piece.text.clear();
      for (size_t at = 0; at < run.text.size();) {
        const size_t start = at;
        NextCodePoint(run.text, at);
        const std::string glyph = run.text.substr(start, at - start);
        const float advance = Advance(fontOf(run), glyph);
        // The test for width > 0 lets a glyph wider than the limit stand at the start of a line;
        // without it, such a glyph would keep pushing out empty lines.
        if (width + advance > maxWidth && (width > 0)) {
          // Break at the last space of the line when there is one, else here.
          std::string carry;
          // At 10 a glyph and a limit of 50, "abc defg" overflows at "e": the line ends as "abc",
          // "d" is carried over, and the next line becomes "defg". The search covers the current
          // piece, not earlier runs of the line. When the overflowing glyph is itself a space, the
          // break is already at a word's end and nothing is carried.
          if (const size_t space = piece.text.rfind(' '); space != std::string::npos && glyph != " ") {
            carry = piece.text.substr(space + 1);
            piece.text.erase(space);
          }
          if (!piece.text.empty()) current.push_back(piece);
          // Measured afresh from the finished runs, because width still includes the carried word
          // and the dropped space.
          float lineWidth = 0;
          for (const Run& r : current) lineWidth += Advance(fontOf(r), r.text);
          widest = std::max(widest, lineWidth);
          out.push_back(std::move(current));
          current.clear();
          piece.text = carry;
          width = Advance(fontOf(run), carry);
          if (glyph == " ") continue;  // a space at a break is dropped
        }
        piece.text += glyph;
        width += advance;
      }
      if (!piece.text.empty()) current.push_back(piece);
    }
    float lineWidth = 0;
    for (const Run& r : current) lineWidth += Advance(fontOf(r), r.text);
    widest = std::max(widest, lineWidth);
    out.push_back(std::move(current));
  }
  return out;
}

// Sets the clip for the item that follows: its own clip rectangle, cut further to the filled part
// if asked. It must run before Quad, which reads clippedNow_ and clipNow_ when measuring. In that
// mode the renderer's own clip is left alone.
void Canvas::SetClip(const DrawItem& item, bool filled) {
  PixelRect clip;
  bool any = false;
  if (item.clipped) {
    clip = item.clip;
    any = true;
  }
  if (filled && item.fill < 1) {
    PixelRect shown = item.Bounds();
    // Fill runs from the left: a bar 200 wide with a fill of 0.25 shows its first 50.
    shown.w *= item.fill;
    clip = any ? clip.Intersect(shown) : shown;
    any = true;
  }
  clippedNow_ = any;
  if (!any) {
    if (!measuring_) SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Rounded outward so that partly covered pixels are kept: 10.4 to 20.2 becomes 10 to 21, 11
  // pixels wide.
  const int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
  const int x1 = static_cast<int>(std::ceil(clip.x + clip.w)), y1 = static_cast<int>(std::ceil(clip.y + clip.h));
  const SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  clipNow_ = Box{rect.x, rect.y, rect.w, rect.h};
  if (!measuring_) SDL_RenderSetClipRect(renderer_, &rect);
}

// Draws a grid of cells over the item's quad. xs and ys are grid lines as fractions of the quad,
// us and vs the matching fractions of the texture, so there is one cell fewer than lines in each
// direction. Upright quads become copies and fills; turned or mirrored ones become triangles. When
// measuring, it draws nothing of a nine-slice and stores the pixels covered by its opaque body in
// measured_.
void Canvas::Quad(SDL_Texture* texture, const DrawItem& item, int columns, const float* xs, const float* us,
                  int rows, const float* ys, const float* vs) {
  const SDL_Color colour{255, 255, 255, Byte(item.color.a)};  // the tint is in the texture
  const Vector2 tl = item.corner[0], br = item.corner[2];
  if (item.AxisAligned() && tl.x <= br.x && tl.y <= br.y) {
    // Unrotated and unmirrored, nearly every widget: plain copies, much quicker than triangles in
    // the software renderer.
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    const float w = br.x - tl.x, h = br.y - tl.y;
    // Blending can be left out when neither the item nor any texel is translucent.
    const bool whole = colour.a == 255 && opaque_.count(texture) != 0;
    const bool nineSliced = columns == 4 && rows == 4;
    // A whole picture drawn at another size than its own: its copy scaled once to that size, drawn
    // as it is. The renderer takes whole pixels of the rectangle (its corner and size cut to
    // whole numbers), as the scaled copy of the picture would.
    if (columns == 2 && rows == 2 && us[0] == 0 && us[1] == 1 && vs[0] == 0 && vs[1] == 1) {
      const SDL_FRect dst{tl.x + xs[0] * w, tl.y + ys[0] * h, (xs[1] - xs[0]) * w, (ys[1] - ys[0]) * h};
      const int iw = static_cast<int>(dst.w), ih = static_cast<int>(dst.h);
      // A quad less than one whole pixel wide or high shows nothing.
      if (iw < 1 || ih < 1) return;
      // At its own size the picture needs no copy and goes on to the loop below, as it does when
      // Scaled returns nullptr.
      if (iw != tw || ih != th) {
        if (SDL_Texture* scaled = Scaled(texture, iw, ih)) {
          // Set for every draw, because items of different alpha share one scaled copy.
          SDL_SetTextureAlphaMod(scaled, colour.a);
          SDL_SetTextureBlendMode(scaled, whole ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          const SDL_FRect at{dst.x, dst.y, static_cast<float>(iw), static_cast<float>(ih)};
          SDL_RenderCopyF(renderer_, scaled, nullptr, &at);
          return;
        }
      }
    }
    const bool sliced = colour.a == 255 && nineSliced && panels_.count(texture) != 0;
    // The body colour is looked up at any alpha, because a fill can blend. The copies in the
    // target's format are drawn unblended, so they are for items at full alpha.
    const auto body = nineSliced ? bodies_.find(texture) : bodies_.end();
    const auto same = sliced ? sameFormat_.find(texture) : sameFormat_.end();
    for (int r = 0; r + 1 < rows; ++r) {
      for (int c = 0; c + 1 < columns; ++c) {
        // Opaque parts are copied without blending, the software renderer's quickest path; the
        // corners of a sliced panel are round (clear), so they blend.
        const bool corner = r != 1 && c != 1;
        const SDL_FRect dst{tl.x + xs[c] * w, tl.y + ys[r] * h, (xs[c + 1] - xs[c]) * w, (ys[r + 1] - ys[r]) * h};
        // Turns fractions into texel positions. Rounding to the nearest absorbs float error, so a
        // border line that comes out just below a whole number still lands on its texel.
        const int sx = static_cast<int>(std::lround(us[c] * tw)), sy = static_cast<int>(std::lround(vs[r] * th));
        const SDL_Rect src{sx, sy, std::max(1, static_cast<int>(std::lround(us[c + 1] * tw)) - sx),
                           std::max(1, static_cast<int>(std::lround(vs[r + 1] * th)) - sy)};
        if (!(dst.w > 0 && dst.h > 0)) continue;
        if (r == 1 && c == 1 && body != bodies_.end() && src.w == 1 && src.h == 1) {
          // The body is one texel stretched: the same pixels as a fill of its colour, which the
          // software renderer draws without scaling a picture. A copy covers the whole pixels of
          // its rectangle, as the fill does; one less than a pixel wide or high shows nothing.
          if (static_cast<int>(dst.w) >= 1 && static_cast<int>(dst.h) >= 1) {
            // The whole pixels the fill covers: its corner and size cut to whole numbers.
            const Box filled{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                             static_cast<int>(dst.h)};
            if (measuring_) {
              // Clipped pixels are not painted and so cannot hide anything. The edges and corners
              // are left out of the occluder, so the remaining cells need no visit.
              measured_ = clippedNow_ ? filled.Intersect(clipNow_) : filled;
              return;
            }
            SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, body->second.r, body->second.g, body->second.b, colour.a);
            // The hole matters for translucent bodies, where the blending under a later opaque
            // body would be wasted. An opaque body is simply filled whole.
            const Box hole = colour.a == 255 ? Box{} : hole_.Intersect(filled);
            if (hole.Empty()) {
              SDL_RenderFillRectF(renderer_, &dst);
            } else {
              // Blended around the part a later opaque body covers: the same pixels where they show.
              const SDL_Rect parts[] = {
                  {filled.x, filled.y, filled.w, hole.y - filled.y},
                  {filled.x, hole.y + hole.h, filled.w, filled.y + filled.h - hole.y - hole.h},
                  {filled.x, hole.y, hole.x - filled.x, hole.h},
                  {hole.x + hole.w, hole.y, filled.x + filled.w - hole.x - hole.w, hole.h}};
              // The strips lie above, below, left and right of the hole. A body of 100 by 80 at
              // the origin with a hole of 50 by 40 at (20, 10) leaves 100 by 10, 100 by 30, 20 by
              // 40 and 30 by 40. They must not overlap, or the shared pixels would be blended
              // twice.
              for (const SDL_Rect& part : parts) {
                // A hole touching the body's border leaves a strip of no size on that side.
                if (part.w > 0 && part.h > 0) SDL_RenderFillRect(renderer_, &part);
              }
            }
            // The underline in DrawText sets a colour but no blend mode, so it depends on blending
            // being back on.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
          }
          // The centre cell ends here even when it was too small to fill.
          continue;
        }
        if (measuring_) continue;
        if (!corner && same != sameFormat_.end()) {
          SDL_RenderCopyF(renderer_, same->second, &src, &dst);  // opaque: the same pixels, unconverted
          continue;
        }
        SDL_SetTextureBlendMode(texture, whole || (sliced && !corner) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
      }
    }
    return;
  }
  if (measuring_) return;  // a turned quad is no occluder
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(static_cast<size_t>(columns * rows));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Neighbouring cells share their corner points, so no seams open between them when the quad
      // is turned.
      const Vector2 p = Lerp(item, xs[c], ys[r]);
      vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, colour, SDL_FPoint{us[c], vs[r]}});
    }
  }
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      // Each cell is two triangles, a-b-e and a-e-d, sharing the diagonal. With 4 columns, the
      // cell at row 1, column 1 has a = 5, b = 6, d = 9 and e = 10.
      const int a = r * columns + c, b = a + 1, d = a + columns, e = d + 1;
      indices.insert(indices.end(), {a, b, e, a, e, d});
    }
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Canvas::DrawArt(const DrawItem& item) {
  const CachedTexture* art = ArtTexture(item.art, item.name, ColorOf(item.color));
  if (art == nullptr) return;
  SetClip(item, false);
  if (art->drawn) {
    if (art->repeat) {
      DrawRepeated(*art, item);
    } else {
      DrawWhole(*art, item);
    }
    return;
  }
  const float xs[] = {0, 1}, us[] = {0, 1};
  // Generated art is stretched over the whole quad; the same 0 to 1 lines serve both directions.
  Quad(art->texture, item, 2, xs, us, 2, xs, us);
}

// Fits a drawn picture inside the quad. The sizes are the lengths of the quad's edges, so they
// hold for turned quads as well.
void Canvas::DrawWhole(const CachedTexture& art, const DrawItem& item) {
  const float widthPx = (item.corner[1] - item.corner[0]).Length();
  const float heightPx = (item.corner[3] - item.corner[0]).Length();
  // Written as a negation to stop NaN too, before the divisions below.
  if (!(widthPx > 0) || !(heightPx > 0)) return;
  // A standing figure keeps its feet on the quad's bottom edge; the rest sit in the middle.
  const Fit fit = FitWhole(art.width, art.height, widthPx, heightPx, item.art == ArtKind::Figure);
  float x = fit.x, y = fit.y;
  // The screen position is rounded, not the offset: with the corner at 10.3 and an offset of 5.5,
  // the picture moves from 15.8 to 16 and the offset becomes 5.7.
  if (item.AxisAligned()) {
    // Whole screen pixels: every texel the same number of pixels across.
    x = std::round(item.corner[0].x + x) - item.corner[0].x;
    y = std::round(item.corner[0].y + y) - item.corner[0].y;
  }
  const float xs[] = {x / widthPx, (x + fit.w) / widthPx}, ys[] = {y / heightPx, (y + fit.h) / heightPx};
  const float us[] = {0, 1};
  Quad(art.texture, item, 2, xs, us, 2, ys, us);
}

// Lays tiles from the top-left corner at one common scale and cuts them off at the far edges.
void Canvas::DrawRepeated(const CachedTexture& art, const DrawItem& item) {
  const float widthPx = (item.corner[1] - item.corner[0]).Length();
  const float heightPx = (item.corner[3] - item.corner[0]).Length();
  if (!(widthPx > 0) || !(heightPx > 0)) return;
  const int scale = RepeatScale(art.width, art.height, widthPx, heightPx);
  const float tileW = static_cast<float>(art.width * scale), tileH = static_cast<float>(art.height * scale);
  // At most 256 tiles a side, which bounds the work for a tiny tile on a large quad.
  const int across = std::min(kMostTiles * 4, static_cast<int>(std::ceil(widthPx / tileW)));
  const int down = std::min(kMostTiles * 4, static_cast<int>(std::ceil(heightPx / tileH)));
  for (int r = 0; r < down; ++r) {
    const bool top = r == 0 && art.edge != nullptr;
    // The edge is drawn in the same cell size as the tiles, whatever its own size.
    SDL_Texture* texture = top ? art.edge : art.texture;
    for (int c = 0; c < across; ++c) {
      // The last row and column show only the part of a tile that fits.
      const float x0 = c * tileW, y0 = r * tileH;
      const float x1 = std::min(widthPx, x0 + tileW), y1 = std::min(heightPx, y0 + tileH);
      // With tiles 32 wide on a quad of 80 there are three columns; the last runs from 64 to 80
      // and shows the texture from 0 to 0.5. Full tiles can share one scaled copy in Quad, while
      // cut ones are copied from the source.
      const float xs[] = {x0 / widthPx, x1 / widthPx}, us[] = {0, (x1 - x0) / tileW};
      const float ys[] = {y0 / heightPx, y1 / heightPx}, vs[] = {0, (y1 - y0) / tileH};
      Quad(texture, item, 2, xs, us, 2, ys, vs);
    }
  }
}

// Draws a panel whose borders keep their thickness while the middle stretches. Draw also calls it
// when measuring, so the panel's texture may be made in that pass and found in the cache by the
// next.
void Canvas::DrawSliced(const DrawItem& item) {
  const CachedTexture* art = ArtTexture(item.art, item.name, ColorOf(item.color));
  if (art == nullptr) return;
  SDL_Texture* texture = art->texture;
  // A partial fill is cut off by the clip rather than squeezed, so the border keeps its shape.
  SetClip(item, true);
  const float widthPx = (item.corner[1] - item.corner[0]).Length();
  const float heightPx = (item.corner[3] - item.corner[0]).Length();
  if (!(widthPx > 0) || !(heightPx > 0)) return;
  // At 2 pixels a unit the border is 24 pixels, or 0.12 of a panel 200 wide. It is held to half
  // the panel, so opposite borders cannot overlap: at 10 pixels wide both take 0.5, and the middle
  // column has no width and is skipped.
  const float bx = std::min(kSliceUnits * item.unitPixels.x, widthPx * 0.5f) / widthPx;
  const float by = std::min(kSliceUnits * item.unitPixels.y, heightPx * 0.5f) / heightPx;
  // The texture is two borders and one texel across; edge and far lie on either side of that
  // middle texel.
  const float n = 2 * kSliceBorder + 1;
  const float edge = kSliceBorder / n, far = (kSliceBorder + 1) / n;
  const float xs[] = {0, bx, 1 - bx, 1}, us[] = {0, edge, far, 1};
  const float ys[] = {0, by, 1 - by, 1}, vs[] = {0, edge, far, 1};
  Quad(texture, item, 4, xs, us, 4, ys, vs);
}

void Canvas::DrawTiled(const DrawItem& item) {
  const CachedTexture* art = ArtTexture(item.art, item.name, ColorOf(item.color));
  if (art == nullptr || !(item.width > 0) || !(item.height > 0)) return;
  SDL_Texture* texture = art->texture;
  SetClip(item, false);
  // The count is rounded up and the tiles shrink to fit it exactly: 100 units wide gives 3 tiles
  // of about 33 units rather than a cut one. The width is in local units, so the count does not
  // depend on the screen scale.
  const int across = std::clamp(static_cast<int>(std::ceil(item.width / kTileUnits)), 1, kMostTiles);
  const int down = std::clamp(static_cast<int>(std::ceil(item.height / kTileUnits)), 1, kMostTiles);
  const float tileX = 1.0f / static_cast<float>(across), tileY = 1.0f / static_cast<float>(down);
  for (int r = 0; r < down; ++r) {
    for (int c = 0; c < across; ++c) {
      const float xs[] = {c * tileX, (c + 1) * tileX}, us[] = {0, 1};
      const float ys[] = {r * tileY, (r + 1) * tileY};
      Quad(texture, item, 2, xs, us, 2, ys, us);
    }
  }
}

// Frees the textures of a layout; the fonts it points to are left open. It has to run before a
// layout is erased.
void Canvas::Release(TextLayout& layout) {
  for (LaidLine& line : layout.lines) {
    for (LaidRun& run : line.runs) {
      SDL_DestroyTexture(run.text.texture);
      if (run.own.texture != nullptr) SDL_DestroyTexture(run.own.texture);
      if (run.effect.texture != nullptr) SDL_DestroyTexture(run.effect.texture);
      // Resetting the run clears the pointers, so a second Release finds nothing to destroy.
      run = LaidRun{};
    }
  }
}

// Keeps one coloured copy of a white run and repaints it when the colour changes, so a label of
// steady colour costs a plain copy. A run has two such slots, one for its own colour and one for
// its effect. On nullptr the caller tints the white texture directly.
SDL_Texture* Canvas::Tint(const CachedTexture& white, SDL_Color colour, Tinted& kept) {
  const uint32_t rgba = static_cast<uint32_t>(colour.r) << 24 | static_cast<uint32_t>(colour.g) << 16 |
                        static_cast<uint32_t>(colour.b) << 8 | colour.a;
  if (kept.texture != nullptr && kept.colour == rgba) return kept.texture;
  if (kept.texture == nullptr) {
    kept.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, white.width,
                                     white.height);
    if (kept.texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_BLEND);
  }
  // The white run copied in with the colour and alpha applied, as a tinted copy would apply them.
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, kept.texture) != 0) return nullptr;
  SDL_SetTextureColorMod(white.texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(white.texture, colour.a);
  // With blending off, the copy replaces what the kept texture held; blended, an earlier colour
  // would shine through.
  SDL_SetTextureBlendMode(white.texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, white.texture, nullptr, nullptr);
  SDL_SetTextureBlendMode(white.texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, target);
  kept.colour = rgba;
  return kept.texture;
}

// Finds or makes the broken and measured lines for a text. The key takes in what shapes the lines,
// but not the label's colour or alpha. The result points into layouts_ and is meant for immediate
// use. Run textures are not made here; DrawText makes them at the first drawing.
Canvas::TextLayout* Canvas::Layout(const TextLook& look, int pixels, float spacingY, float maxWidth, float maxHeight) {
  uint64_t key = NameHash(look.text);
  key = Mix(key, static_cast<uint64_t>(pixels) << 8 | static_cast<uint64_t>(look.style) << 4 |
                     static_cast<uint64_t>(look.overflow) << 1 | (look.encoded ? 1u : 0u));
  key = Mix(key, static_cast<uint64_t>(static_cast<uint32_t>(look.maxLines)));
  key = Mix(key, Bits(spacingY));
  key = Mix(key, Bits(maxWidth) << 32 | Bits(maxHeight));
  if (auto it = layouts_.find(key); it != layouts_.end()) {
    TextLayout& kept = it->second;
    // A hit is confirmed field by field, as two texts may share a hash. The size compared is the
    // one asked for, not the one reached by shrinking, so a shrunk label is found again.
    if (kept.text == look.text && kept.encoded == look.encoded && kept.startPixels == pixels &&
        kept.style == look.style && kept.overflow == look.overflow && kept.maxLines == look.maxLines &&
        Bits(kept.spacingY) == Bits(spacingY) && Bits(kept.maxWidth) == Bits(maxWidth) &&
        Bits(kept.maxHeight) == Bits(maxHeight)) {
      kept.lastUsed = frame_;
      // A layout without a font is kept too, which saves parsing the text again each frame.
      return kept.font != nullptr ? &kept : nullptr;
    }
    Release(kept);
    layouts_.erase(it);
  }

  ++layoutsMade_;
  TextLayout layout;
  layout.text = look.text;
  layout.encoded = look.encoded;
  layout.startPixels = pixels;
  layout.style = look.style;
  layout.overflow = look.overflow;
  layout.maxLines = look.maxLines;
  layout.spacingY = spacingY;
  layout.maxWidth = maxWidth;
  layout.maxHeight = maxHeight;
  layout.lastUsed = frame_;
  // Laid out in white: each run keeps whether it is in the label's own colour, which is applied
  // as it is drawn (a label that fades keeps its layout).
  const std::vector<Line> parsed = ParseText(look.text, look.encoded, Color{1, 1, 1, 1});

  TTF_Font* font = nullptr;
  TTF_Font* fallback = nullptr;
  std::vector<Line> lines;
  float widest = 0, lineHeight = 0;
  // Shrinks the text by a tenth, cut to whole pixels, until it fits: from 25 the next sizes are
  // 22, 19 and 17. Each attempt starts from the parsed lines, because the breaks change with the
  // size. It stops at 6 pixels or after 12 attempts; for the other overflow modes the first
  // attempt stands.
  for (int attempt = 0; attempt < 12; ++attempt) {
    font = Font(pixels, look.style);
    if (font == nullptr) break;
    fallback = FallbackFont(pixels, look.style);
    std::vector<Line> split = parsed;
    SplitByFont(font, fallback, split);
    lines = Wrap(font, fallback, split, maxWidth, widest);
    // A limit of 0 means any number of lines.
    if (look.maxLines > 0 && lines.size() > static_cast<size_t>(look.maxLines)) lines.resize(static_cast<size_t>(look.maxLines));
    lineHeight = static_cast<float>(TTF_FontLineSkip(font)) + spacingY;
    const float total = lineHeight * static_cast<float>(lines.size());
    // Half a pixel of tolerance keeps rounding from triggering a needless shrink.
    const bool tooBig = total > maxHeight + 0.5f || widest > maxWidth + 0.5f;
    if (look.overflow != ui::Label::Overflow::ShrinkContent || !tooBig || pixels <= 6) break;
    pixels = std::max(6, static_cast<int>(pixels * 0.9f));
  }
  if (font != nullptr && look.overflow == ui::Label::Overflow::ClampContent && lineHeight > 0) {
    // Whole lines that fit, but at least one: a height of 50 with lines of 20 keeps 2. The check
    // for a positive line height guards the division, since negative spacing can bring it to zero
    // or below.
    const auto fits = static_cast<size_t>(std::max(1.0f, std::floor(maxHeight / lineHeight)));
    if (lines.size() > fits) lines.resize(fits);
  }
  layout.font = font;
  layout.fallback = fallback;
  layout.pixels = pixels;
  layout.lineHeight = lineHeight;
  if (font != nullptr) {
    layout.lines.reserve(lines.size());
    for (Line& line : lines) {
      LaidLine laid;
      laid.runs.reserve(line.size());
      for (Run& run : line) {
        LaidRun piece;
        // Measured before the move on the next line, which takes the run's text away.
        piece.advance = Advance(run.fallback && fallback != nullptr ? fallback : font, run.text);
        piece.run = std::move(run);
        laid.width += piece.advance;
        laid.runs.push_back(std::move(piece));
      }
      layout.lines.push_back(std::move(laid));
    }
  }
  TextLayout& stored = layouts_[key] = std::move(layout);
  return stored.font != nullptr ? &stored : nullptr;
}

void Canvas::DrawText(const DrawItem& item) {
  const TextLook& look = item.text;
  const float unitX = item.unitPixels.x, unitY = item.unitPixels.y;
  // The size follows the screen scale, held between 4 and 400 pixels.
  const int pixels = std::clamp(static_cast<int>(std::lround(look.fontSize * unitY)), 4, 400);
  const bool wraps = look.overflow != ui::Label::Overflow::ResizeFreely && item.width > 0;
  // Infinity means that Wrap does not break lines except at the text's own newlines.
  const float maxWidth = wraps ? item.width * unitX : std::numeric_limits<float>::infinity();
  const float maxHeight = item.height * unitY;
  TextLayout* layout = Layout(look, pixels, look.spacingY * unitY, maxWidth, maxHeight);
  if (layout == nullptr) return;
  TTF_Font* font = layout->font;
  const float lineHeight = layout->lineHeight;

  const PixelRect box = item.Bounds();
  const float total = lineHeight * static_cast<float>(layout->lines.size());
  // An align.y of 1 puts the text at the top, 0 at the bottom. At 0.5, a box 100 high with 40 of
  // text starts 30 down. Text taller than its box gives a negative offset and spills over.
  float y = box.y + (box.h - total) * (1.0f - look.align.y);
  SetClip(item, false);

  offsets_.clear();
  // At least one whole pixel, so that a shadow or outline does not vanish at small scales.
  const float dx = std::max(1.0f, std::round(look.effectDistance.x * unitX));
  const float dy = std::max(1.0f, std::round(look.effectDistance.y * unitY));
  switch (look.effect) {
    case ui::Label::Effect::Shadow: offsets_.push_back({dx, dy}); break;
    case ui::Label::Effect::Outline: offsets_.insert(offsets_.end(), {{dx, 0}, {-dx, 0}, {0, dy}, {0, -dy}}); break;
    case ui::Label::Effect::Outline8:
      offsets_.insert(offsets_.end(), {{dx, 0}, {-dx, 0}, {0, dy}, {0, -dy}, {dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}});
      break;
    case ui::Label::Effect::None: break;
  }
  Color effect = look.effectColor;
  // The effect fades together with the label.
  effect.a *= item.color.a;

  for (LaidLine& line : layout->lines) {
    float x = box.x + (box.w - line.width) * look.align.x;
    for (LaidRun& laid : line.runs) {
      const bool other = laid.run.fallback && layout->fallback != nullptr;
      if (!laid.made) {
        laid.text = RunTexture(other ? layout->fallback : font, laid.run.text);
        // Set even when no texture came back, so a run that cannot be rendered is not tried again
        // each frame.
        laid.made = true;
      }
      // A fallback run sits on the label font's baseline.
      const float rise = other ? static_cast<float>(TTF_FontAscent(font) - TTF_FontAscent(layout->fallback)) : 0.0f;
      const CachedTexture* text = laid.text.texture != nullptr ? &laid.text : nullptr;
      // Runs in the label's own colour follow the item; runs coloured by a code keep their colour
      // and take the item's alpha, so the whole label fades as one.
      const Color colour =
          laid.run.base ? item.color : Color{laid.run.color.r, laid.run.color.g, laid.run.color.b, item.color.a};
      if (text != nullptr) {
        auto blit = [&](Color c, Tinted& kept, float ox, float oy) {
          const SDL_Color sc = ColorOf(c);
          SDL_Texture* tinted = Tint(*text, sc, kept);
          if (tinted == nullptr) {
            // Without a tinted copy, the white texture itself is drawn with the colour applied on
            // the way.
            tinted = text->texture;
            SDL_SetTextureColorMod(tinted, sc.r, sc.g, sc.b);
            SDL_SetTextureAlphaMod(tinted, sc.a);
          }
          const SDL_FRect dst{std::round(x + ox), std::round(y + rise + oy), static_cast<float>(text->width),
                              static_cast<float>(text->height)};
          SDL_RenderCopyF(renderer_, tinted, nullptr, &dst);
        };
        // Effect copies come first, so the run's own glyphs lie over them.
        for (const Vector2& o : offsets_) blit(effect, laid.effect, o.x, o.y);
        blit(colour, laid.own, 0, 0);
        if (laid.run.underline) {
          const SDL_Color sc = ColorOf(colour);
          SDL_SetRenderDrawColor(renderer_, sc.r, sc.g, sc.b, sc.a);
          // Sits 2 pixels below the main font's baseline, for fallback runs too, so that the line
          // stays level. At 28 pixels it is 2 thick.
          const SDL_FRect bar{x, y + static_cast<float>(TTF_FontAscent(font)) + 2, static_cast<float>(text->width),
                              std::max(1.0f, layout->pixels / 14.0f)};
          SDL_RenderFillRectF(renderer_, &bar);
        }
      }
      // Added even when the run has no texture, so the runs after it keep their place.
      x += laid.advance;
    }
    y += lineHeight;
  }
}

// Sweeps every 60 frames, or at once when the layouts or pictures reach their limit. With regular
// sweeps, an entry goes between 121 and 180 frames after its last use. It can remove what was used
// in this very frame, so it has to run after drawing.
void Canvas::Evict() {
  if (frame_ % 60 != 0 && layouts_.size() < kMostTexts && art_.size() < kMostTexts) return;
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    // At the limit, entries go whatever their age until the count is below it.
    if (frame_ - it->second.lastUsed > kTextKeptFrames || layouts_.size() >= kMostTexts) {
      Release(it->second);
      it = layouts_.erase(it);
    } else {
      ++it;
    }
  }
  // Scaled copies age on their own, so sizes no longer drawn go while the source picture stays.
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeptFrames) {
      scaledPixels_ -= static_cast<int64_t>(it->first.width) * it->first.height;
      SDL_DestroyTexture(it->second.texture);
      it = scaled_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = art_.begin(); it != art_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeptFrames || art_.size() >= kMostTexts) {
      // Forget also drops the scaled copies made from the picture, whatever their age.
      Forget(it->second.texture);
      Forget(it->second.edge);
      it = art_.erase(it);
    } else {
      ++it;
    }
  }
}

Canvas::Box Canvas::Box::Intersect(const Box& o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  // Boxes that merely touch share no pixels and give the empty box.
  return x1 > x0 && y1 > y0 ? Box{x0, y0, x1 - x0, y1 - y0} : Box{};
}

// Tells whether a single opaque body drawn later hides the whole item. Two bodies that cover it
// together do not count.
bool Canvas::Covered(const DrawItem& item, size_t index) const {
  // Labels may reach past their box (a line wider than it, a shadow): never taken as covered.
  if (item.kind == DrawItem::Kind::Text) return false;
  // A pixel of margin round the quad: the renderer cuts coordinates to whole numbers.
  const PixelRect b = item.Bounds();
  // A quad from 10.5 to 30.5 is taken as 9 to 32.
  const Box reach{static_cast<int>(std::floor(b.x)) - 1, static_cast<int>(std::floor(b.y)) - 1,
                  static_cast<int>(std::ceil(b.w)) + 3, static_cast<int>(std::ceil(b.h)) + 3};
  for (const Occluder& occluder : occluders_) {
    // Items are painted in list order, so a body hides just what comes before it.
    if (occluder.index > index && occluder.rect.Contains(reach)) return true;
  }
  return false;
}

void Canvas::Draw(const std::vector<DrawItem>& items) {
  // Raised first, so that everything touched below carries this frame's stamp and Evict sees its
  // age as 0.
  ++frame_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 12, 12, 16, 255);
  SDL_RenderClear(renderer_);
  occluders_.clear();
  if (culling_) {
    measuring_ = true;
    for (size_t i = 0; i < items.size(); ++i) {
      const DrawItem& item = items[i];
      // Tests the same alpha byte that Quad uses, so an item measured as opaque is also drawn
      // unblended.
      if (item.kind != DrawItem::Kind::Sliced || Byte(item.color.a) != 255) continue;
      // Cleared before each item, because Quad leaves it alone when there is no opaque body to
      // report.
      measured_ = Box{};
      // Measuring through the real drawing code makes the rectangle match the pixels painted
      // later.
      DrawSliced(item);
      if (!measured_.Empty()) occluders_.push_back({i, measured_});
    }
    measuring_ = false;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    // With culling off, occluders_ stays empty, so no holes are cut either.
    if (culling_ && Covered(item, i)) continue;
    // Reset for each item; a hole left from an earlier one would leave a gap in this panel.
    hole_ = Box{};
    if (item.kind == DrawItem::Kind::Sliced && Byte(item.color.a) != 255) {
      // The largest later opaque body over it.
      const PixelRect b = item.Bounds();
      const Box bounds{static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)),
                       static_cast<int>(std::ceil(b.w)) + 1, static_cast<int>(std::ceil(b.h)) + 1};
      int64_t best = 0;
      for (const Occluder& occluder : occluders_) {
        if (occluder.index <= i) continue;
        const Box over = occluder.rect.Intersect(bounds);
        const int64_t area = over.Empty() ? 0 : static_cast<int64_t>(over.w) * over.h;
        // One hole is used, the one that saves the most blending. The bounds serve to rank the
        // candidates; Quad cuts the chosen rectangle to the pixels of the body.
        if (area > best) {
          best = area;
          hole_ = occluder.rect;
        }
      }
    }
    switch (item.kind) {
      case DrawItem::Kind::Art: DrawArt(item); break;
      case DrawItem::Kind::Sliced: DrawSliced(item); break;
      case DrawItem::Kind::Tiled: DrawTiled(item); break;
      case DrawItem::Kind::Text: DrawText(item); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  Evict();
}

}  // namespace engine::window
