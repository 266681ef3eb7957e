#pragma once

#include <vector>

#include "engine/core/Math.h"

// The pointer state the world view's cameras read each frame: touches, the main mouse button,
// the wheel and whether the pointer is on an interface widget. The platform layer (or a test)
// fills it before the frame's updates.
struct WorldTouch {
  engine::Vector2 position;
  bool moved = false;  // moved since the last frame
};

struct WorldInput {
  static inline std::vector<WorldTouch> touches;
  static inline bool mouseDown = false;  // the main button went down this frame
  static inline bool mouseHeld = false;  // the main button is held
  static inline engine::Vector2 mousePosition;
  static inline float wheel = 0;  // wheel steps this frame: below 0 down, above 0 up
  static inline bool pointerOnWidget = false;

  static void Clear() {
    touches.clear();
    mouseDown = mouseHeld = pointerOnWidget = false;
    mousePosition = {};
    wheel = 0;
  }
};
