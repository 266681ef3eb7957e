#pragma once

#include "core/boot/LogicSceneBase.h"

class Timer;

// The login step (Logic_Login), which no flow requests: it loads "LoginScene" and, set up,
// schedules a 0.5 s timer that only ends itself.
class LoginSceneLogic : public LogicSceneBase {
 public:
  void OnInit() override;
  void OnDestroy() override;
  void Active() override;
  void Deactive() override;
  void Update() override {}

 private:
  // One callback shared by every instance: a function without an object.
  static void OnInitDelay(Timer* timer);
};
