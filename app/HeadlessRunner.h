#pragma once

#include <cstdint>

#include "engine/core/Engine.h"

// Runs an engine at a fixed step of one frame at the target frame rate, until the frame budget
// is spent or the application asks to quit. Returns the number of frames run.
struct HeadlessRunner {
  int64_t maxFrames = -1;     // -1: no frame limit
  double maxSeconds = -1;     // -1: no time limit (real time of the fixed steps)

  int64_t Run(engine::Engine& engine);
};
