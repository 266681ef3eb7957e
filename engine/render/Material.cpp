/*
 * Holds two process-wide tables, shaders and shared materials by name, and the blit that applies a
 * material's shader to a texture. Materials keep their shader by shared pointer, so they do not
 * look it up again after they are made. Property getters return defaults for names never set and
 * add no entry.
 */
#include "engine/render/Material.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Shader>>& Shaders() {
  // Built on first call, so a shader can be defined even while other static objects are being
  // initialised.
  static std::map<std::string, std::shared_ptr<Shader>> shaders;
  return shaders;
}
std::map<std::string, std::shared_ptr<Material>>& SharedMaterials() {
  static std::map<std::string, std::shared_ptr<Material>> materials;
  return materials;
}
}  // namespace

Shader::Shader(std::string name, Pass pass, int renderQueue)
    : name_(std::move(name)), pass_(std::move(pass)), renderQueue_(renderQueue) {}

void Shader::Apply(const RenderTexture& source, RenderTexture& destination) const {
  if (pass_) pass_(source, destination);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  auto it = Shaders().find(name);
  return it == Shaders().end() ? nullptr : it->second;
}

// Defining a name again replaces the table entry only: a material made earlier keeps the shader it
// holds. The same is true after Forget.
void Shader::Define(const std::string& name, Pass pass, int renderQueue) {
  Shaders()[name] = std::make_shared<Shader>(name, std::move(pass), renderQueue);
}

void Shader::Forget(const std::string& name) { Shaders().erase(name); }

Material::Material(std::shared_ptr<Shader> shader, std::string materialName)
    : name(std::move(materialName)),
      renderQueue(shader != nullptr ? shader->RenderQueue() : 2000),
      shader_(std::move(shader)) {}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color{} : it->second;
}

void Material::SetColor(std::string_view property, Color color) {
  auto it = colors_.find(property);
  if (it == colors_.end()) {
    colors_.emplace(std::string(property), color);
  } else {
    it->second = color;
  }
}

bool Material::HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

Vector2 Material::GetTextureScale(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

void Material::SetTextureScale(Vector2 scale, std::string_view property) {
  // Keeps an existing entry, so setting the scale leaves the offset alone; a new entry starts with
  // offset (0, 0).
  auto it = textures_.try_emplace(std::string(property)).first;
  it->second.scale = scale;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

void Material::SetTextureOffset(Vector2 offset, std::string_view property) {
  auto it = textures_.try_emplace(std::string(property)).first;
  it->second.offset = offset;
}

std::shared_ptr<Material> Material::Named(const std::string& name) {
  // A new name gets an empty slot, filled just below. The table shares ownership, so the material
  // outlives its users.
  std::shared_ptr<Material>& slot = SharedMaterials()[name];
  if (slot == nullptr) slot = std::make_shared<Material>(nullptr, name);
  return slot;
}

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
  // A texture that is not created, or a blit onto itself, is skipped without a report.
  if (!source.IsCreated() || !destination.IsCreated() || &source == &destination) return;
  destination.drawn = source.drawn;
  destination.softness = source.softness;
  // Runs after the plain copy, so the pass finds the source's content already in the destination
  // and can change just what differs. Without a material or shader the copy is the result.
  if (material != nullptr && material->GetShader() != nullptr) material->GetShader()->Apply(source, destination);
}

}  // namespace engine
