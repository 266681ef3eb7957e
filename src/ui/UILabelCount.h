#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"


// Counts the number a label shows toward `AimNum` by `Speed` each frame. A text that is not a
// decimal integer counts as 0.
class UILabelCount : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;
  int AimNum = 0;
  int Speed = 1;

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { label = map.Remap(label); }
};
