#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

// The game's root behaviour, on the persistent object "AppMain" of the boot scene: keeps the
// device awake, sets the frame rate (25, then 30 from its first frame), starts MainGame and the
// timer service, and runs the game's own frame step each frame:
//   1. MainGame::Update in its own guard ("[Application Update] " on error),
//   2. TimerManager::OnUpdate,
//   3. the SDK stand-ins' frame (sdk::RunServiceFrame: simulators, then the main-thread queue),
//   both inside a second guard that logs an escaping error with its stack text and ends the step.
// It forwards the engine's level-loaded callback to the current logic step.
class AppMain : public engine::Behaviour {
 public:
  // The one AppMain, set when it wakes.
  static inline engine::Ref<AppMain> sInstance;
  static AppMain* Singleton() { return sInstance.Get(); }

  // Starts the asynchronous load of the level `name` and returns at once; the level-loaded
  // callback carries the flow on.
  void LoadLevelAsync(const std::string& name);
  // Runs `callback` after `timeSecond` seconds of scaled game time. No flow calls it.
  void Invoketmp(std::function<void()> callback, float timeSecond);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelWasLoaded(int level) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // The engine's log stream; every message is ignored.
  static void HandleLog(const engine::LogMessage& message);
  engine::Coroutine LoadLevelRoutine(std::string name);
  engine::Coroutine InvokeRoutine(std::function<void()> callback, float timeSecond);

  int logSubscription_ = 0;
};
