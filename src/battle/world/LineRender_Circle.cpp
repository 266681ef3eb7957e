/*
 * Start prepares the line renderer and the angle between neighbouring points; Update recomputes
 * the points in world space and hands them over when the position has changed.
 */
#include "battle/world/LineRender_Circle.h"

#include <memory>

#include "core/LookAtCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace {

const engine::Color kYellow{1, 0.92f, 0.016f, 1};

}  // namespace

void LineRender_Circle::Start() {
  engine::LineRenderer* renderer = GetGameObject()->GetComponent<engine::LineRenderer>();
  if (renderer == nullptr) renderer = GetGameObject()->AddComponent<engine::LineRenderer>();
  line = renderer;
  renderer->useWorldSpace = true;
  renderer->sharedMaterials = {std::make_shared<engine::Material>(engine::Shader::Find("Particles/Additive"))};
  renderer->startColor = renderer->endColor = kYellow;
  renderer->startWidth = renderer->endWidth = 0.03f;
  renderer->SetPositionCount(pointNum);
  // Joins the last point to the first, so the list needs no repeated end point.
  renderer->loop = true;
  renderer->castShadows = false;
  renderer->receiveShadows = false;
  // A circle of no points has no step between them.
  angle = pointNum > 0 ? 360.0f / static_cast<float>(pointNum) : 0;
}

void LineRender_Circle::Update() {
  engine::Transform* self = GetTransform();
  const engine::Vector3 position = self->Position();
  // The check for an empty list makes the first frame draw even when the object stands exactly at
  // lastcpoint's initial value.
  if (position == lastcpoint && !pointList.empty()) return;
  lastcpoint = position;
  pointList.clear();
  const engine::Vector3 euler = LookAtCamera::WorldEuler(self);
  for (int i = 0; i < pointNum; ++i) {
    // Each point lies straight ahead after a further turn about y: with 50 points the step is 7.2
    // degrees, so point 10 is turned by 72. The object's x and z angles tilt the circle.
    const engine::Vector3 turned{euler.x, euler.y - angle * static_cast<float>(i), euler.z};
    const engine::Vector3 forward = engine::Matrix4::TRS({}, turned, engine::Vector3::One()).MultiplyPoint({0, 0, 1});
    pointList.push_back(position + forward * radius);
  }
  if (engine::LineRenderer* renderer = line.Get()) renderer->SetPositions(pointList);
}
