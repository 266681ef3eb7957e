/*
 * Turns touch and mouse input into map scrolling and camera zoom in two phases. Update only
 * records: two touches give a zoom step in distance, otherwise the held pointer's movement goes
 * into mx and my. LateUpdate then applies a pending drag to this object, or, when there is none,
 * the zoom step to the world camera.
 */
#include "battle/world/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "core/GameCamera.h"
#include "core/GlobalScripts.h"
#include "core/LookAtCamera.h"
#include "core/WorldInput.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) { return (a - b).Length(); }

}  // namespace

void CameraMove::Update() {
  if (WorldInput::pointerOnWidget) return;
  const auto& touches = WorldInput::touches;
  if (touches.size() >= 2) {
    // The first two-finger frame after a single-finger one only stores the positions, so the
    // spacing is never compared with that of an earlier pinch.
    if (m_IsSingleFinger) {
      oldPosition1 = touches[0].position;
      oldPosition2 = touches[1].position;
      distance = 0;
    } else if (touches[0].moved || touches[1].moved) {
      const engine::Vector2 now1 = touches[0].position;
      const engine::Vector2 now2 = touches[1].position;
      // Positive when the fingers close in: a spacing that goes from 200 to 180 gives 20, scaled
      // by scaleFactor and the frame time, and a larger orthographic size shows more of the map.
      distance = (Distance(oldPosition1, oldPosition2) - Distance(now1, now2)) * scaleFactor *
                 engine::Time::DeltaTime();
      oldPosition1 = now1;
      oldPosition2 = now2;
    }
    m_IsSingleFinger = false;
    lasttowtouch = true;
    return;
  }
  const engine::Vector2 pointer = WorldInput::mousePosition;
  if (WorldInput::mouseDown) start = {pointer.x, pointer.y, 0};
  // After a pinch the drag is anchored anew at the pointer; otherwise the map would jump by the
  // gap between the old start and the remaining finger.
  if (lasttowtouch) {
    lasttowtouch = false;
    start = {pointer.x, pointer.y, 0};
  } else if (WorldInput::mouseHeld) {
    mx = start.x - pointer.x;
    my = start.y - pointer.y;
    start = {pointer.x, pointer.y, 0};
  }
  m_IsSingleFinger = true;
}

void CameraMove::LateUpdate() {
  if (WorldInput::pointerOnWidget) return;
  engine::Transform* self = GetTransform();
  if (mx != 0 || my != 0) {
    const float k = engine::Time::DeltaTime() * 0.1f;
    // Turns the drag from screen axes into the object's own right and up directions.
    const engine::Vector3 along = engine::Matrix4::TRS({}, LookAtCamera::WorldEuler(self), engine::Vector3::One())
                                      .MultiplyPoint({mx * k, my * k, 0});
    self->SetPosition(self->Position() + along);
    mx = my = 0;
    const engine::Vector3 local = self->LocalPosition();
    // The limits hold in the parent's space, and z is reset to 0 because a tilted object also
    // moves in depth.
    self->SetLocalPosition({std::clamp(local.x, xMin, xMax), std::clamp(local.y, yMin, yMax), 0});
    return;
  }
  if (WorldInput::touches.size() < 2 || distance == 0) return;
  GameCamera* gameCamera = GameCamera::Instance.Get();
  engine::Camera* camera = gameCamera != nullptr ? gameCamera->GetCamera() : nullptr;
  if (camera == nullptr) return;
  float& size = camera->orthographicSize;
  const float step = distance * 0.01f;
  if (distance > 0) {
    const bool fourThree = std::fabs(GlobalScripts::GetScreenScale() - 0.75f) <= 0.05f;
    const float cap = fourThree ? kMaxSizeFourThree : kMaxSize;
    // A size already above the cap is left as it is, not pulled back to it.
    if (size < cap) size = std::min(size + step, cap);
  } else if (size > kMinSize) {
    // The step is negative here, so adding it shrinks the view.
    size = std::max(size + step, kMinSize);
  }
}
