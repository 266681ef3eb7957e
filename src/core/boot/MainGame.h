#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class AppMain;

// Run when the application quits.
using CallbackApplicationQuit = std::function<void()>;

// The application object: records the host object "AppMain", attaches the start-up component
// and runs the guarded part of the frame step (the asset pump, then the logic step). Created in
// AppMain's first frame; lives for the process.
class MainGame : public Singleton<MainGame> {
 public:
  MainGame();
  virtual ~MainGame() = default;

  // Stores the host and the root behaviour, records the start-up time and attaches a new
  // GameStartLogic to the host.
  void OnStart(engine::GameObject* p_mainObj, AppMain* p_main);
  // The asset pump (AssetManager::Update), then GameManager::Update, in one guard: an error of
  // either goes to ExceptionProcessor and skips the rest of the guard for this frame.
  void Update();
  void OnApplicationQuit();
  void OnApplicationPause(bool pause) { (void)pause; }
  // Quits the application when ok is set. No flow calls it.
  void OnExitCallBack(bool ok);

  // Each writes "<prefix>" + message + " " + stack to the log at error level. Only the first is
  // called: "[Application Update] ".
  virtual void ExceptionProcessor(std::string_view message, std::string_view stack);
  virtual void LateExceptionProcessor(std::string_view message, std::string_view stack);
  virtual void FixedExceptionProcessor(std::string_view message, std::string_view stack);
  virtual void GUIExceptionProcessor(std::string_view message, std::string_view stack);

  engine::GameObject* MainObject() const { return m_MainObject.Get(); }
  void SetMainObject(engine::GameObject* object) { m_MainObject = object; }
  AppMain* MainScript() const;
  void SetMainScript(AppMain* script);

  CallbackApplicationQuit CallbackOnQuit;

  // A start-up step failed (a table that does not decode, an error in the main step's set-up):
  // logged at error level with `what`; the game stays on the loading screen. A headless run
  // (SetQuitOnStartupFailure) then quits, and the driver exits non-zero (StartupFailed).
  void ReportStartupFailure(std::string_view what);
  bool StartupFailed() const { return !startupFailure_.empty(); }
  const std::string& StartupFailure() const { return startupFailure_; }
  static void SetQuitOnStartupFailure(bool quit) { quitOnStartupFailure_ = quit; }

  // Tests only: runs `pump` in place of AssetManager::Update (empty: the asset cache again).
  void SetAssetPumpForTesting(std::function<void()> pump) { assetPump_ = std::move(pump); }

 private:
  engine::Ref<engine::GameObject> m_MainObject;
  engine::Ref<engine::Object> m_MainScript;
  std::function<void()> assetPump_;
  std::string startupFailure_;
  static inline bool quitOnStartupFailure_ = false;
};
