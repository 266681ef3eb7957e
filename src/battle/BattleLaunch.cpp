#include "battle/BattleLaunch.h"

#include <exception>
#include <string>
#include <utility>

#include "battle/Battlelogic.h"
#include "core/TimerManager.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/UILogicBase.h"
#include "ui/UILogicManager.h"

namespace {

// The identity of the switch's timer: one launch at a time, whoever launched it.
struct SwitchKey {};
const SwitchKey kSwitchKey{};

TimerTickCallback SwitchCallback(std::function<void(Timer*)> run) {
  return TimerTickCallback::Keyed(&kSwitchKey, "BattleLaunch", std::move(run));
}

void Switch(int mapID, const std::vector<UILogicBase*>& alsoClose, const std::function<void()>& handOver) {
  if (handOver) handOver();
  Battlelogic::Instance().mapID = mapID;
  if (UILogicBase* main = UILogicManager::GetUILogic(EUILogicType::MainUI)) main->CloseUI();
  if (UILogicBase* battle = UILogicManager::GetUILogic(EUILogicType::BattleUI)) battle->Open();
  for (UILogicBase* screen : alsoClose) {
    if (screen != nullptr && screen->IsBuilt()) screen->CloseUI();
  }
  engine::Log::Info("BattleLaunch: map " + std::to_string(mapID));
}

}  // namespace

namespace BattleLaunch {

bool Pending() {
  if (!TimerManager::Instance().IsInited()) return false;
  return TimerManager::Instance().Contains(SwitchCallback(nullptr));
}

bool Start(const UILogicBase& launcher, int mapID, std::vector<UILogicBase*> alsoClose,
           std::function<void()> handOver) {
  if (Pending()) {
    engine::Log::Warning("BattleLaunch: a launch is under way; map " + std::to_string(mapID) + " refused");
    return false;
  }
  engine::Log::Info("BattleLaunch: " + launcher.UIName + " starts map " + std::to_string(mapID));
  GameData::Instance().Save();
  ChangeDayEffectUI::Instance().Open(kFadeSeconds);
  // The switch belongs to the game, not to the launching screen: once the save is written the
  // battle starts even if that screen is hidden or closed before the 0.4 s are up.
  auto run = [mapID, alsoClose, handOver](Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    Switch(mapID, alsoClose, handOver);
  };
  try {
    TimerManager::Instance().Schedule(kSwitchSeconds, SwitchCallback(run), true);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("BattleLaunch: no timer for the switch (") + error.what() + "); switching now");
    Switch(mapID, alsoClose, handOver);
  }
  return true;
}

}  // namespace BattleLaunch
