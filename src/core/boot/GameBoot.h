#pragma once

#include <string>

#include "engine/core/Engine.h"

// How the game starts on an engine: its component types by name (so scene files and templates
// can place them) and its scenes. The boot scene "Boot" holds the persistent root "AppMain" with
// the AppMain behaviour; "MainScene" is what the main logic step loads.
namespace GameBoot {

inline const std::string kBootScene = "Boot";
inline const std::string kMainScene = "MainScene";

// Registers the engine areas' component types, the core's and the resource
// layer's (RegisterCoreComponents, RegisterResourceComponents) and the boot's
// own (AppMain, GameStartLogic, DoNotDestory, ReloadSceneOnKeyDown) by name. Idempotent.
void RegisterComponents();
// Registers the boot and main scenes on `engine`: each is its scene file ("scenes/Boot",
// "scenes/MainScene") when the asset store has it, else a minimal scene built in code; the boot
// scene's "AppMain" gets the AppMain behaviour here (the file names no game type, so that the
// engine's own tests can build it). Other scene files load by name as well.
void RegisterScenes(engine::Engine& engine);

}  // namespace GameBoot
