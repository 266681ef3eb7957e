#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Drags a scrolling map with one finger (or the mouse) and zooms the world camera
// (GameCamera::Instance) with a two-finger pinch. Reads WorldInput; does nothing while the
// pointer is on an interface widget.
class CameraMove : public engine::Behaviour {
 public:
  float distance = 10;  // the pending zoom step
  float scaleFactor = 1;
  float maxDistance = 30, minDistance = 5;  // not used
  engine::Vector2 oldPosition1, oldPosition2;
  engine::Vector2 lastSingleTouchPosition;  // not used
  engine::Vector3 m_CameraOffset;           // not used
  bool useMouse = true;                     // not used
  float xMin = -350, xMax = 1715, yMin = 110, yMax = 600;
  bool m_IsSingleFinger = false;
  float mx = 0, my = 0;
  engine::Vector3 start;
  bool lasttowtouch = false;

  // Orthographic size limits of the pinch zoom.
  static constexpr float kMaxSize = 1.0f;
  static constexpr float kMaxSizeFourThree = 0.8f;  // screens whose height is 3/4 of the width
  static constexpr float kMinSize = 0.5f;

 protected:
  void Update() override;
  void LateUpdate() override;
};
