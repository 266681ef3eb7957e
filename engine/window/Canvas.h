#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/window/DrawList.h"
#include "engine/window/PictureSource.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::window {

// Draws a draw list with an SDL renderer: the pictures of the picture source where it has one
// (whole tiles scaled by whole factors, nearest-neighbour; repeated tiles over backgrounds),
// else generated art, as textures (made once per name and kept), nine-sliced panels, tiled and
// filled sprites, labels in the label font with their colour codes, underlines, shadow and
// outline. Works on any SDL renderer, the software one of
// the offscreen driver included.
class Canvas {
 public:
  // `fontPath` empty: labels are not drawn. A glyph the label font lacks is drawn in the font of
  // `fallbackPath` when that one has it (none when empty). Without `pictures` every picture is
  // generated.
  Canvas(SDL_Renderer* renderer, std::string fontPath, std::string fallbackPath = "",
         std::shared_ptr<PictureSource> pictures = nullptr);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Clears to the backdrop and draws the items in their order. What a later opaque panel body
  // covers whole is not drawn, and a see-through panel body is not blended where one covers it:
  // the frame comes out pixel for pixel the same. SetCulling(false) draws everything (tests).
  void Draw(const std::vector<DrawItem>& items);
  void SetCulling(bool on) { culling_ = on; }
  // The pixel format of what the renderer draws into (an SDL_PIXELFORMAT_ value; 0 unknown). When
  // known, the opaque parts of panels are copied from a copy of their picture in that format,
  // which the software renderer scales without converting each pixel.
  void SetTargetFormat(uint32_t format) { targetFormat_ = format; }

  size_t ArtTextureCount() const { return art_.size(); }
  // The laid-out labels kept (each with the textures of its runs), and how many times a label
  // was laid out: a label whose text, font and size stay the same is laid out once.
  size_t CachedTextureCount() const { return layouts_.size(); }
  uint64_t LayoutCount() const { return layoutsMade_; }
  bool HasFont() const { return !fontPath_.empty(); }

