#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

// Shows a cool-down in whole seconds, rounded up past a tenth: 0.3 s left shows "1", 0.05 s
// shows nothing. CDTime is set by the owner and runs down on scaled frame time.
class SkillCDLabelBehaviour : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> labelText;
  float CDTime = 0;

  bool IsInCD() const { return CDTime > 0; }
  // The text shown for this much cool-down left.
  static std::string Shown(float cdTime);

 protected:
  void Start() override;
  void Update() override;
};
