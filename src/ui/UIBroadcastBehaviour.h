#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "ui/ELabel.h"

// A marquee line. On a label: enters at x = `startx` and runs left at `speed` until its whole
// width has passed x = -350. On an ELabel (no label on the object): waits 3 s at x = -350, then
// rises 50 units.
class UIBroadcastBehaviour : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> label;
  engine::Ref<ELabel> Elabel;
  float width = 0;
  float speed = 70;
  float startx = 340;
  float movex = 0;
  bool bMove = false;
  float showTime = 0;

  void ReStart();

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
