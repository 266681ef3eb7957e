/*
 * Wires up the application at start and then drives each frame. OnStart records the host and root
 * script and attaches the start-up component; Update runs the asset pump and the logic step, and
 * what either throws is logged instead of leaving the frame. Start-up failures are gathered in one
 * text that the rest of the program can query.
 */
#include "core/boot/MainGame.h"

#include <exception>

#include "core/boot/AppMain.h"
#include "core/boot/GameManager.h"
#include "core/boot/GameStartLogic.h"
#include "core/TimeControl.h"
#include "core/resources/AssetManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

MainGame::MainGame() = default;

void MainGame::OnStart(engine::GameObject* p_mainObj, AppMain* p_main) {
  // Host and script are stored before GameStartLogic is attached, so that component can already
  // read them through this object.
  m_MainObject = p_mainObj;
  SetMainScript(p_main);
  TimeControl::gInstance.InitializeTimecontrol();
  if (p_mainObj != nullptr) p_mainObj->AddComponent<GameStartLogic>();
  engine::Log::Info("MainGame: started");
}

// The downcast holds because SetMainScript, the one writer of m_MainScript, accepts only an
// AppMain.
AppMain* MainGame::MainScript() const { return static_cast<AppMain*>(m_MainScript.Get()); }

void MainGame::SetMainScript(AppMain* script) { m_MainScript = static_cast<engine::Object*>(script); }

void MainGame::Update() {
  try {
    if (assetPump_) {
      assetPump_();
    } else {
      // The pump comes before the logic step, so what it finishes is there for the step in the
      // same frame.
      AssetManager::Instance().Update();
    }
    GameManager::Instance().Update();
  } catch (const std::exception& error) {
    ExceptionProcessor(error.what(), engine::Log::StackText());
  } catch (...) {
    ExceptionProcessor("unknown error", engine::Log::StackText());
  }
}

void MainGame::OnApplicationQuit() {
  // The callback is optional; calling an empty std::function would throw.
  if (CallbackOnQuit) CallbackOnQuit();
}

void MainGame::OnExitCallBack(bool ok) {
  if (ok) engine::Application::Quit();
}

namespace {
void LogProcessed(std::string_view prefix, std::string_view message, std::string_view stack) {
  std::string text(prefix);
  text += message;
  text += ' ';
  text += stack;
  engine::Log::Error(text);
}
}  // namespace

void MainGame::ExceptionProcessor(std::string_view message, std::string_view stack) {
  LogProcessed("[Application Update] ", message, stack);
}
void MainGame::LateExceptionProcessor(std::string_view message, std::string_view stack) {
  LogProcessed("[Application LateUpdate] ", message, stack);
}
void MainGame::FixedExceptionProcessor(std::string_view message, std::string_view stack) {
  LogProcessed("[Application FixedUpdate] ", message, stack);
}
void MainGame::GUIExceptionProcessor(std::string_view message, std::string_view stack) {
  LogProcessed("[Application OnGUI] ", message, stack);
}

void MainGame::ReportStartupFailure(std::string_view what) {
  engine::Log::Error("Start-up failed: " + std::string(what));
  // The first failure is kept and later ones only reach the log. StartupFailed tests this text for
  // emptiness, so `what` must not be empty.
  if (startupFailure_.empty()) startupFailure_ = std::string(what);
  // Without a running engine the failure is only logged and recorded.
  if (quitOnStartupFailure_ && engine::Engine::Current() != nullptr) engine::Application::Quit();
}
