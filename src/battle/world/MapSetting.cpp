/*
 * Copies the component's fields into the engine's static render settings, so the values are shared
 * and the instance that applied last decides them.
 */
#include "battle/world/MapSetting.h"

void MapSetting::Apply() const {
  using engine::RenderSettings;
  RenderSettings::fog = Fog;
  RenderSettings::fogColor = FogColor;
  RenderSettings::fogMode = Fogmode;
  RenderSettings::fogDensity = FogDensity;
  RenderSettings::fogStartDistance = LinearFogStart;
  RenderSettings::fogEndDistance = LinearFogEnd;
  RenderSettings::ambientLight = AmbientLight;
  RenderSettings::skybox = SkyboxMaterial;
  RenderSettings::haloStrength = HaloStrength;
  RenderSettings::flareStrength = FlareStrength;
  RenderSettings::flareFadeSpeed = FlareFadeSpeed;
}
