#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A texture that cameras and blits draw into. Headless, nothing is rasterised: the texture keeps
// what was drawn into it (the paths of the objects a camera saw, in order) and how many times a
// softening pass ran over it, which is what a renderer would have produced.
class RenderTexture {
 public:
  enum class Wrap { Repeat, Clamp };
  enum class Filter { Point, Bilinear, Trilinear };

  RenderTexture(int width, int height, int depthBits);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int DepthBits() const { return depthBits_; }
  Wrap wrapMode = Wrap::Clamp;
  Filter filterMode = Filter::Bilinear;

  // "RenderTexture#<n>": the name a texture widget shows it by.
  const std::string& Name() const { return name_; }
  // False once released; a released texture holds nothing and is not found by name.
  bool IsCreated() const { return created_; }
  void Release();

  // What was drawn, and the softening passes since.
  std::vector<std::string> drawn;
  int softness = 0;

  // Makes a texture; all sizes below 1 are taken as 1.
  static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits);
  // The live texture of that name, or nullptr.
  static std::shared_ptr<RenderTexture> Find(const std::string& name);
  // Textures made and not yet released.
  static int LiveCount();
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

 private:
  int width_;
  int height_;
  int depthBits_;
  std::string name_;
  bool created_ = true;
};

}  // namespace engine
