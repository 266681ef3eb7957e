#include "battle/screens/BattleUI.h"

#include "battle/Battlelogic.h"
#include "battle/screens/BattlePauseUI.h"
#include "battle/screens/FuhuoUI.h"
#include "engine/core/Log.h"
#include "engine/ui/Tween.h"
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
  views_.Attach(ui, transform ? transform->Find(kField) : nullptr, transform ? transform->Find(kEnemyRow) : nullptr);
  lastState_ = logic.battleState;
  views_.ShowPanelModels(transform ? transform->Find(kPanelGrid) : nullptr);
  ui->AddClick(FindChild(kSpeed), [](engine::GameObject* go) { Battlelogic::Instance().SpeedClick(go); });
  ui->AddClick(FindChild(kAuto), [](engine::GameObject* go) { Battlelogic::Instance().SetAuto(go); });
}

void BattleUI::Update() {
  Battlelogic& logic = Battlelogic::Instance();
  logic.Update();
  views_.Update();
  // Each stage start slides the enemy row in.
  if (logic.battleState == EBattleState_Start && lastState_ != EBattleState_Start) {
    if (engine::GameObject* row = FindChild(kEnemyRow)) {
      if (auto* slide = row->GetComponent<engine::ui::TweenPosition>()) {
        slide->ResetToBeginning();
        slide->PlayForward();
      } else {
        row->GetTransform()->SetLocalPosition({0, 0, 0});
      }
    }
  }
  lastState_ = logic.battleState;
}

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
