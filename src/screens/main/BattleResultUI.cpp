/*
 * Settles a finished battle, shows the outcome and leads the player back to the main screen. Awake
 * computes the settlement once, saves it, and then fills the panel of its mode from that stored
 * result, so the panels only display and grant nothing. Amounts and item entries appear over time
 * through delayed calls on the screen's behaviour. A watched video pays the gold and bones a
 * second time through a shared record that can outlive the screen. Continue runs once, fades out
 * and then tears down the battle.
 */
#include "screens/main/BattleResultUI.h"

#include <string>

#include "battle/Battlelogic.h"
#include "data/save/GameData.h"
#include "data/save/ShiLianData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "services/AdManager.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILabelCount.h"
#include "ui/UILogicManager.h"
#include "ui/WidgetSteps.h"

using WidgetSteps::SetText;
using WidgetSteps::SetActive;
using WidgetSteps::Child;

namespace {

constexpr float kCountStart = 0.5f;
constexpr float kEndFade = 1.1f;
constexpr float kEndDelay = 0.4f;
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kTrialTitle{1, 0.627451f, 0, 1};
constexpr engine::Color kGrey{0.78431374f, 0.78431374f, 0.78431374f, 1};

engine::ui::Label* LabelOf(engine::GameObject* go) {
  return go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
}

void SetColor(engine::GameObject* go, engine::Color color) {
  if (engine::ui::Label* label = LabelOf(go)) label->color = color;
}

void SetWidth(engine::GameObject* go, int width) {
  if (go == nullptr) return;
  if (auto* widget = go->GetComponent<engine::ui::Widget>()) widget->width = width;
}

}  // namespace

QUESSEL_SCREEN(BattleResultUI);

void BattleResultUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // Cleared for each new result; left set from the previous one, it would make both the continue
  // and the video button ignore taps.
  ending_ = false;
  Battlelogic& run = Battlelogic::Instance();
  GameData& data = GameData::Instance();
  settlement_ = BattleSettlement::Settle(run, data, ShiLianData::Instance());
  // A fresh record per result, shared with the video's callback. It keeps its own copy of the
  // amounts, and its address tells this result apart from a later one.
  doubling_ = std::make_shared<Doubling>(Doubling{settlement_.gold, settlement_.bones, false});
  // Every grant of the result is in: one save.
  data.Save();

  SetActive(FindChild(kItemPicture), true);
  SetText(FindChild(kMovieLabel), Language::GetLanguage(kMovieText));
  SetActive(FindChild(kItemBone), false);
  SetText(FindChild(kTitle), settlement_.title);
  SetActive(FindChild(kTrial), false);

  switch (settlement_.mode) {
    case BattleSettlement::Mode::Boss:
      ShowBossPanel();
      break;
    case BattleSettlement::Mode::Trial:
      ShowTrialPanel();
      break;
    case BattleSettlement::Mode::Slime:
    case BattleSettlement::Mode::Run:
      ShowRunPanel();
      break;
  }

  engine::GameObject* next = FindChild(kContinue);
  SetActive(next, false);
  ui->AddClick(next, [this](engine::GameObject* go) { BattleEnd(go); });
  // Continue stays hidden until the settlement's delay has passed, so the result cannot be skipped
  // at once.
  ui->BehaviourInvoke([this] { SetActive(FindChild(kContinue), true); }, settlement_.continueDelay);
  // The video button gets its handler only when the settlement has a run panel.
  if (settlement_.runPanel) ui->AddClick(FindChild(kMovie), [this](engine::GameObject* go) { ShowMovie(go); });
}

