#pragma once

// The game's start as the benchmarks that boot it need it: quiet log, fresh singletons, the
// build tree's compiled content and the source assets, simplified Chinese, no quit on a failed
// start, a keychain in memory, the game's components and scenes on the engine. The caller boots
// the engine after its own preparations; EndGameForBench undoes the process-wide parts.
// Needs QUESSEL_BINARY_DIR and QUESSEL_SOURCE_DIR.

#include <memory>
#include <string>
#include "QuesselPaths.h"

#include "core/Singleton.h"
#include "core/boot/GameBoot.h"
#include "core/boot/MainGame.h"
#include "data/text/Language.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/Keychain.h"

namespace bench {

inline void PrepareGameForBench(engine::Engine& engine) {
  engine::Log::SetStderrEnabled(false);
  ResetSingletonsForTesting();
  engine::Resources::SetRoots({std::string(QUESSEL_BINARY_DIR) + "/assets", std::string(QUESSEL_SOURCE_DIR) + "/assets"});
  Language::Type = 1;
  MainGame::SetQuitOnStartupFailure(false);
  sdk::SetKeychain(std::make_shared<sdk::MemoryKeychain>());
  GameBoot::RegisterComponents();
  GameBoot::RegisterScenes(engine);
}

inline void EndGameForBench() {
  ResetSingletonsForTesting();
  sdk::SetKeychain(nullptr);
  engine::Resources::SetRoots({});
}

}  // namespace bench
