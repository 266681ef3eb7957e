#pragma once

#include "core/GameCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Keeps a head display over a point of the world: after each frame's updates its object takes
// the target's world position (seen through `gameCamera` when a projection is drawn).
class UIFollowTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::GameObject> followObject;  // the display it carries
  engine::Ref<GameCamera> gameCamera;

 protected:
  void LateUpdate() override {
    if (engine::Transform* t = target.Get()) GetTransform()->SetPosition(t->Position());
  }
};
