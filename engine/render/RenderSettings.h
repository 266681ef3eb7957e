#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene-wide render settings a scene sets up: fog, ambient light, sky and lens effects.
// Headless, nothing draws with them; they are kept for whoever reads them.
struct RenderSettings {
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
  static inline FogMode fogMode = FogMode::ExponentialSquared;
  static inline float fogDensity = 0.01f;
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 300;
  static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
  static inline std::shared_ptr<Material> skybox;
  static inline float haloStrength = 0.5f;
  static inline float flareStrength = 1;
  static inline float flareFadeSpeed = 3;
};

}  // namespace engine
