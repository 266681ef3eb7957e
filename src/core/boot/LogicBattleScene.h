#pragma once

#include "core/boot/LogicSceneBase.h"

// The battle step (Logic_Battle), which no flow requests (battles run as a screen inside
// "MainScene"): it loads "BattleScene" and, set up, counts a 40-frame progress from 0 to 1 that
// nothing displays.
class LogicBattleScene : public LogicSceneBase {
 public:
  void OnInit() override;
  void OnDestroy() override;
  void Active() override;
  void Deactive() override;
  void Update() override;
  void LoadSceneFinish() override;

  void UpdateLoadProgress();  // no caller
  void InitGameBattle() {}

  float Progress() const { return fprogress; }
  bool IsLoading() const { return isLoading; }

 private:
  void StepProgress();

  int count = 0;
  int AllCount = 40;
  float fprogress = 0;
  bool isLoading = true;
  int MaxCount = 40;
};
