/*
 * Drives the engine from the wall clock while a window is open, and writes screenshots. Each turn
 * pumps events, steps by the measured time and sleeps off the rest of the frame.
 */
#include "WindowRunner.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "engine/core/Application.h"

int64_t WindowRunner::Play(engine::Engine& engine, engine::window::Window& window, int64_t maxFrames,
                           double maxSeconds) {
  int64_t frames = 0;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!engine.App().quitRequested) {
    if (maxFrames >= 0 && frames >= maxFrames) break;
    if (maxSeconds >= 0 && engine.Clock().realtime >= maxSeconds) break;
    window.PumpEvents();
    // The events just pumped may have asked to quit; no further frame runs then.
    if (engine.App().quitRequested) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / frequency;
    // Taken before the step, so this frame's work and sleep count in the next elapsed time.
    last = now;
    engine.Step(static_cast<float>(std::clamp(elapsed, 0.0, 0.1)));
    ++frames;
    // Keep to the target frame rate (30 when none is set) when the display does not pace us.
    const double frame = engine.FixedStep();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    // Cut to whole milliseconds: 23.3 ms left sleeps 23.
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  }
  engine.NotifyQuit();
  return frames;
}

int WindowRunner::Screenshot(engine::window::Window& window, const std::string& file) {
  if (!window.SaveScreenshot(file)) {
    std::fprintf(stderr, "quessel: the screenshot %s could not be written\n", file.c_str());
    return 1;
  }
  std::fprintf(stderr, "quessel: screenshot %dx%d written to %s\n", window.Width(), window.Height(), file.c_str());
  return 0;
}
