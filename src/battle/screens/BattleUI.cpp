/*
 * Runs a battle inside a screen: opening it starts the run, and each frame steps the controller
 * first and then brings the display up to date. Awake wires the taps and the hand-over hook and
 * calls InitBattle; Update compares the run with lastState_, shownStage_ and shownKills_, so that
 * tips, slides and bars are redrawn when something changes. When the run needs a choice it calls
 * back into OpenBattleScreen, which opens a screen or answers itself. CloseBattle clears the run
 * before the screen goes.
 */
#include "battle/screens/BattleUI.h"

#include <memory>

#include "battle/Battlelogic.h"
#include "battle/screens/BattlePauseUI.h"
#include "battle/screens/FuhuoUI.h"
#include "battle/screens/SceneBattleHudView.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "ui/ScreenTable.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "ui/WidgetSteps.h"

using WidgetSteps::SetText;

QUESSEL_SCREEN(BattleUI);

namespace {

void SetWidth(engine::GameObject* go, int width) {
  if (go == nullptr) return;
  // Widths below 0 are stored as 0.
  if (auto* widget = go->GetComponent<engine::ui::Sprite>()) widget->width = width < 0 ? 0 : width;
}

}  // namespace

void BattleUI::OpenMap(int mapID) {
  Battlelogic::Instance().mapID = mapID;
  Open();
}

void BattleUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kPause), [](engine::GameObject*) { BattlePauseUI::Instance().Open(); });
  ui->UpdateAction = [this] { Update(); };
  Battlelogic& logic = Battlelogic::Instance();
  // Installed before InitBattle, so a hand-over raised during the set-up already finds it. It
  // captures this screen, and CloseBattle drops it again.
  logic.openScreen = [this](const std::string& name) { OpenBattleScreen(name); };
  logic.InitBattle();
  logic.AttachScreen(transform.Get(), std::make_shared<SceneBattleHudView>(transform.Get()));
  views_.Attach(ui, transform ? transform->Find(kField) : nullptr, transform ? transform->Find(kEnemyRow) : nullptr);
  // Read after InitBattle, so Update reacts only to state changes that come after the set-up.
  lastState_ = logic.battleState;
  views_.ShowPanelModels(transform ? transform->Find(kPanelGrid) : nullptr);
  ui->AddClick(FindChild(kSpeed), [](engine::GameObject* go) { Battlelogic::Instance().SpeedClick(go); });
  ui->AddClick(FindChild(kAuto), [](engine::GameObject* go) { Battlelogic::Instance().SetAuto(go); });
  ui->AddClick(FindChild(kChestBox), [this](engine::GameObject*) { OpenChest(); });
  // -1 gets the first ShowStage past its early return, even if this run starts with the same
  // counts the last one showed.
  shownStage_ = shownKills_ = -1;
  ShowStage();
  ShowChest();
}

void BattleUI::Update() {
  Battlelogic& logic = Battlelogic::Instance();
  logic.Update();
  views_.Update();
  // This and the slide below need the old lastState_, so it is updated after them. If one
  // logic.Update passes through several states, only the final one is seen here.
  if (logic.battleState != lastState_) ShowPhase(static_cast<EBattleState>(logic.battleState));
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
  ShowStage();
  ShowChest();
}

// The tip stands at x -217 for the heroes' turn and at 217 for the enemy's; the two start states
// move it far off instead of hiding it. States not listed leave it where it was.
void BattleUI::ShowPhase(EBattleState state) {
  engine::GameObject* tip = FindChild(kTip);
  auto place = [tip](engine::Vector3 at) {
    if (tip != nullptr) tip->GetTransform()->SetLocalPosition(at);
  };
  switch (state) {
    case EBattleState_Start:
      place({-217, 5515, 0});
      // The first stage's start banner, a second after the start.
      if (Battlelogic::Instance().currentStage == 1 && uibase) {
        uibase->BehaviourInvoke([this] { ShowStartBanner(); }, 1.0f);
      }
      break;
    case EBattleState_RoundStart: place({-2170, 515, 0}); break;
    case EBattleState_MyTeam_normalskill:
      place({-217, 515, 0});
      SetText(FindChild(kTipLabel), Language::GetLanguage(Language::wofang));
      break;
    case EBattleState_Enemy_normalskill:
      place({217, 515, 0});
      SetText(FindChild(kTipLabel), Language::GetLanguage(Language::difang));
      break;
    default: break;
  }
}

void BattleUI::ShowStartBanner() {
  engine::GameObject* banner = FindChild(kStartEffect);
  if (banner == nullptr) return;
  banner->SetActive(true);
  if (auto* grow = banner->GetComponent<engine::ui::TweenScale>()) {
    grow->ResetToBeginning();
    grow->PlayForward();
  }
  if (auto* fade = banner->GetComponent<engine::ui::TweenAlpha>()) {
    fade->ResetToBeginning();
    fade->PlayForward();
  }
  if (uibase) {
    // Looks the banner up again after 1.5 seconds rather than keeping the pointer across the
    // delay.
    uibase->BehaviourInvoke(
        [this] {
          if (engine::GameObject* shown = FindChild(kStartEffect)) shown->SetActive(false);
        },
        1.5f);
  }
}

