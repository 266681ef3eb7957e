/*
 * Keeps the world camera behind a target and offers setters for its pose, lens and image effects.
 * WantedPosition computes the goal from the target and the wanted angles; SetTarget can jump there
 * at once, while LateUpdate snaps or eases towards it each frame. The quaternion helpers serve
 * that easing, since blending Euler angles directly could swing the long way round. The radial
 * blur is switched off again by a timer callback.
 */
#include "core/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "core/GlobalVariable.h"
#include "core/ImageEffects.h"
#include "core/LookAtCamera.h"
#include "core/TimerManager.h"
#include "core/WorldInput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

engine::Ref<GameCamera> GameCamera::Instance;

namespace {

using engine::Vector3;

constexpr float kRadians = 3.14159265358979323846f / 180.0f;
constexpr float kDegrees = 180.0f / 3.14159265358979323846f;

struct Quaternion {
  float w = 1, x = 0, y = 0, z = 0;
};

// The order matters: the product turns by b first and then by a.
Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

// Builds a turn about one axis, 0 for x, 1 for y and 2 for z, from the half angle that quaternions
// use.
Quaternion Axis(float degrees, int axis) {
  const float half = degrees * kRadians * 0.5f;
  Quaternion q{std::cos(half), 0, 0, 0};
  (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = std::sin(half);
  return q;
}

// The engine's Euler order: z, then x, then y.
Quaternion FromEuler(Vector3 e) { return Multiply(Multiply(Axis(e.y, 1), Axis(e.x, 0)), Axis(e.z, 2)); }

// Reads the angles back from the entries of the rotation matrix, matching the order in FromEuler;
// m12 is minus the sine of x.
Vector3 ToEuler(const Quaternion& q) {
  const float m02 = 2 * (q.x * q.z + q.w * q.y);
  const float m10 = 2 * (q.x * q.y + q.w * q.z);
  const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  const float m12 = 2 * (q.y * q.z - q.w * q.x);
  const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  const float m20 = 2 * (q.x * q.z - q.w * q.y);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y = 0, z = 0;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Looking almost straight up or down, y and z turn about the same line and cannot be told
    // apart, so z stays 0 and y takes the whole turn.
    y = std::atan2(-m20, m00);
  }
  return {x * kDegrees, y * kDegrees, z * kDegrees};
}

// Spherical interpolation along the shorter arc, t clamped to [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
  // A quaternion and its negative are the same rotation; flipping one of them selects the shorter
  // way.
  if (dot < 0) {
    b = {-b.w, -b.x, -b.y, -b.z};
    dot = -dot;
  }
  float ka = 1 - t, kb = t;
  // For nearly equal rotations the sine of theta approaches 0, so the plain linear weights are
  // kept and the division is avoided.
  if (dot < 0.9995f) {
    const float theta = std::acos(dot);
    const float s = std::sin(theta);
    ka = std::sin((1 - t) * theta) / s;
    kb = std::sin(t * theta) / s;
  }
  Quaternion out{ka * a.w + kb * b.w, ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z};
  const float len = std::sqrt(out.w * out.w + out.x * out.x + out.y * out.y + out.z * out.z);
  if (len > 0) out = {out.w / len, out.x / len, out.y / len, out.z / len};
  return out;
}

Vector3 Rotate(Vector3 euler, Vector3 v) { return engine::Matrix4::TRS({}, euler, Vector3::One()).MultiplyPoint(v); }

}  // namespace

// Publishes this camera as the shared instance. When it has a parent, the parent is made
// persistent, so the pair stays together across level loads.
void GameCamera::Awake() {
  Instance = this;
  engine::GameObject* self = GetGameObject();
  engine::Transform* parent = self->GetTransform()->Parent();
  engine::GameObject::DontDestroyOnLoad(parent != nullptr ? parent->GetGameObject() : self);
}

Vector3 GameCamera::WantedPosition() const {
  const engine::Transform* target = m_LookTarget.Get();
  // Starts from an offset straight back along the view: with zero angles and a distance of 8 this
  // is (0, 0, -8).
  Vector3 position = Rotate(WantedEuler(), {0, 0, -distance});
  if (target != nullptr) {
    const engine::Matrix4 world = target->LocalToWorld();
    // The third column of the world matrix is the target's forward axis including its scale, hence
    // the normalising; a target scaled to zero falls back to the world's z axis.
    Vector3 forward{world.m[0][2], world.m[1][2], world.m[2][2]};
    const float length = forward.Length();
    forward = length > 0 ? forward * (1 / length) : Vector3{0, 0, 1};
    // Shifts the followed point along the target's facing by targetDistance, so the camera can
    // look ahead of it.
    position = position + target->Position() + forward * targetDistance;
  }
  if (UpDistance != 0) position.y += UpDistance;
  return position;
}

