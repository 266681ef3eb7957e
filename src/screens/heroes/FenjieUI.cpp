/*
 * Runs a dialog whose check marks are themselves the stored choice of qualities. A click on a
 * toggle flips its mark and recounts the stones to gain; confirming reads the marks again, applies
 * the decompose to the save data, announces the gain and closes. The previewed number and the real
 * result thus both start from the same marks.
 */
#include "screens/heroes/FenjieUI.h"

#include <string>

#include "battle/base/BattleConfig.h"
#include "core/GameEventMgr.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "screens/heroes/HeroScreenWidgets.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"

using namespace HeroScreenWidgets;

QUESSEL_SCREEN(FenjieUI);

namespace {
std::string TogglePath(int quality) { return std::string(FenjieUI::kGrid) + "/" + std::to_string(quality); }
}  // namespace

void FenjieUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kCancel), [this](engine::GameObject*) { CloseUI(); });
  ui->AddClick(FindChild(kConfirm), [this](engine::GameObject* go) { OK(go); });
  for (int q = 1; q <= 4; ++q) {
    ui->AddClick(FindChild(TogglePath(q)), [this](engine::GameObject* go) { ItemClick(go); });
    // Quality q sits at index q - 1, so "Grid/3" starts from kDefaultChoice[2]. The marks have to
    // be set before UpdateNum below, which counts from them.
    SetActive(FindChild(TogglePath(q) + "/Sprite"), CardRules::kDefaultChoice[static_cast<size_t>(q - 1)]);
  }
  UpdateNum();
}

CardRules::QualityChoice FenjieUI::Chosen() const {
  CardRules::QualityChoice chosen{};
  for (int q = 1; q <= 4; ++q) {
    engine::GameObject* check = FindChild(TogglePath(q) + "/Sprite");
    // A toggle without a mark object counts as not chosen.
    chosen[static_cast<size_t>(q - 1)] = check != nullptr && check->ActiveSelf();
  }
  return chosen;
}

void FenjieUI::UpdateNum() {
  GeNum = CardRules::BulkStones(GameData::Instance().CardList, Chosen());
  SetText(FindChild(kNum), Language::shuliang + ":" + std::to_string(GeNum));
}

void FenjieUI::ItemClick(engine::GameObject* go) {
  engine::GameObject* check = Child(go, "Sprite");
  if (check == nullptr) return;
  SetActive(check, !check->ActiveSelf());
  UpdateNum();
}

void FenjieUI::OK(engine::GameObject*) {
  UpdateNum();
  const int stones = CardRules::BulkDecompose(GameData::Instance(), Chosen());
  engine::Log::Info("FenjieUI: decomposed for " + std::to_string(stones));
  // With nothing to decompose there is no event and no toast, but the dialog still closes.
  if (stones > 0) {
    GameEventMgr::Instance().ExecuteEvent(BattleConfig::CardChange_event);  // the bag's list
    PopWordUI::Instance().Pop(Language::GetLanguage(Language::jinglianshi) + "+" + std::to_string(stones), 0, 1, 0, 1);
  }
  CloseUI();
}
