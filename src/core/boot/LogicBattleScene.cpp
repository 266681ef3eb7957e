/*
 * Loads the battle scene and counts its loading progress, one step per call of Update or
 * UpdateLoadProgress, until the fraction reaches 1.
 */
#include "core/boot/LogicBattleScene.h"

#include <algorithm>

void LogicBattleScene::OnInit() {
  count = 0;
  fprogress = 0;
  isInit = true;
  isLoading = true;
  MaxCount = 40;
}

void LogicBattleScene::OnDestroy() { LogicSceneBase::OnDestroy(); }

void LogicBattleScene::Active() { LoadScene("BattleScene"); }

void LogicBattleScene::Deactive() {
  LogicSceneBase::OnDestroy();
  isInit = false;
  count = 0;
}

void LogicBattleScene::LoadSceneFinish() {
  isLoading = true;
  count = 0;
}

void LogicBattleScene::StepProgress() {
  if (!isLoading) return;
  count = std::min(count + 1, MaxCount);
  // An AllCount of 0 or less counts as finished, which also avoids dividing by zero. As count
  // stops at MaxCount, 1 is reached only if AllCount is not above MaxCount.
  fprogress = AllCount > 0 ? static_cast<float>(count) / static_cast<float>(AllCount) : 1.0f;
  if (fprogress >= 1.0f) isLoading = false;
}

void LogicBattleScene::Update() { StepProgress(); }

void LogicBattleScene::UpdateLoadProgress() { StepProgress(); }
