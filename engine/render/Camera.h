#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Sees the objects of the layers in its culling mask and draws them into its target texture, or
// the screen without one. Cameras draw in order of depth. Headless, a render records what the
// camera saw into its target (RenderTexture::drawn) and counts itself.
class Camera : public Behaviour {
 public:
  float depth = 0;
  int32_t cullingMask = -1;  // every layer
  std::shared_ptr<RenderTexture> targetTexture;
  // Runs at the start of every render (an error in it ends the render and reaches the caller).
  std::function<void(Camera&)> onPreRender;
  // Projection: perspective with a vertical field of view in degrees, or orthographic with a
  // half height of orthographicSize world units.
  float fieldOfView = 60;
  bool orthographic = false;
  float orthographicSize = 5;

  // Width over height; the screen's unless set.
  float Aspect() const;
  void SetAspect(float aspect);
  void ResetAspect();
  bool FollowsScreenAspect() const { return !aspectSet_; }
  static float ScreenAspect();

  // Where a world point falls in this camera's view: x and y from 0 (left, bottom) to 1 (right,
  // top), z its distance in front of the camera along its view (the camera looks along its
  // object's local +z, y up). A point at z 0 gives x and y 0.5.
  Vector3 WorldToViewportPoint(Vector3 world) const;

  // Renders once, now.
  void Render();
  int RenderCount() const { return renders_; }
  // The paths of the active objects this camera sees now, in hierarchy order.
  std::vector<std::string> Visible() const;

  // The enabled cameras of active objects in the current engine, by depth (then hierarchy order).
  static std::vector<Camera*> AllCameras();

 protected:
  void OnCloned(const CloneMap& map) override;

 private:
  float aspect_ = 1;
  bool aspectSet_ = false;
  int renders_ = 0;
};

}  // namespace engine
