/*
 * Connects the engine's behaviour callbacks to the game: start-up, the frame step, focus, pause
 * and quit are passed on to the singletons that handle them. Update catches whatever escapes the
 * step, so an error costs the rest of that frame's step and the next frame starts afresh. Level
 * loads and delayed calls run as coroutines started here.
 */
#include "core/boot/AppMain.h"

#include <exception>

#include "core/boot/GameManager.h"
#include "core/boot/MainGame.h"
#include "core/TimerManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "sdk/ServiceFrame.h"
#include "screens/main/MainUI.h"

void AppMain::Awake() {
  engine::Application::SetNeverSleep(true);
  engine::Application::SetTargetFrameRate(25);
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  sInstance = this;
}

void AppMain::Start() {
  engine::Application::SetTargetFrameRate(30);
  MainGame::Instance().OnStart(GetGameObject(), this);
  // Has to run before anything calls Schedule, which throws on a manager that is not initialised.
  TimerManager::Instance().Init();
}

void AppMain::Update() {
  try {
    MainGame::Instance().Update();
    TimerManager::Instance().OnUpdate();
    // Skipped for the frame when one of the two calls above throws.
    sdk::RunServiceFrame();
  } catch (const std::exception& error) {
    engine::Log::Write(engine::LogLevel::Error, error.what(), engine::Log::StackText());
  } catch (...) {
    engine::Log::Write(engine::LogLevel::Error, "unknown error in the frame step", engine::Log::StackText());
  }
}

void AppMain::OnEnable() {
  // 0 stands for no subscription, so enabling twice subscribes once.
  if (logSubscription_ == 0) {
    logSubscription_ = engine::Log::Subscribe(&AppMain::HandleLog);
  }
}

void AppMain::OnDisable() {
  if (logSubscription_ != 0) engine::Log::Unsubscribe(logSubscription_);
  logSubscription_ = 0;
}

void AppMain::HandleLog(const engine::LogMessage& message) { (void)message; }

void AppMain::OnLevelWasLoaded(int level) {
  if (LogicSceneBase* scene = GameManager::Instance().CurScene()) scene->OnLevelLoadEnd(level);
}

void AppMain::OnApplicationFocus(bool focused) {
  if (!focused) MainUI::Instance().Onpause();
}

void AppMain::OnApplicationPause(bool paused) { MainGame::Instance().OnApplicationPause(paused); }

void AppMain::OnApplicationQuit() { MainGame::Instance().OnApplicationQuit(); }

void AppMain::LoadLevelAsync(const std::string& name) { StartCoroutine(LoadLevelRoutine(name)); }

// The name is taken by value because the coroutine outlives the caller's string once it has
// suspended.
engine::Coroutine AppMain::LoadLevelRoutine(std::string name) {
  std::shared_ptr<engine::AsyncOperation> load = engine::Scenes::LoadAsync(name);
  if (!load) co_return;
  // Polled a frame at a time: the load completes at the end of the frame it was asked in.
  while (engine::Scenes::IsLoading() && !load->isDone) co_await engine::NextFrame();
}

void AppMain::Invoketmp(std::function<void()> callback, float timeSecond) {
  StartCoroutine(InvokeRoutine(std::move(callback), timeSecond));
}

engine::Coroutine AppMain::InvokeRoutine(std::function<void()> callback, float timeSecond) {
  co_await engine::WaitSeconds(timeSecond);
  // Calling an empty std::function would throw std::bad_function_call.
  if (callback) callback();
}
