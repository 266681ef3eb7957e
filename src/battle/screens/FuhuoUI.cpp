/*
 * Runs the revive offer shown after a defeat. Awake starts the countdown and wires three buttons;
 * a video reward or paid diamonds lead to Revive, while giving up or running out of time leads to
 * the result. Every way out passes through Close, whose closing_ flag blocks any second choice.
 * Follow-up steps are scheduled on Battlelogic, so they do not depend on this screen staying open.
 */
#include "battle/screens/FuhuoUI.h"

#include <cmath>

#include "battle/BUnitbase.h"
#include "battle/Battlelogic.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "services/AdManager.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(FuhuoUI);

std::string FuhuoUI::CountText(float secondsLeft) {
  // Written as a negated comparison so that a NaN gives "0" too. The cast below cuts off the
  // fraction: 5.98 shows as "5".
  if (!(secondsLeft > 0)) return "0";
  return std::to_string(static_cast<int>(secondsLeft));
}

void FuhuoUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kVideo), [this](engine::GameObject* go) { movie(go); });
  ui->AddClick(FindChild(kDiamonds), [this](engine::GameObject* go) { qiYue(go); });
  ui->AddClick(FindChild(kGiveUp), [this](engine::GameObject* go) { Jiesuan(go); });
  ctime = kSeconds;
  engine::GameObject* count = FindChild(kCount);
  countdown = count != nullptr ? count->GetComponent<engine::ui::Label>() : nullptr;
  if (countdown) countdown->SetText(CountText(ctime));
  ui->UpdateAction = [this] { Update(); };
  pause = false;
  closing_ = false;
  // The new serial makes a video reward from an earlier offer fail the comparison in MovieBack.
  ++offer_;
  engine::Time::SetTimeScale(1.0f);
}

void FuhuoUI::Update() {
  if (pause) return;
  ctime -= engine::Time::DeltaTime();
  if (ctime <= 0) {
    // Close also sets pause, so Update returns early from now on and the result is scheduled once.
    Close(nullptr);
    Battlelogic::Instance().After("fuhuo-result", 0.2f, [] { Battlelogic::Instance().Finish(); });
    return;
  }
  if (countdown) countdown->SetText(CountText(ctime));
}

void FuhuoUI::movie(engine::GameObject*) {
  if (closing_) return;
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return;
  const int offer = offer_;
  // The reward may come at any later time: MovieBack judges it against the offer it belongs to.
  if (ads->ShowAd([offer] { FuhuoUI::Instance().MovieBack(offer); })) pause = true;
}

void FuhuoUI::MovieBack(int offer) {
  const Battlelogic& logic = Battlelogic::Instance();
  if (!IsBuilt() || closing_ || offer != offer_ || logic.battleState != EBattleState_End || logic.finished) {
    engine::Log::Info("FuhuoUI: a video reward for a closed revive offer is ignored");
    return;
  }
  Revive(0.3f);
}

void FuhuoUI::qiYue(engine::GameObject*) {
  if (closing_) return;
  GameData& data = GameData::Instance();
  if (data.GetDiamond() < kDiamondPrice) {
    PopWordUI::Instance().Pop(Language::GetLanguage(Language::zhanshibuzu), 1, 0, 0, 1);
    return;
  }
  data.UseDiamond(kDiamondPrice);
  // Revive ends in Close, so a second tap during the closing animation cannot spend diamonds
  // again.
  Revive(1.0f);
}

void FuhuoUI::Revive(float pct) {
  Battlelogic& logic = Battlelogic::Instance();
  // Loops over a copy, so a change to the hero list during a revive cannot invalidate the
  // iteration.
  for (auto& hero : std::vector(logic.HeroList)) {
    if (hero) hero->ReviveHero(pct);
  }
  logic.After("fuhuo-revive", 1.0f, [] {
    Battlelogic& run = Battlelogic::Instance();
    run.ChangeState(EBattleState_RoundStart);
    run.SetTimeScale();
  });
  Close(nullptr);
}

void FuhuoUI::Jiesuan(engine::GameObject*) {
  if (closing_) return;
  Close(nullptr);
  Battlelogic::Instance().After("fuhuo-result", 0.2f, [] { Battlelogic::Instance().Finish(); });
}

void FuhuoUI::Close(engine::GameObject*) {
  if (closing_) return;
  pause = true;
  closing_ = true;
  if (engine::GameObject* panel = FindChild(kPanel)) {
    if (auto* shrink = panel->GetComponent<engine::ui::TweenScale>()) {
      shrink->from = engine::Vector3::One();
      shrink->to = engine::Vector3{0, 0, 1};
      shrink->ResetToBeginning();
      shrink->PlayForward();
    }
  }
  // The 0.15 s leave time for the shrinking to be seen before the screen goes.
  if (uibase) uibase->BehaviourInvoke([this] { CloseUI(); }, 0.15f);
}
