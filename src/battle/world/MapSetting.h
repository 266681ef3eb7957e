#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

// A scene's render settings: applied on its first frame, and every frame while IsEditor is set.
class MapSetting : public engine::Behaviour {
 public:
  bool Fog = false;
  engine::Color FogColor;
  engine::FogMode Fogmode = engine::FogMode::ExponentialSquared;
  float FogDensity = 0;
  float LinearFogStart = 0, LinearFogEnd = 0;
  engine::Color AmbientLight;
  std::shared_ptr<engine::Material> SkyboxMaterial;
  float HaloStrength = 0, FlareStrength = 0, FlareFadeSpeed = 0;
  bool IsEditor = false;

  void Apply() const;

 protected:
  void Start() override { Apply(); }
  void Update() override {
    if (IsEditor) Apply();
  }
};
