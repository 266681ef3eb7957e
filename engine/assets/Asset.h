#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind { Template, Scene, Bytes, Sprite, Texture, Font, Atlas, AudioClip };

// "template", "scene", "bytes", "sprite", "texture", "font", "atlas", "audio".
const char* AssetKindName(AssetKind kind);

// Something the built-in store hands out by path. Immutable once loaded; shared by everyone who
// loaded it, and released by Resources::UnloadUnusedAssets once nobody holds it.
class Asset {
 public:
  Asset(std::string path, AssetKind kind) : path_(std::move(path)), kind_(kind) {}
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& Path() const { return path_; }  // as requested, "ResSound/click_soundpkg"
  // The last part of the path: the asset's name.
  std::string_view Name() const;
  AssetKind Kind() const { return kind_; }

 private:
  std::string path_;
  AssetKind kind_;
};

// A `<path>.bytes` file: compiled tables and other raw data.
class TextAsset : public Asset {
 public:
  TextAsset(std::string path, std::string bytes)
      : Asset(std::move(path), AssetKind::Bytes), bytes_(std::move(bytes)) {}
  const std::string& Bytes() const { return bytes_; }
  std::string_view Text() const { return bytes_; }

 private:
  std::string bytes_;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

// Manifest entries: art and sound described by their measures, with no file behind them.
class SpriteAsset : public Asset {
 public:
  SpriteAsset(std::string path, PixelSize size)
      : Asset(std::move(path), AssetKind::Sprite), size_(size) {}
  PixelSize Size() const { return size_; }

 private:
  PixelSize size_;
};

class TextureAsset : public Asset {
 public:
  TextureAsset(std::string path, PixelSize size)
      : Asset(std::move(path), AssetKind::Texture), size_(size) {}
  PixelSize Size() const { return size_; }

 private:
  PixelSize size_;
};

class FontAsset : public Asset {
 public:
  FontAsset(std::string path, int size) : Asset(std::move(path), AssetKind::Font), size_(size) {}
  int Size() const { return size_; }  // the font's design size in pixels

 private:
  int size_;
};

// An atlas: named sprites with their sizes, in name order.
class AtlasAsset : public Asset {
 public:
  AtlasAsset(std::string path, std::map<std::string, PixelSize, std::less<>> sprites)
      : Asset(std::move(path), AssetKind::Atlas), sprites_(std::move(sprites)) {}
  bool Has(std::string_view sprite) const { return sprites_.find(sprite) != sprites_.end(); }
  // The sprite's size; {0, 0} when the atlas has no such sprite.
  PixelSize SpriteSize(std::string_view sprite) const;
  const std::map<std::string, PixelSize, std::less<>>& Sprites() const { return sprites_; }

 private:
  std::map<std::string, PixelSize, std::less<>> sprites_;
};

class AudioClip : public Asset {
 public:
  AudioClip(std::string path, float length)
      : Asset(std::move(path), AssetKind::AudioClip), length_(length) {}
  float Length() const { return length_; }  // seconds

 private:
  float length_;
};

}  // namespace engine
