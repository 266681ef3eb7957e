#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

// Fits a background sprite (or texture) to the screen on its first frame, then disables itself.
class UIFixSceneSprite : public engine::Behaviour {
 public:
  enum class ScalcType : int32_t {
    ScaleByHeight = 0,
    ScaleByWidth = 1,
    StretchHeight = 2,
    StretchFull = 3,
    StretchWidth = 4,
  };

  float device_width = 0;
  float device_height = 0;
  ScalcType m_scalcType = ScalcType::ScaleByHeight;

 protected:
  void Start() override;
};
