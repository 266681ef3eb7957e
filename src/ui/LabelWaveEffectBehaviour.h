#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"


// Spells a text as one label per letter, side by side, each riding a sine wave:
// y = basey + amplitude * sin(x * freq + phase), with phase advancing by speed per second.
class LabelWaveEffectBehaviour : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;  // the letter template
  std::vector<engine::Ref<engine::GameObject>> childList;
  float freq = 1;
  float phase = 1;
  float amplitude = 1;
  float basey = 1;
  float speed = 1;

  // Lays the text out as single letters; the children of the object are replaced (the template
  // is kept when it is one of them).
  void SetText(const std::string& text);

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
