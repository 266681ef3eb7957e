/*
 * Fills the bag from GameData: a grid of unequipped cards shown by pooled clones of a template,
 * and three rows of box and key counts. Awake wires the clicks and does the first fill; a later
 * Show refreshes both parts, while the card-change event and the sort button refill the grid
 * alone. Card entries are named after their card's UID and box rows after their number, and the
 * click handlers find out what was tapped from those names.
 */
#include "screens/main/PackageUI.h"

#include "battle/base/BattleConfig.h"
#include "core/GameEventMgr.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "screens/main/BoxDraw.h"
#include "screens/main/BuyKeyUI.h"
#include "screens/main/OpenBoxUI.h"
#include "screens/main/ShopWidgets.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "ui/UITools.h"
#include "ui/WidgetSteps.h"

using WidgetSteps::Child;

using namespace ShopWidgets;

QUESSEL_SCREEN(PackageUI);

namespace {

// A card without a config counts as type 0, which the grid's type check leaves out.
int ItemType(const CardData& card) { return card.Config != nullptr ? card.Config->Type : 0; }

}  // namespace

// With i = 2, 3 boxes and 1 key the row reads "name:3" and "1" and uses sprite "box22"; with no
// key it uses "box2".
PackageUI::BoxRow PackageUI::BoxRowFor(int i, int boxes, int keys, const std::string& boxName) {
  BoxRow row;
  row.name = boxName + ":" + std::to_string(boxes);
  row.keys = std::to_string(keys);
  row.open = boxes > 0 && keys > 0;
  const std::string number = std::to_string(i);
  row.sprite = "box" + number + (row.open ? number : "");
  return row;
}

// A tap on info/box/2/Button reads the parent's name "2" and gives 2. A missing object, a missing
// parent or a number outside 1 to 3 gives 0, which the callers ignore.
int PackageUI::RowOf(const engine::GameObject* go) {
  if (go == nullptr) return 0;
  const engine::Transform* parent = go->GetTransform()->Parent();
  const int i = parent != nullptr ? NameNumber(parent->GetGameObject()) : -1;
  return i >= 1 && i <= 3 ? i : 0;
}

void PackageUI::Show() {
  if (!IsBuilt()) {
    // No refresh is needed on this path, since Awake fills the grid and the rows itself.
    Open();
    return;
  }
  SetShown(true);
  InitPackageItem();
  updateBoxAndKey();
}

void PackageUI::Hide() { SetShown(false); }

void PackageUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // Destroy takes off this same handler; the two calls must stay matched, as the handler points at
  // this object.
  GameEventMgr::Instance().RegisterEvent(BattleConfig::CardChange_event,
                                         HandlerEvent(this, &PackageUI::CardListChanged));
  // Entries of an earlier build hung under that build's grid and are of no use to this one.
  objpool.clear();
  Display(FindChild(kCardItem), false);
  // The grid follows the order of CardList, so sorting has to come before filling.
  GameData::Instance().SortCard();
  InitPackageItem();
  updateBoxAndKey();
  InitBoxClick();
  engine::GameObject* tipInfo = FindChild(kTipInfo);
  Display(tipInfo, false);
  ui->AddClick(FindChild(kDecompose), [](engine::GameObject*) { UILogicManager::Open(EUILogicType::FenjieUI); });
  engine::Ref<engine::GameObject> shown = tipInfo;
  ui->AddPress(FindChild(kTip), [shown](engine::GameObject*, bool pressed) { Display(shown.Get(), pressed); });
  SetText(FindChild(kTipLabel), Language::GetLanguage(10020));
  SetText(FindChild(kLabel), Language::GetLanguage(10053));
  ui->AddClick(FindChild(kSort), [this](engine::GameObject*) {
    GameData::Instance().SortCard();
    InitPackageItem();
  });
}

void PackageUI::Destroy() {
  GameEventMgr::Instance().UnRegisterEvent(BattleConfig::CardChange_event,
                                           HandlerEvent(this, &PackageUI::CardListChanged));
  UILogicBase::Destroy();
}

void PackageUI::CardListChanged(const std::any&) { InitPackageItem(); }

