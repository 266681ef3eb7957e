#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/window/DrawList.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::window {

// Draws a draw list with an SDL renderer: generated art as textures (made once per name and
// kept), nine-sliced panels, tiled and filled sprites, labels in the label font with their
// colour codes, underlines, shadow and outline. Works on any SDL renderer, the software one of
// the offscreen driver included.
class Canvas {
 public:
  // `fontPath` empty: labels are not drawn.
  Canvas(SDL_Renderer* renderer, std::string fontPath);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Clears to the backdrop and draws the items in their order.
  void Draw(const std::vector<DrawItem>& items);

  size_t ArtTextureCount() const { return art_.size(); }
  size_t CachedTextureCount() const { return texts_.size(); }
  bool HasFont() const { return !fontPath_.empty(); }

  // One coloured piece of a label's line.
  struct Run {
    std::string text;
    Color color;
    bool underline = false;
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
  };

  SDL_Texture* ArtTexture(ArtKind kind, const std::string& name, SDL_Color tint);
  TTF_Font* Font(int pixels, ui::Label::FontStyle style);
  const CachedTexture* Text(TTF_Font* font, int pixels, ui::Label::FontStyle style, const std::string& text);
  float Advance(TTF_Font* font, const std::string& text) const;
  std::vector<Line> Wrap(TTF_Font* font, const std::vector<Line>& lines, float maxWidth, float& widest) const;

  void SetClip(const DrawItem& item, bool filled);
  void Quad(SDL_Texture* texture, const DrawItem& item, int columns, const float* xs, const float* us, int rows,
            const float* ys, const float* vs);
  void DrawArt(const DrawItem& item);
  void DrawSliced(const DrawItem& item);
  void DrawTiled(const DrawItem& item);
  void DrawText(const DrawItem& item);
  void Evict();

  SDL_Renderer* renderer_;
  std::string fontPath_;
  bool fontFailed_ = false;
  std::unordered_map<std::string, CachedTexture> art_;  // by kind, tint and name
  std::set<SDL_Texture*> opaque_;  // art whose pixels are all solid
  std::set<SDL_Texture*> panels_;  // nine-slice art: solid but for its four corner texels
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, CachedTexture> texts_;
  uint64_t frame_ = 0;
};

}  // namespace engine::window