  // One coloured piece of a label's line.
  struct Run {
    std::string text;
    Color color;
    bool underline = false;
    bool base = true;  // in the label's own colour (no colour code applies)
    bool fallback = false;  // in the fallback font: the label font has none of its glyphs
  };
  using Line = std::vector<Run>;
  // Splits a label text into lines of runs, reading "[RRGGBB]", "[-]", "[u]" and "[/u]" when
  // `encoded` (a colour code colours its run; "[-]" goes back to the colour before it).
  static std::vector<Line> ParseText(const std::string& text, bool encoded, Color base);

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
    bool drawn = false;             // a tile of the picture source, not generated art
    bool repeat = false;            // drawn: repeated over the quad
    SDL_Texture* edge = nullptr;    // drawn and repeated: the tile along the top row, if any
    int edgeWidth = 0, edgeHeight = 0;
  };
  struct Art : CachedTexture {
    ArtKind kind = ArtKind::Plain;
    uint32_t tint = 0;
    std::string name;
  };
  // A label's lines as drawn: what they depend on, then the runs with their widths and textures.
  // A texture of a run in one colour: the white run with the colour and alpha baked in, drawn
  // without colour modulation (the software renderer's quick way to blend a picture).
  struct Tinted {
    SDL_Texture* texture = nullptr;
    uint32_t colour = 0;  // RGBA
  };
  struct LaidRun {
    Run run;
    float advance = 0;
    CachedTexture text;  // made when first drawn
    bool made = false;
    Tinted own, effect;  // in the label's colour and in its effect colour
  };
  struct LaidLine {
    float width = 0;
    std::vector<LaidRun> runs;
  };
  struct TextLayout {
    std::string text;
    bool encoded = true;
    int startPixels = 0;
    ui::Label::FontStyle style = ui::Label::FontStyle::Normal;
    ui::Label::Overflow overflow = ui::Label::Overflow::ShrinkContent;
    int maxLines = 0;
    float spacingY = 0, maxWidth = 0, maxHeight = 0;

    TTF_Font* font = nullptr;
    TTF_Font* fallback = nullptr;  // the fallback font at the same size, or none
    int pixels = 0;
    float lineHeight = 0;
    std::vector<LaidLine> lines;
    uint64_t lastUsed = 0;
  };

  const CachedTexture* ArtTexture(ArtKind kind, const std::string& name, SDL_Color tint);
  SDL_Texture* MakeTexture(Image image, SDL_Color tint, bool panel);
  TTF_Font* Font(int pixels, ui::Label::FontStyle style);
  TTF_Font* FallbackFont(int pixels, ui::Label::FontStyle style);
  // Splits each run where its glyphs go from the label font to the fallback font and back: a
  // glyph that `font` lacks and `fallback` has is drawn in the fallback font.
  static void SplitByFont(TTF_Font* font, TTF_Font* fallback, std::vector<Line>& lines);
  // The texture of one run of text in the font, white (drawn tinted).
  CachedTexture RunTexture(TTF_Font* font, const std::string& text);
  float Advance(TTF_Font* font, const std::string& text) const;
  // The lines of a label of this look in a box of maxWidth by maxHeight pixels, laid out when
  // first asked for and kept while it is drawn; nothing without a font.
  TextLayout* Layout(const TextLook& look, int pixels, float spacingY, float maxWidth, float maxHeight);
  std::vector<Line> Wrap(TTF_Font* font, TTF_Font* fallback, const std::vector<Line>& lines, float maxWidth,
                         float& widest) const;

  void SetClip(const DrawItem& item, bool filled);
  void Quad(SDL_Texture* texture, const DrawItem& item, int columns, const float* xs, const float* us, int rows,
            const float* ys, const float* vs);
  void DrawArt(const DrawItem& item);
  void DrawSliced(const DrawItem& item);
  void DrawTiled(const DrawItem& item);
  void DrawWhole(const CachedTexture& art, const DrawItem& item);
  void DrawRepeated(const CachedTexture& art, const DrawItem& item);
  void DrawText(const DrawItem& item);
  void Evict();
  // Whether the pixels `item` may touch all lie in the body of an opaque panel drawn after it.
  bool Covered(const DrawItem& item, size_t index) const;
  void Forget(SDL_Texture* texture);  // destroys an art texture and what is known of it
  // The whole of an art texture scaled once to width by height pixels, or nothing when it is too
  // big to keep: drawn unscaled, it skips the software renderer's per-pixel scaling each frame.
  SDL_Texture* Scaled(SDL_Texture* texture, int width, int height);
  // The run's texture in `colour`, made again when the colour changes; nothing when it cannot be.
  SDL_Texture* Tint(const CachedTexture& white, SDL_Color colour, Tinted& kept);
  static void Release(TextLayout& layout);  // its textures

  SDL_Renderer* renderer_;
  std::string fontPath_;
  bool fontFailed_ = false;
  std::string fallbackPath_;
  bool fallbackFailed_ = false;
  std::shared_ptr<PictureSource> pictures_;
  std::unordered_map<uint64_t, Art> art_;  // by a hash of kind, tint and name
  std::set<SDL_Texture*> opaque_;  // art whose pixels are all solid
  std::set<SDL_Texture*> panels_;  // nine-slice art: solid but for its four corner texels
  std::unordered_map<SDL_Texture*, SDL_Color> bodies_;  // nine-slice art: its middle texel
  uint32_t targetFormat_ = 0;
  std::unordered_map<SDL_Texture*, SDL_Texture*> sameFormat_;  // nine-slice art in targetFormat_
  struct ScaledKey {
    SDL_Texture* texture;
    int width, height;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    size_t operator()(const ScaledKey& key) const {
      return std::hash<const void*>()(key.texture) ^ (static_cast<size_t>(key.width) << 20) ^
             static_cast<size_t>(key.height);
    }
  };
  std::unordered_map<ScaledKey, CachedTexture, ScaledKeyHash> scaled_;
  int64_t scaledPixels_ = 0;  // kept in scaled_
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::map<std::pair<int, int>, TTF_Font*> fallbackFonts_;
  std::unordered_map<uint64_t, TextLayout> layouts_;  // by a hash of what the layout depends on
  uint64_t layoutsMade_ = 0;
  // Opaque panel bodies of this frame: the item and the whole pixels its fill covers (clipped).
  struct Box {  // whole pixels
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(const Box& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
    Box Intersect(const Box& o) const;
  };
  struct Occluder {
    size_t index;
    Box rect;
  };
  bool culling_ = true;
  std::vector<Occluder> occluders_;
  bool measuring_ = false;  // DrawSliced only notes the body it would fill, in measured_
  Box measured_;
  bool clippedNow_ = false;  // the item being drawn is clipped, to clipNow_
  Box clipNow_;
  Box hole_;  // a part of a see-through body that a later opaque body covers
  uint64_t frame_ = 0;
  std::vector<Vector2> offsets_;  // a label's shadow or outline offsets, kept for its storage
};

}  // namespace engine::window
