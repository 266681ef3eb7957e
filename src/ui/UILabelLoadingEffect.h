#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"


// "Loading" with 0 to 5 dots for 10 frames each, then 6 dots for 40 frames, every 100 frames.
class UILabelLoadingEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;
  int index = 0;

  // The text shown at a frame count.
  static std::string TextAt(int index);

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { label = map.Remap(label); }
};
