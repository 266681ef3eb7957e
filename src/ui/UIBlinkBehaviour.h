#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Shows the objects of a list one after another, each for `changeTime` seconds. A list that is
// empty or names a missing object destroys this behaviour's own object when it wakes.
class UIBlinkBehaviour : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> objList;
  float changeTime = 0.2f;
  float lTime = 0;
  int index = 0;

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