void BattleUI::ShowStage() {
  const Battlelogic& logic = Battlelogic::Instance();
  if (logic.currentStage == shownStage_ && logic.killShilaimuNum == shownKills_) return;
  shownStage_ = logic.currentStage;
  shownKills_ = logic.killShilaimuNum;
  // Maps below 200 get the stage bar and map 300 the slime bar; other ids show neither.
  const bool stages = logic.mapID < 200;
  const bool slimes = logic.mapID == 300;
  if (engine::GameObject* bar = FindChild(kStageBar)) bar->SetActive(stages);
  if (engine::GameObject* bar = FindChild(kSlimeBar)) bar->SetActive(slimes);
  if (slimes) {
    SetText(FindChild(kSlimeLabel), std::to_string(logic.killShilaimuNum) + "/20");
    // Multiplying before dividing keeps the integer result: 5 kills give 2040 / 20 = 102, while 5
    // / 20 first would give 0.
    SetWidth(FindChild(kSlimeFill), logic.killShilaimuNum * 408 / 20);
  }
  if (!stages || logic.MaxStage <= 0) return;
  SetText(FindChild(kStageBarLabel), std::to_string(logic.currentStage) + "/" + std::to_string(logic.MaxStage));
  SetWidth(FindChild(kStageBarFill), logic.currentStage * 408 / logic.MaxStage);
  if (engine::GameObject* mark = FindChild(kStageBarMark)) {
    const float max = static_cast<float>(logic.MaxStage);
    // The mark travels from the previous stage's place to this one's on a track from -200 to 200:
    // stage 3 of 10 moves it from -120 to -80.
    const engine::Vector3 from{static_cast<float>(logic.currentStage - 1) * 400.0f / max - 200.0f, 21, 0};
    const engine::Vector3 to{static_cast<float>(logic.currentStage) * 400.0f / max - 200.0f, 21, 0};
    mark->GetTransform()->SetLocalPosition(from);
    if (auto* move = mark->GetComponent<engine::ui::TweenPosition>()) {
      move->from = from;
      move->to = to;
      move->ResetToBeginning();
      move->PlayForward();
    } else {
      mark->GetTransform()->SetLocalPosition(to);
    }
  }
}

void BattleUI::ShowChest() {
  const Battlelogic& logic = Battlelogic::Instance();
  engine::GameObject* chest = FindChild(kChest);
  if (chest == nullptr) return;
  // Acts only on a change of visibility; this runs every frame, and the growth would otherwise
  // restart each time.
  if (chest->ActiveSelf() != logic.boxShown) {
    chest->SetActive(logic.boxShown);
    if (logic.boxShown && !logic.bboxopen) {
      SetText(FindChild(kChestLabel), "");
      if (auto* grow = chest->GetComponent<engine::ui::TweenScale>()) {
        grow->from = engine::Vector3{0, 0, 0};
        grow->to = engine::Vector3::One();
        grow->ResetToBeginning();
        grow->PlayForward();
      }
    }
  }
  if (engine::GameObject* box = FindChild(kChestBox)) {
    // Set on every call, since the chest can open while it stays visible.
    if (auto* sprite = box->GetComponent<engine::ui::Sprite>()) sprite->spriteName = logic.bboxopen ? "boxopen" : "box";
  }
}

std::string BattleUI::ChestText(int roll) {
  if (roll >= 0 && roll <= 4) return "HP+100";
  if (roll >= 5 && roll <= 9) return "MP+50";
  return "";
}

void BattleUI::OpenChest() {
  const int roll = Battlelogic::Instance().OpenBox();
  // A negative roll leaves the label and its colour untouched.
  if (roll < 0) return;
  engine::GameObject* label = FindChild(kChestLabel);
  SetText(label, ChestText(roll));
  if (auto* text = label != nullptr ? label->GetComponent<engine::ui::Label>() : nullptr) {
    // Matches ChestText: a roll of 3 reads HP+100 in green, 7 reads MP+50 in light blue.
    text->color = roll <= 4 ? engine::Color{0, 1, 0, 1} : engine::Color{0, 220.0f / 255.0f, 1, 1};
  }
  ShowChest();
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
  if (isResult) {
    // A run that ends while the perk offer is up (the pause screen's end, a defeat meanwhile)
    // leaves no offer over the result: a pick there would act on a finished run.
    if (UILogicBase* offer = UILogicManager::GetUILogic(EUILogicType::SelectSkillUI); offer && offer->IsBuilt()) {
      offer->CloseUI();
    }
  }
  // The result screen ignores defaultChoices. If the manager has no screen for the name, control
  // falls through to the default choices below.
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
