/*
 * Runs a small card shop that interrupts a battle run. Awake draws the cards, copies one template
 * entry per card and wires its button; the slot number, kept as the entry's name, leads from a
 * tapped price button back to iID, iPrice and granted. Slot 0 is earned through AdManager and
 * ADBack, the others cost diamonds in itemClick, and both paths set granted before adding the
 * item, so a slot pays out once per opening. Close saves before it hands control back to
 * Battlelogic.
 */
#include "screens/main/ShopUI.h"

#include <string>

#include "battle/Battlelogic.h"
#include "battle/base/BattleFuncion.h"
#include "data/config/DataManager.h"
#include "data/config/ItemPools.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "screens/main/ShopWidgets.h"
#include "services/AdManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UITools.h"
#include "ui/WidgetSteps.h"

using WidgetSteps::Child;

using namespace ShopWidgets;

QUESSEL_SCREEN(ShopUI);

namespace {

std::string CardName(int id) {
  const std::shared_ptr<ItemConfig> item = DataManager::Instance().GetItemConfig(id);
  return item != nullptr ? item->Name : std::string();
}

}  // namespace

// Draws without replacement: the picked position is erased, so it cannot come up again. With
// candidates 5, 8, 9 and b = 1, the offer is 8 and 5, 9 stay for the next slot. An empty list ends
// the loop early, so the result can be shorter than kSlots or empty.
std::vector<int> ShopUI::DrawOffers(const std::vector<ItemConfig>& items) {
  std::vector<int> candidates = ItemPools::Collect(ItemPools::Pool::EventShop, items);
  if (candidates.size() < static_cast<size_t>(kSlots)) {
    engine::Log::Warning("ShopUI: the item table offers " + std::to_string(candidates.size()) +
                         " cards; the event shop shows them all");
  }
  std::vector<int> offers;
  while (offers.size() < static_cast<size_t>(kSlots) && !candidates.empty()) {
    const int b = BattleFuncion::GetRandom(0, static_cast<int>(candidates.size()) - 1);
    offers.push_back(candidates[static_cast<size_t>(b)]);
    candidates.erase(candidates.begin() + b);
  }
  return offers;
}

void ShopUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // The same ShopUI object serves later openings, so the state of the last one is cleared here. A
  // closing_ left true would make Close return at once, and the run would not go on.
  closing_ = false;
  granted = {};
  iID = {};
  iNum = {};
  iPrice = {};
  ui->AddClick(FindChild(kClose), [this](engine::GameObject* go) { Close(go); });
  const std::shared_ptr<ItemConfigTable> table = DataManager::Instance().GetItemTable();
  const std::vector<int> offers = DrawOffers(table != nullptr ? table->Data : std::vector<ItemConfig>());
  offered = static_cast<int>(offers.size());
  engine::GameObject* templ = FindChild(kItem);
  engine::GameObject* grid = FindChild(kGrid);
  Display(templ, true);
  for (int p = 0; p < offered && templ != nullptr && grid != nullptr; ++p) {
    const size_t s = static_cast<size_t>(p);
    iID[s] = offers[s];
    iNum[s] = 1;
    iPrice[s] = kPrice;
    engine::GameObject* entry = engine::GameObject::Instantiate(*templ, grid->GetTransform());
    if (entry == nullptr) continue;
    entry->GetTransform()->SetLocalScale(engine::Vector3::One());
    // Entry and itemClick both find the slot through this name, so it has to stay the plain index.
    entry->SetName(std::to_string(p));
    const std::shared_ptr<ItemConfig> item = DataManager::Instance().GetItemConfig(iID[s]);
    if (item != nullptr) {
      SetText(Child(entry, "card/Label"), item->Name);
      UITools::SetCardDesc2(Child(entry, "desc"), item.get());
      engine::GameObject* icon = Child(entry, "card/Sprite");
      SetSprite(icon, item->Icon);
      UITools::SetCardBg(Child(entry, "card"), item.get());
      Display(Child(entry, "star"), item->Type == 3);
      if (item->Type == 3) SetSize(icon, item->Subtype < 3 ? 64 : 90, 90);
    }
    Display(Child(entry, "haveLabel"), false);
    const bool video = p == 0;
    Display(Child(entry, "Sprite1"), video);
    Display(Child(entry, "Sprite2"), !video);
    if (video) {
      ui->AddClick(Child(entry, "Sprite1/Button"), [this](engine::GameObject* go) { movieClick(go); });
    } else {
      ui->AddClick(Child(entry, "Sprite2/Button"), [this](engine::GameObject* go) { itemClick(go); });
      SetText(Child(entry, "Sprite2/Button/Label"), std::to_string(iPrice[s]));
    }
  }
  // Hides the template again, which would otherwise stand as an extra card beside its copies.
  Display(templ, false);
  if (grid != nullptr) {
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
  }
  SetText(FindChild(kDiamonds), std::to_string(GameData::Instance().GetDiamond()));
}

