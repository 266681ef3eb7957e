/*
 * Turns objects to match the camera by copying its world angles, wholly or for the y axis alone.
 * Each late update takes the camera from GlobalScripts, reads world angles out of the matrices and
 * writes them back as local angles under the object's parent; without a camera the object is left
 * as it is.
 */
#include "core/LookAtCamera.h"

#include <cmath>

#include "core/GameCamera.h"
#include "core/GlobalScripts.h"
#include "core/LookAtCameraY.h"
#include "engine/core/GameObject.h"

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979323846f;

using Rotation = engine::Matrix4;

// The rotation part of a world matrix, with the translation dropped and the scale taken out of
// each column.
Rotation RotationOf(const engine::Matrix4& m) {
  Rotation out;
  for (int j = 0; j < 3; ++j) {
    float length = std::sqrt(m.m[0][j] * m.m[0][j] + m.m[1][j] * m.m[1][j] + m.m[2][j] * m.m[2][j]);
    // A column scaled to zero has no direction, so the identity's column stands in and the
    // division by zero is avoided.
    for (int i = 0; i < 3; ++i) out.m[i][j] = length > 0 ? m.m[i][j] / length : (i == j ? 1.f : 0.f);
  }
  return out;
}

Rotation FromEuler(engine::Vector3 degrees) {
  return RotationOf(engine::Matrix4::TRS({}, degrees, engine::Vector3::One()));
}

// R = Ry * Rx * Rz, so r[1][2] = -sin x.
engine::Vector3 ToEuler(const Rotation& rot) {
  float sx = -rot.m[1][2];
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
  float x = std::asin(sx);
  float y;
  float z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(rot.m[0][2], rot.m[2][2]);
    z = std::atan2(rot.m[1][0], rot.m[1][1]);
  } else {  // looking straight up or down: put the whole turn in y
    // Here y and z turn about the same axis and only their combination can be read: (90, 30, 10)
    // comes back as (90, 20, 0), the same orientation.
    y = std::atan2(-rot.m[2][0], rot.m[0][0]);
    z = 0;
  }
  return {x * kDegrees, y * kDegrees, z * kDegrees};
}

// The inverse of a pure rotation.
Rotation Transpose(const Rotation& a) {
  Rotation out;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out.m[i][j] = a.m[j][i];
  }
  return out;
}

engine::Transform* CameraTransform() {
  GameCamera* camera = GlobalScripts::g_Instance()->mGameCamera.Get();
  return camera != nullptr ? camera->GetTransform() : nullptr;
}

}  // namespace

engine::Vector3 LookAtCamera::WorldEuler(const engine::Transform* transform) {
  return ToEuler(RotationOf(transform->LocalToWorld()));
}

void LookAtCamera::SetWorldEuler(engine::Transform* transform, engine::Vector3 degrees) {
  engine::Transform* parent = transform->Parent();
  if (parent == nullptr) {
    transform->SetLocalEulerAngles(degrees);
    return;
  }
  // World rotation is parent times local, so the parent's inverse goes on the left. Under a parent
  // turned 90 degrees about y, a wanted y of 30 becomes a local y of -60.
  Rotation local = Transpose(RotationOf(parent->LocalToWorld())) * FromEuler(degrees);
  transform->SetLocalEulerAngles(ToEuler(local));
}

void LookAtCamera::LateUpdate() {
  if (engine::Transform* camera = CameraTransform()) SetWorldEuler(GetTransform(), WorldEuler(camera));
}

void LookAtCameraY::LateUpdate() {
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr) return;
  engine::Vector3 own = LookAtCamera::WorldEuler(GetTransform());
  engine::Vector3 cam = LookAtCamera::WorldEuler(camera);
  // Own angles (10, 50, 0) with the camera's y at 120 become (10, 120, 0).
  LookAtCamera::SetWorldEuler(GetTransform(), {own.x, cam.y, own.z});
}
