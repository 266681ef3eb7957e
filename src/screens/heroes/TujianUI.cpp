/*
 * Fills a two-tab collection book by cloning one template item per hero or card into a grid. Awake
 * wires the buttons and shows the hero tab at once, while the card tab is filled on its first tap.
 * Each fill is guarded by a flag, so later tab switches only toggle the two views. Hero models
 * arrive through an asset callback, which may find its item already gone. A hero item's object
 * name carries the hero id, and the tap handler reads it back from there.
 */
#include "screens/heroes/TujianUI.h"

#include <charconv>
#include <memory>
#include <string>

#include "data/config/DataManager.h"
#include "data/save/CardRules.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/HeroCardInfoUI.h"
#include "screens/heroes/HeroItemViews.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UITools.h"
#include "ui/UIDrawOrder.h"

using namespace HeroItemViews;

QUESSEL_SCREEN(TujianUI);

namespace {
void Reposition(engine::GameObject* grid) {
  auto* layout = grid != nullptr ? grid->GetComponent<engine::ui::Grid>() : nullptr;
  if (layout != nullptr) layout->Reposition();
}
}  // namespace

void TujianUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kClose), [this](engine::GameObject*) { CloseUI(); });
  // Both flags must be cleared before ShowHero runs below. With one left over from an earlier
  // build, ShowHero would return early and the new grid would stay empty.
  bheroInit = false;
  bcardInit = false;
  // The card template is hidden here because ShowCard, which otherwise hides it, may not run until
  // much later or at all.
  SetActive(FindChild(kCardItem), false);
  ShowHero();
  ui->AddClick(FindChild(kHeroTab), [this](engine::GameObject*) { ShowHero(); });
  ui->AddClick(FindChild(kCardTab), [this](engine::GameObject*) { ShowCard(); });
}

void TujianUI::ShowHero() {
  SetActive(FindChild(kHeroView), true);
  SetActive(FindChild(kCardView), false);
  if (bheroInit) return;
  // Set before the fill, so a fill that finds a widget missing is not tried again until the next
  // Awake.
  bheroInit = true;
  UIBehaviourBase* ui = uibase.Get();
  engine::GameObject* original = FindChild(kHeroItem);
  engine::GameObject* grid = FindChild(kHeroGrid);
  // The template is switched on for the cloning and off again after the loop, so that only the
  // copies remain as entries.
  SetActive(original, true);
  if (ui != nullptr && original != nullptr && grid != nullptr) {
    const GameData& data = GameData::Instance();
    for (int id : CardRules::BookHeroOrder(data)) {
      std::shared_ptr<HeroConfig> config = DataManager::Instance().GetHeroData(id);
      if (!config) {
        engine::Log::Error("TujianUI: hero " + std::to_string(id) + " has no record");
        continue;
      }
      // The decimal id becomes the copy's name, which ShowHeroinfo parses on a tap. Renaming items
      // would break that link.
      engine::GameObject* item = Clone(*original, grid, std::to_string(id));
      if (item == nullptr) continue;
      ui->AddClick(item, [this](engine::GameObject* go) { ShowHeroinfo(go); });
      const bool owned = data.BHaveHero(id);
      SetActive(LiveChild(item, "chuzhan"), owned);
      SetText(LiveChild(item, "name"), config->Name);
      // The callback holds a checked reference instead of a raw pointer, because the item can be
      // destroyed before its model has loaded.
      engine::Ref<engine::GameObject> target = item;
      ui->LoadAsset(config->Model, [target, id, owned, config](const std::string& asset) {
        engine::GameObject* at = target.Get();
        if (at == nullptr) return;
        engine::GameObject* model = PlaceModel(at, asset, true, UIDrawOrder::ModelDepth(at), true);
        if (model == nullptr) return;
        // Ownership was captured when the grid was filled, but the hero is looked up afresh when
        // the model arrives. If that gives null, the model gets the look of a hero not owned.
        std::shared_ptr<HeroData> hero = owned ? GameData::Instance().GetHeroData(id) : nullptr;
        if (hero) {
          hero->InitHeroShow(model);
        } else {
          HeroCardInfoUI::InitNotHaveHero(model, *config);
        }
      });
    }
  }
  SetActive(original, false);
  // The layout runs once after the whole loop, when the grid holds its final children.
  Reposition(grid);
}

void TujianUI::ShowCard() {
  SetActive(FindChild(kCardView), true);
  SetActive(FindChild(kHeroView), false);
  if (bcardInit) return;
  bcardInit = true;
  engine::GameObject* original = FindChild(kCardItem);
  engine::GameObject* grid = FindChild(kCardGrid);
  std::shared_ptr<ItemConfigTable> table = DataManager::Instance().GetItemTable();
  SetActive(original, true);
  if (table && original != nullptr && grid != nullptr) {
    for (const ItemConfig* config : CardRules::BookCards(*table)) {
      engine::GameObject* item = Clone(*original, grid, std::to_string(config->Id));
      if (item == nullptr) continue;
      if (engine::GameObject* icon = LiveChild(item, "Sprite")) {
        if (auto* sprite = icon->GetComponent<engine::ui::Sprite>()) {
          sprite->spriteName = config->Icon;
          sprite->width = 90;
          sprite->height = 90;
        }
      }
      UITools::SetCardDesc2(LiveChild(item, "desc1"), config);
      UITools::SetCardName(LiveChild(item, "name"), config);
      // Only these two types get a type line written; for another type the label would keep the
      // template's text.
      if (config->Type == CardRules::kSlotCard || config->Type == CardRules::kPartyCard) {
        const int word = config->Type == CardRules::kSlotCard ? Language::buweika : Language::duiwuka;
        SetText(LiveChild(item, "type"),
                 Language::GetLanguage(Language::leixing) + ":" + Language::GetLanguage(word));
      }
      UITools::SetCardBg(LiveChild(item, "cardbg"), config);
    }
  }
  SetActive(original, false);
  Reposition(grid);
}

void TujianUI::ShowHeroinfo(engine::GameObject* item) {
  if (item == nullptr) return;
  int id = 0;
  const std::string& name = item->Name();
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number: "12" opens hero 12, while "12x" or an empty name is ignored.
  if (error != std::errc() || end != name.data() + name.size()) return;
  HeroCardInfoUI::Instance().Open(id);
}
