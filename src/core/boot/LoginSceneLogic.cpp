/*
 * Requests its scene through the base class and, when the level is in, starts a timer whose
 * callback disposes of it on the first tick.
 */
#include "core/boot/LoginSceneLogic.h"

#include "core/TimerManager.h"

void LoginSceneLogic::OnInit() {
  isInit = true;
  TimerManager::Instance().Schedule(0.5f, TimerTickCallback(&LoginSceneLogic::OnInitDelay), true);
}

void LoginSceneLogic::OnInitDelay(Timer* timer) { TimerManager::Instance().Dispose(timer->onTimerTick); }

void LoginSceneLogic::OnDestroy() { LogicSceneBase::OnDestroy(); }

void LoginSceneLogic::Active() { LoadScene("LoginScene"); }

void LoginSceneLogic::Deactive() {
  LogicSceneBase::OnDestroy();
  isInit = false;
}
