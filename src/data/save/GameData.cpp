#include "data/save/GameData.h"

#include "battle/BattleConfig.h"
#include "core/GameEventMgr.h"

GameData::GameData() = default;

void GameData::Init() { diamond_ = 0; }

void GameData::Load() {}

void GameData::AddDiamond(int num) {
  diamond_ += num;
  GameEventMgr::Instance().ExecuteEvent(BattleConfig::GoldChange_event);
}

int GameData::GetDiamond() const { return diamond_; }
