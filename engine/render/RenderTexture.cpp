/*
 * Keeps a table from name to weak reference beside the textures, so the table itself holds none
 * alive. Create enters a texture, and Release, which the destructor also runs, takes it out. A
 * texture constructed directly gets a numbered name but no entry, so Find does not see it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
std::map<std::string, std::weak_ptr<RenderTexture>>& Live() {
  static std::map<std::string, std::weak_ptr<RenderTexture>> live;
  return live;
}
// Raised before use by the constructor, so numbering starts at 1 and a released texture's name is
// not given out again.
uint64_t& Counter() {
  static uint64_t counter = 0;
  return counter;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(std::max(depthBits, 0)),
      name_("RenderTexture#" + std::to_string(++Counter())) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
  // The destructor calls this again after an explicit release; the second call ends here.
  if (!created_) return;
  created_ = false;
  drawn.clear();
  softness = 0;
  Live().erase(name_);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
  auto texture = std::make_shared<RenderTexture>(width, height, depthBits);
  Live()[texture->Name()] = texture;
  return texture;
}

std::shared_ptr<RenderTexture> RenderTexture::Find(const std::string& name) {
  auto it = Live().find(name);
  if (it == Live().end()) return nullptr;
  std::shared_ptr<RenderTexture> texture = it->second.lock();
  return texture != nullptr && texture->IsCreated() ? texture : nullptr;
}

int RenderTexture::LiveCount() {
  int count = 0;
  for (auto& [name, weak] : Live()) count += weak.expired() ? 0 : 1;
  return count;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
  // There is no pool: each temporary is a new texture with a new name.
  return Create(width, height, depthBits);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (texture != nullptr) texture->Release();
}

}  // namespace engine
