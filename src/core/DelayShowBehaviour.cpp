/*
 * OnEnable hides obj and schedules Show, which removes its timer and reveals obj.
 */
#include "core/DelayShowBehaviour.h"

#include "core/TimerManager.h"

void DelayShowBehaviour::OnEnable() {
  if (engine::GameObject* target = obj.Get()) target->SetActive(false);
  TimerManager::Instance().Schedule(WaitTime, TimerTickCallback(this, &DelayShowBehaviour::Show),
                                    true);
}

void DelayShowBehaviour::Show(Timer* timer) {
  (void)timer;
  // The callback is built anew here, so it must name the same object and method as the one
  // scheduled.
  TimerManager::Instance().Dispose(TimerTickCallback(this, &DelayShowBehaviour::Show));
  if (engine::GameObject* target = obj.Get()) target->SetActive(true);
}
