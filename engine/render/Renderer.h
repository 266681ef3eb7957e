#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws its object with materials, ordered among others by sortingOrder.
class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy shares the materials; its own material is made again on its first GetMaterial.
  Renderer(const Renderer& other)
      : Component(other), sharedMaterials(other.sharedMaterials), sortingOrder(other.sortingOrder) {}

  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;

  // This renderer's own material: on first use the first shared material is copied (a plain
  // white one is made when there is none) and put in its place, so a colour change (a hit flash)
  // tints this renderer only; later calls answer the same copy.
  Material* GetMaterial() {
    if (own_ == nullptr || sharedMaterials.empty() || sharedMaterials.front() != own_) {
      const bool hasFirst = !sharedMaterials.empty() && sharedMaterials.front() != nullptr;
      own_ = hasFirst ? std::make_shared<Material>(*sharedMaterials.front())
                      : std::make_shared<Material>(nullptr);
      if (sharedMaterials.empty()) {
        sharedMaterials.push_back(own_);
      } else {
        sharedMaterials.front() = own_;
      }
    }
    return own_.get();
  }

 private:
  std::shared_ptr<Material> own_;  // the copy GetMaterial made, while it is the first material
};

// The trail behind a moving object.
class TrailRenderer : public Renderer {};

// The particles of an effect.
class ParticleRenderer : public Renderer {};

}  // namespace engine
