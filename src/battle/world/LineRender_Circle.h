#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

// Draws a circle of `radius` around its object with a line renderer of pointNum vertices,
// redrawn whenever the object has moved (a rotation alone does not redraw it).
class LineRender_Circle : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> line;
  int pointNum = 50;
  std::vector<engine::Vector3> pointList;
  engine::Vector3 lastcpoint{1, 1, 1};
  float angle = 0;
  float radius = 2;

 protected:
  void Start() override;
  void Update() override;
};
