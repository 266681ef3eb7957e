/*
 * Checks both limits before each frame, so a frame limit of 0 steps nothing but still sends the
 * quit notice.
 */
#include "HeadlessRunner.h"

#include "engine/core/Application.h"

int64_t HeadlessRunner::Run(engine::Engine& engine) {
  int64_t frames = 0;
  while (!engine.App().quitRequested) {
    if (maxFrames >= 0 && frames >= maxFrames) break;
    if (maxSeconds >= 0 && engine.Clock().realtime >= maxSeconds) break;
    engine.Step(engine.FixedStep());
    ++frames;
  }
  engine.NotifyQuit();
  return frames;
}
