/*
 * Works out what a camera sees by walking the active objects of the current engine's scene.
 * Visible filters that walk by layer, Render appends the result to the target texture, and
 * AllCameras uses the same walk to collect cameras in drawing order. Projection is separate and
 * needs only the camera's transform and aspect.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Parents come before their children, and an inactive or destroyed object hides everything below
// it.
template <class F>
void Walk(GameObject* object, F&& visit) {
  if (object == nullptr || object->IsDestroyed() || !object->ActiveSelf()) return;
  visit(object);
  for (auto& child : object->GetTransform()->Children()) Walk(child.get(), visit);
}

template <class F>
void WalkScene(F&& visit) {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  const auto roots = engine->Roots();  // a copy: a visit may add objects
  for (auto& root : roots) Walk(root.get(), visit);
}

}  // namespace

void Camera::OnCloned(const CloneMap& map) {
  (void)map;
  // The clone counts its own renders from 0.
  renders_ = 0;
}

float Camera::ScreenAspect() {
  const int height = Application::ScreenHeight();
  return height > 0 ? static_cast<float>(Application::ScreenWidth()) / static_cast<float>(height) : 1.0f;
}

float Camera::Aspect() const { return aspectSet_ ? aspect_ : ScreenAspect(); }

void Camera::SetAspect(float aspect) {
  aspect_ = aspect;
  aspectSet_ = true;
}

void Camera::ResetAspect() { aspectSet_ = false; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = GetGameObject()->GetTransform()->WorldToLocal().MultiplyPoint(world);
  const float aspect = Aspect();
  float halfHeight = orthographicSize;
  if (!orthographic) {
    if (local.z == 0.0f) return {0.5f, 0.5f, 0};
    constexpr float kRadians = 3.14159265358979323846f / 180.0f;
    halfHeight = local.z * std::tan(fieldOfView * 0.5f * kRadians);
  }
  if (halfHeight == 0.0f || aspect == 0.0f) return {0.5f, 0.5f, local.z};
  // Maps the view's half extents to 0.5 on either side of the centre: orthographic with half
  // height 5, a local y of 2.5 gives 0.5 + 0.5 * 2.5 / 5 = 0.75.
  return {0.5f + 0.5f * local.x / (halfHeight * aspect), 0.5f + 0.5f * local.y / halfHeight, local.z};
}

std::vector<std::string> Camera::Visible() const {
  std::vector<std::string> seen;
  WalkScene([&](GameObject* object) {
    const int layer = object->Layer();
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined.
    if (layer >= 0 && layer < 32 && (static_cast<uint32_t>(cullingMask) & (1u << layer)) != 0) {
      seen.push_back(object->Path());
    }
  });
  return seen;
}

void Camera::Render() {
  if (onPreRender) onPreRender(*this);
  ++renders_;
  // Without a created target nothing is recorded, yet the hook has run and the render is counted.
  // Paths are appended, so earlier content of the target stays.
  if (targetTexture != nullptr && targetTexture->IsCreated()) {
    for (std::string& path : Visible()) targetTexture->drawn.push_back(std::move(path));
  }
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  WalkScene([&](GameObject* object) {
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->IsEnabled()) cameras.push_back(camera);
    }
  });
  // A stable sort keeps hierarchy order among cameras of equal depth.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

}  // namespace engine
