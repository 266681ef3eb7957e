#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// The camera's image effects. Only their switches and parameters live here; a renderer that
// draws them reads these fields.

// Bloom: bright parts above the threshold glow, mixed with colorMix.
class ImageEffect_MoblieBloom : public engine::Behaviour {
 public:
  engine::Color colorMix{1, 1, 1, 1};
  float threshold = 0.5f;
  float intensity = 1;
  float blurSize = 1;
};

// Radial blur around the screen centre.
class ImageEffect_RadialBlur : public engine::Behaviour {
 public:
  float SampleStrength = 0;
};
