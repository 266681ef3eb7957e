/*
 * Carries out the two halves of a battle launch, saving and fading first, then swapping the
 * screens; the map is set before the battle screen opens, so its opening can already read it.
 */
#include "screens/main/ActivityLaunch.h"

#include "battle/Battlelogic.h"
#include "data/save/GameData.h"
#include "screens/main/ActivityUI.h"
#include "screens/main/MainUI.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/UILogicManager.h"

namespace ActivityLaunch {

void Prepare() {
  GameData::Instance().Save();
  ChangeDayEffectUI::Instance().Open(kFadeSeconds);
}

void Enter(int mapID) {
  Battlelogic::Instance().mapID = mapID;
  MainUI::Instance().CloseUI();
  if (UILogicBase* battle = UILogicManager::GetUILogic(EUILogicType::BattleUI)) battle->Open();
  ActivityUI::Instance().CloseUI();
}

}  // namespace ActivityLaunch