// Slot 2 is looked up as "info/Grid/2", which relies on the names given in Awake.
engine::GameObject* ShopUI::Entry(int slot) const {
  return FindChild(std::string(kGrid) + "/" + std::to_string(slot));
}

void ShopUI::MarkHave(int slot) {
  engine::GameObject* entry = Entry(slot);
  for (const char* part : {"Sprite1", "Sprite2", "card", "desc", "star"}) Display(Child(entry, part), false);
  Display(Child(entry, "haveLabel"), true);
}

void ShopUI::movieClick(engine::GameObject*) {
  // granted stays false until ADBack runs, so a video that brings no reward leaves the card on
  // offer.
  if (granted[0] || offered == 0) return;
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return;
  // The card is granted also when the reward comes after the shop closed.
  ads->ShowAd([] { ShopUI::Instance().ADBack(); });
}

void ShopUI::ADBack() {
  // Checked again because two taps can each request a video before the first reward arrives; the
  // second reward ends here.
  if (granted[0] || offered == 0) return;
  granted[0] = true;
  GameData& data = GameData::Instance();
  data.AddItem(iID[0], 1);
  if (!IsBuilt()) {
    // The shop's closing save has passed: this grant is saved now.
    data.Save();
    return;
  }
  MarkHave(0);
  GreenToast(Language::GetLanguage(Language::huode) + ":" + CardName(iID[0]));
}

void ShopUI::itemClick(engine::GameObject* go) {
  // The slot is the name of the entry, the button's grandparent.
  const engine::Transform* parent = go != nullptr ? go->GetTransform()->Parent() : nullptr;
  const engine::Transform* entry = parent != nullptr ? parent->Parent() : nullptr;
  const int slot = entry != nullptr ? NameNumber(entry->GetGameObject()) : -1;
  // Turns away -1 from an unreadable name, slot 0, which is not for sale, and slots that were not
  // filled. It has to come before the slot is used as an array index.
  if (slot < 1 || slot >= offered || granted[static_cast<size_t>(slot)]) return;
  const size_t s = static_cast<size_t>(slot);
  GameData& data = GameData::Instance();
  // Exactly 30 diamonds are enough; with 29 the toast appears and the slot stays open for a later
  // try.
  if (data.GetDiamond() < iPrice[s]) {
    RedToast(Language::GetLanguage(Language::zhanshibuzu));
    return;
  }
  granted[s] = true;
  data.AddItem(iID[s], 1);
  data.UseDiamond(iPrice[s]);
  MarkHave(slot);
  SetText(FindChild(kDiamonds), std::to_string(data.GetDiamond()));
  GreenToast(Language::GetLanguage(Language::huode) + ":" + CardName(iID[s]));
}

void ShopUI::Close(engine::GameObject*) {
  if (closing_) return;  // the run goes on once
  closing_ = true;
  ShrinkAndClose(*this, FindChild(kInfo));
  // itemClick, and ADBack while the shop is built, do not call Save themselves and rely on this
  // one.
  GameData::Instance().Save();
  engine::Log::Info("ShopUI: the event shop closes; the run goes on");
  Battlelogic::Instance().EventBack();
}
