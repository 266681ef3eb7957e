#include "battle/screens/BattleUI.h"

#include "battle/Battlelogic.h"
#include "battle/screens/BattlePauseUI.h"
#include "battle/screens/FuhuoUI.h"
#include "engine/core/Log.h"
#include "ui/ScreenTable.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"

QUESSEL_SCREEN(BattleUI);

void BattleUI::OpenMap(int mapID) {
  Battlelogic::Instance().mapID = mapID;
  Open();
}

void BattleUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kPause), [](engine::GameObject*) { BattlePauseUI::Instance().Open(); });
  ui->UpdateAction = [this] { Update(); };
  Battlelogic& logic = Battlelogic::Instance();
  logic.openScreen = [this](const std::string& name) { OpenBattleScreen(name); };
  logic.InitBattle();
  logic.AttachScreen(transform.Get());
  ui->AddClick(FindChild(kSpeed), [](engine::GameObject* go) { Battlelogic::Instance().SpeedClick(go); });
  ui->AddClick(FindChild(kAuto), [](engine::GameObject* go) { Battlelogic::Instance().SetAuto(go); });
}

void BattleUI::Update() { Battlelogic::Instance().Update(); }

void BattleUI::CloseBattle() {
  Battlelogic& logic = Battlelogic::Instance();
  logic.ClearBattle();
  logic.openScreen = nullptr;
  CloseUI();
}

void BattleUI::OpenBattleScreen(const std::string& name) {
  Battlelogic& logic = Battlelogic::Instance();
  const ScreenRow* row = ScreenTable::Find(name);
  const bool shipped = row != nullptr && row->asset == ScreenTemplate::Shipped;
  const bool isResult = name == "BattleResultUI";
  if (shipped && (isResult || !defaultChoices)) {
    if (UILogicBase* screen = UILogicManager::GetUILogic(name)) {
      screen->Open();
      return;
    }
  }
  // The choice of a run without screens.
  if (name == "SelectSkillUI") {
    logic.TakeFirstOffer();
  } else if (name == "ShopUI") {
    logic.EventBack();
  } else if (name == "FuhuoUI") {
    logic.Finish();
  } else if (isResult) {
    engine::Log::Error("BattleUI: the result screen cannot open; the run's result is kept");
  } else {
    engine::Log::Error("BattleUI: no screen " + name);
  }
}
