#pragma once

#include "core/TimerManager.h"
#include "core/resources/AssetManager.h"
#include "engine/testing/TestBed.h"

namespace battletest {

// `n` frames as the game runs them outside a battle: the engine step, the asset pump, the timers.
inline void StepGameFrames(engine::testing::TestBed& bed, int n) {
  for (int i = 0; i < n; ++i) {
    bed.step();
    AssetManager::Instance().Update();
    TimerManager::Instance().OnUpdate();
  }
}

}  // namespace battletest
