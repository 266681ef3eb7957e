#pragma once

#include "core/Timer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Each time it is enabled, hides obj and shows it again WaitTime seconds of game time later.
// Nothing happens to obj while it is missing.
class DelayShowBehaviour : public engine::Behaviour {
 public:
  float WaitTime = 1;
  engine::Ref<engine::GameObject> obj;

  void Show(Timer* timer);

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { obj = map.Remap(obj); }
};
