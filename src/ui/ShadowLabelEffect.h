#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"


// Gives a label a drop shadow: on its first frame a child label under it, `offsetY` units lower
// and drawn beneath, that follows every later non-empty text change of the label.
class ShadowLabelEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> parentLabel;
  engine::Ref<engine::ui::Label> ShadowLabel;
  float offsetY = -3;
  engine::Color shadowColor{0.5f, 0.5f, 0.5f, 1};

 protected:
  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};