void BattleResultUI::ShowRunPanel() {
  SetActive(FindChild(kBoss), false);
  for (std::string_view path : {kMovie, kProgressBar, kProgressLabel, kRecord, kGold, kBones}) SetActive(FindChild(path), true);
  SetText(FindChild(kGoldLabel), "0");
  SetText(FindChild(kBonesLabel), "0");
  // The labels are first held at 0 with a target of 0, and the real count starts after
  // kCountStart.
  StartCount(kGoldLabel, 0, 2);
  StartCount(kBonesLabel, 0, 2);
  uibase->BehaviourInvoke(
      [this] {
        // Read when the delay ends, not when it is set. If the video paid within that half second,
        // this late call would otherwise put the label back to the single amount: 300 gold counts
        // to 600 once paid, and to 300 before.
        const int factor = doubling_ && doubling_->paid ? 2 : 1;
        const int gold = settlement_.gold * factor, bones = settlement_.bones * factor;
        StartCount(kGoldLabel, gold, BattleSettlement::CountSpeed(gold, 15));
        StartCount(kBonesLabel, bones, BattleSettlement::CountSpeed(bones, 15));
      },
      kCountStart);
  SetActive(FindChild(kRecord), settlement_.newRecord);
  SetText(FindChild(kProgressLabel), settlement_.progressText);
  if (engine::GameObject* bar = FindChild(kProgressBar)) {
    if (auto* slider = bar->GetComponent<engine::ui::Slider>()) {
      slider->SetValue(0);
      // With no progress to show, the bar gets -1 as its aim instead of 0.
      slider->AimValue = settlement_.progress > 0 ? settlement_.progress : -1;
    }
  }
  engine::GameObject* item = FindChild(kItem);
  // A slime result shows its one reward in the template item itself, so it returns before the
  // copying below, which ends by hiding that template.
  if (settlement_.mode == BattleSettlement::Mode::Slime) {
    SetActive(item, settlement_.itemShown);
    if (settlement_.itemShown) ShowItem(item, settlement_.item);
    return;
  }
  // The template is active only while AddEntry copies it; afterwards the grid lays out the copies
  // alone.
  SetActive(item, true);
  for (const BattleSettlement::Entry& entry : settlement_.entries) AddEntry(entry);
  SetActive(item, false);
  if (auto* grid = FindChild(kGrid) ? FindChild(kGrid)->GetComponent<engine::ui::Grid>() : nullptr) grid->Reposition();
}

void BattleResultUI::ShowBossPanel() {
  for (std::string_view path : {kMovie, kProgressBar, kProgressLabel, kRecord, kGold, kBones}) SetActive(FindChild(path), false);
  SetColor(FindChild(kTitle), kRed);
  SetActive(FindChild(kBoss), true);
  const BattleSettlement::BossPanel& boss = settlement_.boss;
  SetText(FindChild(kBossLevel), boss.level);
  SetText(FindChild(kBossName), boss.name);
  SetWidth(FindChild(kBossBefore), boss.beforeWidth);
  SetWidth(FindChild(kBossLeft), boss.leftWidth);
  SetText(FindChild(kBossDamage), "0");
  StartCount(kBossDamage, 0, 2);
  // Copied into a local so that the delayed call counts to the damage known now, whatever
  // settlement_ holds by then.
  const int damage = boss.damage;
  uibase->BehaviourInvoke([this, damage] { StartCount(kBossDamage, damage, BattleSettlement::CountSpeed(damage, 20)); },
                          kCountStart);
  SetActive(FindChild(kBossKilled), boss.killed);
  engine::GameObject* item = FindChild(kItem);
  SetActive(item, true);
  // A killed boss has nothing left, so its remaining bar is hidden instead of relying on a width.
  if (boss.killed) SetActive(FindChild(kBossLeft), false);
  for (const BattleSettlement::Entry& entry : settlement_.entries) AddEntry(entry);
  SetActive(item, false);
  if (auto* grid = FindChild(kGrid) ? FindChild(kGrid)->GetComponent<engine::ui::Grid>() : nullptr) grid->Reposition();
}

void BattleResultUI::ShowTrialPanel() {
  SetActive(FindChild(kTrial), true);
  for (std::string_view path : {kMovie, kProgressBar, kProgressLabel, kRecord, kGold, kBones}) SetActive(FindChild(path), false);
  SetColor(FindChild(kTitle), kTrialTitle);
  SetText(FindChild(kTrialLayer), settlement_.trial.layer);
  SetText(FindChild(kTrialLabel), settlement_.trial.result);
  SetColor(FindChild(kTrialLabel), settlement_.trial.win ? kRed : kGrey);
  engine::GameObject* item = FindChild(kItem);
  // As in the slime result, the trial's single reward sits in the template, which is therefore
  // left visible when there is one.
  SetActive(item, settlement_.itemShown);
  if (settlement_.itemShown) ShowItem(item, settlement_.item);
}

void BattleResultUI::ShowItem(engine::GameObject* item, const BattleSettlement::Entry& entry) {
  using Icon = BattleSettlement::Icon;
  engine::GameObject* picture = Child(item, "Sprite");
  // Each icon is switched explicitly, on or off, because a copied item starts with whatever the
  // template showed. At most one of the four ends up visible.
  SetActive(picture, entry.icon == Icon::Box);
  if (entry.icon == Icon::Box && picture != nullptr) {
    if (auto* sprite = picture->GetComponent<engine::ui::Sprite>()) sprite->spriteName = entry.picture;
  }
  SetActive(Child(item, "diamond"), entry.icon == Icon::Diamond);
  SetActive(Child(item, "gold"), entry.icon == Icon::Gold);
  SetActive(Child(item, "gutou"), entry.icon == Icon::Bone);
  SetText(Child(item, "Label"), entry.label);
}

