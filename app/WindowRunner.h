#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/window/Window.h"

// The desktop runs of quessel.
struct WindowRunner {
  // Plays in a window on real time (each frame steps the time that passed, at most 0.1 s) until
  // the window is closed, the game quits or a limit is reached (-1: none). Returns the frames.
  static int64_t Play(engine::Engine& engine, engine::window::Window& window, int64_t maxFrames, double maxSeconds);

  // Saves the window's current frame as a PNG; 0 when written, 1 otherwise.
  static int Screenshot(engine::window::Window& window, const std::string& file);
};
