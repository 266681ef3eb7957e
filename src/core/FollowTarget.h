#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

// Each frame puts its object at Target's world position; stays where it was once Target is gone.
class FollowTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Target;

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { Target = map.Remap(Target); }
};
