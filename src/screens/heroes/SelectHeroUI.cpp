/*
 * Lets the player choose a hero for the party. Awake clones one item per candidate and names it
 * after the hero's id; SelectHero recovers the id from that name and passes it to TeamUI, which
 * knows the slot to fill. This picker changes no party data itself.
 */
#include "screens/heroes/SelectHeroUI.h"

#include <memory>
#include <string>

#include "core/resources/AudioTools.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/ui/Grid.h"
#include "screens/heroes/HeroItemViews.h"
#include "screens/heroes/TeamUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIDrawOrder.h"
#include "data/save/PartyRules.h"

QUESSEL_SCREEN(SelectHeroUI);

using namespace HeroItemViews;

namespace {
constexpr const char* kTapSound = "ui_dianji_soundpkg";
}

std::vector<int> SelectHeroUI::Candidates(const GameData& data) {
  std::vector<int> ids;
  for (const std::shared_ptr<HeroData>& hero : data.HeroDataList) {
    // Null entries are skipped, and the order of HeroDataList is kept.
    if (hero && !data.BInTeam(hero->ID)) ids.push_back(hero->ID);
  }
  return ids;
}

void SelectHeroUI::Open() {
  AudioTools::PlaySound(kTapSound);
  UILogicBase::Open();
}

void SelectHeroUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kBg), [this](engine::GameObject*) { CloseUI(); });
  engine::GameObject* original = FindChild(kItem);
  engine::GameObject* grid = FindChild(kGrid);
  const GameData& data = GameData::Instance();
  const std::vector<int> ids = Candidates(data);
  if (original != nullptr && grid != nullptr) {
    for (int id : ids) {
      std::shared_ptr<HeroData> hero = data.GetHeroData(id);
      engine::GameObject* item = hero ? Clone(*original, grid, std::to_string(id)) : nullptr;
      // A hero that cannot be found or cloned loses only its own item; the rest of the list is
      // still built.
      if (item == nullptr) continue;
      SetText(LiveChild(item, "name"), PartyRules::HeroItemName(*hero));
      ui->AddClick(item, [this](engine::GameObject* go) { SelectHero(go); });
      RequestHeroModel(*ui, item, id, {true, UIDrawOrder::ModelDepth(item), true});
    }
    // Laid out once, after the loop, when all the clones are in the grid.
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
  }
  SetActive(original, false);
  // Decided by the candidates, so the tip appears exactly when there is nobody to offer.
  SetActive(FindChild(kTip), ids.empty());
}

void SelectHeroUI::SelectHero(engine::GameObject* item) {
  const int id = TeamNameIndex(item);
  // Without a positive id nothing reaches the party screen, but the picker closes all the same.
  if (id > 0) TeamUI::Instance().TeamSelectHeroBack(id);
  CloseUI();
  AudioTools::PlaySound(kTapSound);
}
