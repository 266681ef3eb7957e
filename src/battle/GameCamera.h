#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The battle camera, on "CameraRoot/MainCamera". When it wakes it records itself in Instance and
// keeps its parent object alive across scene loads.
class GameCamera : public engine::Behaviour {
 public:
  static engine::Ref<GameCamera> Instance;

  // Switches the camera's bloom effect on when state and GlobalVariable::BBloom are both true;
  // nothing while the camera carries no bloom effect.
  void SetBloomState(bool state);

 protected:
  void Awake() override;
};
