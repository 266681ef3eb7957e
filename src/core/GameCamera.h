#pragma once

#include "core/Timer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

// The follow camera of the world view, on "CameraRoot/MainCamera". When it wakes it records
// itself in Instance and keeps its parent object alive across scene loads. After each frame's
// updates it follows its look target (when it has one and following is on) from `distance`
// behind, at pitch yAngel and yaw xAngel, smoothly unless needDamping is off.
class GameCamera : public engine::Behaviour {
 public:
  static engine::Ref<GameCamera> Instance;

  engine::Ref<engine::Transform> m_LookTarget;
  float distance = 14;
  float minDistance = 6, maxDistance = 30;
  float yMinLimit = -50, yMaxLimit = 50;  // not used
  bool needDamping = true;
  float damping = 5;
  float xAngel = 0, yAngel = 40;
  float targetDistance = 1;
  float UpDistance = 0;
  bool m_bActive = true;
  bool bLockTarget = false;
  engine::Vector2 start;                       // not used
  engine::Ref<engine::GameObject> FrontCameraObj;  // not used
  engine::Ref<engine::Camera> camera;

  bool LockCam() const { return m_bLock; }
  void SetLockCam(bool value) { m_bLock = value; }

  // Nothing while bLockTarget; else follows trans, jumping there at once with bRightNow.
  void SetTarget(engine::Transform* trans, bool bRightNow);
  // The wheel (WorldInput::wheel): a step down moves the camera 1 farther, up to maxDistance; a
  // step up 1 nearer, down to minDistance.
  void CheckClick();
  // The camera component of this object, looked up once.
  engine::Camera* GetCamera();
  void SetFieldOfView(int fov);
  // World position / rotation (Euler degrees) of the camera's parent (of the camera itself when
  // it has none).
  void SetCameraPos(engine::Vector3 position);
  void SetCameraRot(engine::Vector3 eulerDegrees);

  // Switches the camera's bloom effect on when state and GlobalVariable::BBloom are both true,
  // off otherwise; nothing while the camera carries no bloom effect.
  void SetBloomState(bool state);
  // Switches bloom on with this colour mix, threshold, intensity and blur size.
  void SetBloomValue(engine::Color color, float threshold, float intensity, float blurSize);
  // Turns the radial blur on at this strength for `time` seconds of scaled time.
  void ShowRadialBlur(float time, float strength);
  // Sets distance to 8, whatever `dis` is.
  void SetDistance(float dis);
  void HideFrontCamera() {}
  void ShowFrontCamera() {}

  // Where the camera wants to be with the current target and settings (the target must exist).
  engine::Vector3 WantedEuler() const { return {yAngel, xAngel, 0}; }
  engine::Vector3 WantedPosition() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void OnRadialBlurEnd(Timer* timer);
  engine::Transform* ParentOrSelf() const;

  bool m_bLock = true;
};
