/*
 * Hides the object in Start and shows it from a timer callback; both methods build equal
 * callbacks, so Show can dispose Start's timer.
 */
#include "core/ShowWaitTime.h"

#include "core/TimerManager.h"
#include "engine/core/GameObject.h"

void ShowWaitTime::Start() {
  GetGameObject()->SetActive(false);
  TimerManager::Instance().Schedule(WaitTime, TimerTickCallback(this, &ShowWaitTime::Show), true);
}

void ShowWaitTime::Show(Timer* timer) {
  (void)timer;
  TimerManager::Instance().Dispose(TimerTickCallback(this, &ShowWaitTime::Show));
  GetGameObject()->SetActive(true);
}