// Works in two passes: first the pool is grown to be large enough and wholly hidden, then the
// cards take entries from its start. Entries are reused, so everything an earlier card may have
// set has to be set again.
void PackageUI::InitPackageItem() {
  if (!IsBuilt()) return;
  engine::GameObject* templ = FindChild(kCardItem);
  engine::GameObject* grid = FindChild(kCardGrid);
  UIBehaviourBase* ui = uibase.Get();
  if (templ == nullptr || grid == nullptr || ui == nullptr) return;
  const GameData& data = GameData::Instance();
  size_t unequipped = 0;
  // This is an upper limit, as it also counts cards of type 2 and below: with 10 unequipped cards,
  // 2 of them of such types, the pool holds at least 10 entries and 8 are shown.
  for (const std::shared_ptr<CardData>& card : data.CardList) unequipped += !card->bEquip;
  // Entries whose object is gone must not count towards the pool size below.
  std::erase_if(objpool, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
  while (objpool.size() < unequipped) {
    engine::GameObject* entry = engine::GameObject::Instantiate(*templ, grid->GetTransform());
    // A failed clone leaves the pool short; the bound check in the card loop then drops the cards
    // left over.
    if (entry == nullptr) break;
    entry->GetTransform()->SetLocalScale(engine::Vector3::One());
    entry->SetActive(false);
    objpool.emplace_back(entry);
  }
  // Without this, entries past the end of a list that has become shorter would go on showing old
  // cards.
  for (const engine::Ref<engine::GameObject>& entry : objpool) Display(entry.Get(), false);
  size_t next = 0;
  for (const std::shared_ptr<CardData>& card : data.CardList) {
    // A type above 2 also proves that Config is set, which the dereference below relies on.
    if (card->bEquip || ItemType(*card) <= 2 || next >= objpool.size()) continue;
    engine::GameObject* entry = objpool[next++].Get();
    if (entry == nullptr) continue;
    const ItemConfig& item = *card->Config;
    // cardItemClick reads the UID back from this name.
    entry->SetName(std::to_string(card->UID));
    engine::GameObject* icon = Child(entry, "Sprite");
    SetSprite(icon, item.Icon);
    entry->SetActive(true);
    ui->AddClick(entry, [this](engine::GameObject* go) { cardItemClick(go); });
    UITools::SetCardBg(entry, &item);
    engine::GameObject* stars = Child(entry, "Grid");
    if (item.Type == 3) {
      Display(stars, true);
      // Quality 2 shows stars 1 and 2 and hides 3; the layout then runs again over the stars that
      // are left.
      for (int a = 1; a <= 3; ++a) Display(Child(entry, "Grid/" + std::to_string(a)), item.Quality >= a);
      if (stars != nullptr) {
        if (auto* layout = stars->GetComponent<engine::ui::Grid>()) layout->Reposition();
      }
      SetText(Child(entry, "up"), "Lv." + std::to_string(card->Level));
      SetSize(icon, item.Subtype < 3 ? 64 : 90, 90);
    } else {
      // The other types clear the stars and level text that a reused entry may still carry.
      SetSize(icon, 90, 90);
      Display(stars, false);
      SetText(Child(entry, "up"), "");
    }
  }
  if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void PackageUI::updateBoxAndKey() {
  if (!IsBuilt()) return;
  const GameData& data = GameData::Instance();
  for (int i = 1; i <= 3; ++i) {
    const std::string row = std::string(kBoxRows) + "/" + std::to_string(i) + "/";
    const BoxRow shown = BoxRowFor(i, data.GetItemNum(999 + i), data.GetItemNum(1002 + i),
                                   Language::GetLanguage(Language::boxnamenum[static_cast<size_t>(i - 1)]));
    SetText(FindChild(row + "num1"), shown.name);
    SetText(FindChild(row + "num2"), shown.keys);
    Display(FindChild(row + "open"), shown.open);
    SetSprite(FindChild(row + "box"), shown.sprite);
  }
}

// The clicks sit on the box picture and the key button; the "open" widget gets none here.
void PackageUI::InitBoxClick() {
  UIBehaviourBase* ui = uibase.Get();
  if (ui == nullptr) return;
  for (int i = 1; i <= 3; ++i) {
    const std::string row = std::string(kBoxRows) + "/" + std::to_string(i) + "/";
    ui->AddClick(FindChild(row + "box"), [this](engine::GameObject* go) { openBox(go); });
    ui->AddClick(FindChild(row + "Button"), [this](engine::GameObject* go) { buyKey(go); });
  }
}

void PackageUI::openBox(engine::GameObject* go) {
  const int i = RowOf(go);
  if (i == 0) return;
  const GameData& data = GameData::Instance();
  const int box = 999 + i;
  // The picture can be tapped whatever the row holds, so the counts are checked again here, and a
  // tap without both box and key does nothing.
  if (data.GetItemNum(box) >= 1 && data.GetItemNum(box + BoxDraw::kKeyOffset) >= 1) {
    OpenBoxUI::Instance().Open(box, false, false);
  }
}

void PackageUI::buyKey(engine::GameObject* go) {
  const int i = RowOf(go);
  if (i > 0) BuyKeyUI::Instance().Open(1002 + i);
}

void PackageUI::cardItemClick(engine::GameObject* go) {
  const int uid = NameNumber(go);
  if (uid <= 0) return;
  engine::Log::Info("PackageUI: card " + std::to_string(uid) + " opens its detail");
  UILogicManager::OpenFor(EUILogicType::CardInfoUI, uid);
}
