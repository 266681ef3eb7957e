#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws its object with materials, ordered among others by sortingOrder.
class Renderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;
};

// The trail behind a moving object.
class TrailRenderer : public Renderer {};

// The particles of an effect.
class ParticleRenderer : public Renderer {};

}  // namespace engine