void GameCamera::LateUpdate() {
  engine::Transform* target = m_LookTarget.Get();
  // Without a target, or while inactive or unlocked, the camera keeps the pose it has.
  if (!m_bActive || !m_bLock || target == nullptr) return;
  engine::Transform* self = GetTransform();
  const Vector3 wantedEuler = WantedEuler();
  const Vector3 wantedPosition = WantedPosition();
  if (!needDamping) {
    LookAtCamera::SetWorldEuler(self, wantedEuler);
    self->SetPosition(wantedPosition);
    return;
  }
  // The share of the remaining gap closed this frame: a damping of 5 at 0.02 s gives 0.1, so the
  // camera slows down as it gets near.
  const float step = engine::Time::DeltaTime() * damping;
  const Quaternion now = FromEuler(LookAtCamera::WorldEuler(self));
  LookAtCamera::SetWorldEuler(self, ToEuler(Slerp(now, FromEuler(wantedEuler), step)));
  // Slerp clamps its own step, but the position needs it done here, or a long frame would
  // overshoot the goal.
  const float part = std::clamp(step, 0.0f, 1.0f);
  const Vector3 position = self->Position();
  self->SetPosition(position + (wantedPosition - position) * part);
}

void GameCamera::SetTarget(engine::Transform* trans, bool bRightNow) {
  // While the lock is set, every change is ignored, including clearing the target with null.
  if (bLockTarget) return;
  m_LookTarget = trans;
  // The target is stored first because WantedPosition reads it; this jump skips the damping.
  if (bRightNow && trans != nullptr) {
    LookAtCamera::SetWorldEuler(GetTransform(), WantedEuler());
    GetTransform()->SetPosition(WantedPosition());
  }
}

// Scrolling down moves the camera back by 1 and scrolling up brings it closer by 1, within
// minDistance and maxDistance.
void GameCamera::CheckClick() {
  if (WorldInput::wheel < 0) {
    distance = std::min(distance + 1, maxDistance);
  } else if (WorldInput::wheel > 0) {
    distance = std::max(distance - 1, minDistance);
  }
}

engine::Camera* GameCamera::GetCamera() {
  // Looked up on first use and again whenever the stored reference has become empty.
  if (camera.Get() == nullptr && GetGameObject() != nullptr) camera = GetGameObject()->GetComponent<engine::Camera>();
  return camera.Get();
}

void GameCamera::SetFieldOfView(int fov) {
  if (engine::Camera* c = GetCamera()) c->fieldOfView = static_cast<float>(fov);
}

// Moving the parent keeps the camera's own local offset below it; a camera without a parent is
// moved itself.
engine::Transform* GameCamera::ParentOrSelf() const {
  engine::Transform* self = GetTransform();
  engine::Transform* parent = self->Parent();
  return parent != nullptr ? parent : self;
}

void GameCamera::SetCameraPos(Vector3 position) { ParentOrSelf()->SetPosition(position); }

void GameCamera::SetCameraRot(Vector3 eulerDegrees) { LookAtCamera::SetWorldEuler(ParentOrSelf(), eulerDegrees); }

void GameCamera::SetBloomState(bool state) {
  engine::GameObject* self = GetGameObject();
  if (self == nullptr) {
    engine::Log::Error("SetBloomState  gameObject==null");
    return;
  }
  // The bloom comes on only when both the request and the global switch allow it; without the
  // component nothing happens.
  if (auto* bloom = self->GetComponent<ImageEffect_MoblieBloom>()) bloom->SetEnabled(state && GlobalVariable::BBloom);
}

void GameCamera::SetBloomValue(engine::Color color, float threshold, float intensity, float blurSize) {
  engine::GameObject* self = GetGameObject();
  if (self == nullptr) {
    engine::Log::Error("SetBloomState  gameObject==null");
    return;
  }
  auto* bloom = self->GetComponent<ImageEffect_MoblieBloom>();
  if (bloom == nullptr) return;
  bloom->SetEnabled(true);
  bloom->colorMix = color;
  bloom->threshold = threshold;
  bloom->intensity = intensity;
  bloom->blurSize = blurSize;
}

// Sets the strength, enables the blur and leaves switching it off to OnRadialBlurEnd after the
// given time. Without the effect component no timer is started.
void GameCamera::ShowRadialBlur(float time, float strength) {
  engine::GameObject* self = GetGameObject();
  auto* blur = self != nullptr ? self->GetComponent<ImageEffect_RadialBlur>() : nullptr;
  if (blur == nullptr) return;
  blur->SampleStrength = strength;
  blur->SetEnabled(true);
  TimerManager::Instance().Schedule(time, TimerTickCallback(this, &GameCamera::OnRadialBlurEnd), true);
}

void GameCamera::OnRadialBlurEnd(Timer* timer) {
  (void)timer;
  TimerManager::Instance().Dispose(TimerTickCallback(this, &GameCamera::OnRadialBlurEnd));
  engine::GameObject* self = GetGameObject();
  // The object or the effect may have gone while the timer ran, so both are looked up again.
  if (auto* blur = self != nullptr ? self->GetComponent<ImageEffect_RadialBlur>() : nullptr) blur->SetEnabled(false);
}

void GameCamera::SetDistance(float dis) {
  (void)dis;
  distance = 8;
}
