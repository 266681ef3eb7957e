#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

#include "engine/render/RenderTexture.h"

namespace engine {

// A shader by name. Headless, a shader is the one pass a blit through it applies: a function from
// the source texture to the destination. Shaders are defined by name at start-up.
class Shader {
 public:
  using Pass = std::function<void(const RenderTexture& source, RenderTexture& destination)>;

  Shader(std::string name, Pass pass, int renderQueue);
  const std::string& Name() const { return name_; }
  int RenderQueue() const { return renderQueue_; }
  void Apply(const RenderTexture& source, RenderTexture& destination) const;

  // The shader of that name, or nullptr.
  static std::shared_ptr<Shader> Find(const std::string& name);
  static void Define(const std::string& name, Pass pass, int renderQueue = 2000);
  static void Forget(const std::string& name);

 private:
  std::string name_;
  Pass pass_;
  int renderQueue_;
};

// A shader with its settings. Materials named in object templates are shared by name: a change
// to one is seen by every renderer that uses it.
class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader, std::string name = "");
  std::string name;
  int renderQueue;  // starts as the shader's, 2000 without one
  const std::shared_ptr<Shader>& GetShader() const { return shader_; }

  // Colour properties by name; "_Color" is the main colour (a hit flash tints it). A property
  // never set reads white.
  static constexpr std::string_view kMainColor = "_Color";
  Color GetColor() const { return GetColor(kMainColor); }
  void SetColor(Color color) { SetColor(kMainColor, color); }
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color color);
  bool HasColor(std::string_view property) const;

  // Scale and offset of a texture property ("_MainTex" the main texture): (1, 1) and (0, 0)
  // until set.
  static constexpr std::string_view kMainTexture = "_MainTex";
  Vector2 GetTextureScale(std::string_view property = kMainTexture) const;
  void SetTextureScale(Vector2 scale, std::string_view property = kMainTexture);
  Vector2 GetTextureOffset(std::string_view property = kMainTexture) const;
  void SetTextureOffset(Vector2 offset, std::string_view property = kMainTexture);

  // The name of the texture asset drawn with it ("" none).
  std::string mainTexture;

  // The shared material of that name, made on first use (without a shader).
  static std::shared_ptr<Material> Named(const std::string& name);

 private:
  struct TexturePlacement {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
  };
  std::shared_ptr<Shader> shader_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TexturePlacement, std::less<>> textures_;
};

class Graphics {
 public:
  // Copies what `source` holds into `destination`, through the material's shader when given.
  static void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr);
};

}  // namespace engine
