#pragma once

#include "engine/core/Behaviour.h"

// A scene setting without behaviour: the key that would reload the scene.
class ReloadSceneOnKeyDown : public engine::Behaviour {
 public:
  // The engine's key code of R.
  static constexpr int kKeyR = 114;
  int reloadKey = kKeyR;
};