void BattleResultUI::AddEntry(const BattleSettlement::Entry& entry) {
  engine::GameObject* item = FindChild(kItem);
  engine::GameObject* grid = FindChild(kGrid);
  if (item == nullptr || grid == nullptr) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(*item, grid->GetTransform());
  // The scale is set back to one after the copy is placed under the grid, so it does not depend on
  // the template's own scale.
  copy->GetTransform()->SetLocalScale(engine::Vector3::One());
  ShowItem(copy, entry);
  // Hidden at once, shown after its wait: the entries pop up one after another.
  copy->SetActive(false);
  // The delayed call checks this reference, as the copy may be destroyed before its turn comes.
  engine::Ref<engine::GameObject> held(copy);
  uibase->BehaviourInvoke(
      [held] {
        if (engine::GameObject* go = held.Get()) go->SetActive(true);
      },
      entry.delay);
}

void BattleResultUI::StartCount(std::string_view path, int target, int speed) {
  engine::GameObject* go = FindChild(path);
  if (go == nullptr) return;
  // The counter component is reused when present, so a second call redirects the running count
  // instead of adding a rival one to the same label.
  auto* count = go->GetComponent<UILabelCount>();
  if (count == nullptr) count = go->AddComponent<UILabelCount>();
  count->AimNum = target;
  count->Speed = speed;
}

void BattleResultUI::ShowMovie(engine::GameObject*) {
  // A result that is leaving (continue was tapped, the screen fades out) takes no more taps.
  if (ending_) return;
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return;
  // The reward pays this result's amounts, also after the screen closed.
  ads->ShowAd([doubling = doubling_] { BattleResultUI::Instance().Pay(doubling); });
}

void BattleResultUI::ADBack() { Pay(doubling_); }

void BattleResultUI::Pay(const std::shared_ptr<Doubling>& doubling) {
  if (!doubling || doubling->paid) return;
  // Marked before anything is granted, so a repeated callback for the same result pays nothing
  // more.
  doubling->paid = true;
  GameData& data = GameData::Instance();
  // Adds the single amount, not the doubled one, because the settlement has already granted it
  // once: 300 gold from the run plus 300 here makes the 600 shown.
  data.AddGold(doubling->gold);
  data.AddBone(doubling->bones);
  // Saved at once: nothing else saves before the player may quit.
  data.Save();
  engine::Log::Info("BattleResultUI: the video paid the run's " + std::to_string(doubling->gold) + " gold and " +
                    std::to_string(doubling->bones) + " bones once more");
  // The labels change only if the screen still shows the result that was paid. A video that ends
  // during a later result still pays, but leaves that result's numbers alone.
  if (IsBuilt() && doubling_ == doubling) OnDoubled(*doubling);
}

void BattleResultUI::OnDoubled(const Doubling& doubling) {
  SetActive(FindChild(kMovie), false);
  // Counts to the full total, in line with the factor used in ShowRunPanel, so the order of
  // payment and delayed count does not matter.
  const int gold = doubling.gold * 2, bones = doubling.bones * 2;
  StartCount(kGoldLabel, gold, BattleSettlement::CountSpeed(gold, 15));
  StartCount(kBonesLabel, bones, BattleSettlement::CountSpeed(bones, 15));
}

void BattleResultUI::BattleEnd(engine::GameObject*) {
  if (ending_) return;
  // Set before the delayed close is queued, so a second tap during the fade cannot queue another
  // close or open the main screen twice.
  ending_ = true;
  // The time scale is global, so a speed left over from the battle would carry on into the main
  // screen.
  engine::Time::SetTimeScale(1.0f);
  ChangeDayEffectUI::Instance().Open(kEndFade);
  Battlelogic::Instance().ChangeState(EBattleState_null);
  uibase->BehaviourInvoke(
      [this] {
        CloseUI();
        // The battle screen's close (as BattleUI::CloseBattle): the run ends on the controller,
        // its screen hook goes, then the screen.
        Battlelogic& logic = Battlelogic::Instance();
        // The run is cleared and its hook dropped while the battle screen still exists; the main
        // screen opens last, after both battle screens have closed.
        logic.ClearBattle();
        logic.openScreen = nullptr;
        if (UILogicBase* battle = UILogicManager::GetUILogic(EUILogicType::BattleUI)) battle->CloseUI();
        if (UILogicBase* main = UILogicManager::GetUILogic(EUILogicType::MainUI)) main->Open();
      },
      kEndDelay);
}
