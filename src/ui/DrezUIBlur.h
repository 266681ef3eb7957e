#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

// The capture-and-blur routine of frosted dialog backgrounds: renders chosen cameras into a
// texture and softens it with the blur shader "Drez/DrezUIBlur". The cameras are always put
// back as they were, also when a render fails midway.
class DrezUIBlur : public engine::Behaviour {
 public:
  // A camera's settings kept over a capture; aspect -1 when it followed the screen.
  class CameraParam {
   public:
    int32_t cullingMask = -1;
    float aspect = -1;
  };

  static inline const char* const kShaderName = "Drez/DrezUIBlur";
  // The blur material, made on the first capture from the shader.
  static inline std::shared_ptr<engine::Material> mat;

  // The blurred snapshot of what the cameras show (the caller owns and releases it), or none:
  // without the blur shader, or when a camera's render fails (logged).
  static std::shared_ptr<engine::RenderTexture> CaptureScreenshot(const std::vector<engine::Camera*>& cameras,
                                                                  int width, int height, int blurCount);
  // A new texture (24-bit depth, clamped, bilinear), or none when the blur shader is missing.
  static std::shared_ptr<engine::RenderTexture> CreateRenderTexture(int width, int height);
  static void ReleaseRenderTexture(const std::shared_ptr<engine::RenderTexture>& texture);

  // Defines the blur shader: one pass softens the image by one step. Part of the game's built-in
  // content, defined at start-up.
  static void DefineShader();
};
