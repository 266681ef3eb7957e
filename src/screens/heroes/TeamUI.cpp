/*
 * Draws the party held in GameData and turns taps into changes of it. Handlers change the player
 * state first, mostly through shared rule functions, and then refresh the widgets that show it.
 * Awake builds the page, and its last step selects a preset tab, which fills the slots. Widgets
 * are found by path, and slots, tabs and list items carry their index or hero id as their name, so
 * a tap handler recovers its number from there. Hero models are requested and arrive later, so a
 * check decides on arrival whether the item still wants them.
 */
#include "screens/heroes/TeamUI.h"

#include <charconv>
#include <memory>
#include <string>

#include "core/GameEventMgr.h"
#include "core/resources/AudioTools.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "screens/heroes/CardInfoUI.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/HeroItemViews.h"
#include "screens/heroes/SelectCardUI.h"
#include "screens/heroes/SelectHeroUI.h"
#include "screens/heroes/TeamHeroDrageDropItem.h"
#include "ui/PanelManager.h"
#include "ui/ScreenEvents.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIDrawOrder.h"
#include "data/save/PartyRules.h"

using namespace PartyRules;

QUESSEL_SCREEN(TeamUI);

using namespace HeroItemViews;

namespace {

constexpr const char* kTapSound = "ui_dianji_soundpkg";
// Entry i must be the path of the object named i: drawing goes from index to path, taps go from
// name to index, and both have to meet on the same slot. The card and tab lists below follow the
// same rule.
constexpr std::array<std::string_view, PartyRules::kSlots> kSlotPaths = {TeamUI::kSlot0, TeamUI::kSlot1, TeamUI::kSlot2,
                                                                     TeamUI::kSlot3, TeamUI::kSlot4, TeamUI::kSlot5};
constexpr std::array<std::string_view, TeamUI::kCardSlotCount> kCardPaths = {TeamUI::kCard0, TeamUI::kCard1,
                                                                             TeamUI::kCard2, TeamUI::kCard3,
                                                                             TeamUI::kCard4};
constexpr std::array<std::string_view, PartyRules::kPresets> kTagPaths = {TeamUI::kTag0, TeamUI::kTag1, TeamUI::kTag2};

std::shared_ptr<HeroConfig> HeroRecord(int id) { return DataManager::Instance().GetHeroData(id); }

}  // namespace

int TeamNameIndex(const engine::GameObject* go) {
  if (go == nullptr) return -1;
  const std::string& name = go->Name();
  int value = -1;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // from_chars stops at the first character it cannot use and still reports success, so "3a" is
  // caught only by comparing end with the end of the name. An empty name or a number too large for
  // int sets error. The minus test also turns away "-0", which would otherwise pass as index 0.
  if (error != std::errc() || end != name.data() + name.size() || name.empty() || name[0] == '-') return -1;
  return value;
}

// ---- rules --------------------------------------------------------------------------------------

// ---- set-up ------------------------------------------------------------------------------------

void TeamUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  GameEventMgr::Instance().RegisterEvent(ScreenEvents::HeroGained, HandlerEvent(this, &TeamUI::HeroGained));
  GameEventMgr::Instance().RegisterEvent(ScreenEvents::PartyGuide, HandlerEvent(this, &TeamUI::PartyGuide));
  // The card template only serves as a source for copies; UpdateEquipCard activates each copy
  // itself.
  SetActive(FindChild(kCardItem), false);
  for (std::string_view path : kSlotPaths) {
    engine::GameObject* slot = FindChild(path);
    if (slot == nullptr) continue;
    // The marker is added only where it is absent, so a slot whose template already carries one
    // does not get a second.
    if (slot->GetComponent<TeamHeroDragContener>() == nullptr) slot->AddComponent<TeamHeroDragContener>();
    ui->AddClick(slot, [this](engine::GameObject* go) { AddHero(go); });
  }
  for (std::string_view path : kCardPaths) {
    ui->AddClick(FindChild(path), [this](engine::GameObject* go) { EquipCardClick(go); });
  }
  ui->AddClick(FindChild(kClose), [this](engine::GameObject* go) { Close(go); });
  ShowClose();
  // The list items have to exist before initTag at the end, because selecting the preset sets the
  // in-party mark on them.
  InitAllHero();
  updateAddHeroTip();
  UpdateEquipCard();
  SetText(FindChild(kTeamSkillLabel), Language::GetLanguage(kPartySkillTextId));
  SetActive(FindChild(kGuide), ShowGuide(GameData::Instance()));
  initTag();
}

void TeamUI::Open() {
  UILogicBase::Open();
  // The main screen may have come or gone since Awake, so the close button is decided again for a
  // page that is already built.
  if (IsBuilt()) ShowClose();
}

void TeamUI::ShowClose() {
  engine::GameObject* close = FindChild(kClose);
  if (close == nullptr) return;
  PanelManager* panels = PanelManager::Instance();
  const bool overMain = panels != nullptr && panels->GetPanelState("MainUI");
  // The button's parent is switched, so everything else below that parent appears and disappears
  // with it. Without a panel manager overMain is false and the button is shown.
  close->GetTransform()->Parent()->GetGameObject()->SetActive(!overMain);
}

void TeamUI::Show() {
  if (!IsBuilt()) {
    Open();
    return;
  }
  SetShown(true);
}

void TeamUI::Hide() {
  if (!IsBuilt()) return;
  SaveCurrentTeam(GameData::Instance());
  SetShown(false);
}

// ---- owned-hero list ---------------------------------------------------------------------------

void TeamUI::InitAllHero() {
  for (const std::shared_ptr<HeroData>& hero : GameData::Instance().HeroDataList) {
    if (hero) CreateListItem(hero);
  }
  SetActive(FindChild(kItem), false);
  // One layout pass after the loop places all the new items together.
  if (engine::GameObject* grid = FindChild(kHeroGrid)) {
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
  }
}

// Naming the clone by hero id is what ties the list together: ShowHeroInfo reads the id back from
// the name, and UpdateAllHeroTip, TeamRemoveHero and UpdateHeroShow look the item up by it.
// Returns null when the template, the grid or the clone is missing.
engine::GameObject* TeamUI::CreateListItem(const std::shared_ptr<HeroData>& hero) {
  engine::GameObject* original = FindChild(kItem);
  engine::GameObject* grid = FindChild(kHeroGrid);
  if (original == nullptr || grid == nullptr) return nullptr;
  engine::GameObject* item = Clone(*original, grid, std::to_string(hero->ID));
  if (item == nullptr) return nullptr;
  SetText(LiveChild(item, "name"), HeroItemName(*hero));
  uibase->AddClick(item, [this](engine::GameObject* go) { ShowHeroInfo(go); });
  SetActive(LiveChild(item, "chuzhan"), GameData::Instance().BInTeam(hero->ID));
  SetActive(LiveChild(item, "leader"), false);
  SetActive(LiveChild(item, "effect"), false);
  RequestListModel(item, hero->ID);
  return item;
}

// Both subscriptions made in Awake end before the base teardown, so a later event does not call
// into a page that is gone.
void TeamUI::Destroy() {
  GameEventMgr::Instance().UnRegisterEvent(ScreenEvents::HeroGained, HandlerEvent(this, &TeamUI::HeroGained));
  GameEventMgr::Instance().UnRegisterEvent(ScreenEvents::PartyGuide, HandlerEvent(this, &TeamUI::PartyGuide));
  UILogicBase::Destroy();
}

void TeamUI::HeroGained(const std::any& id) {
  // The pointer form of any_cast gives null for another type, so a payload that is not an int is
  // ignored instead of throwing.
  if (const int* hero = std::any_cast<int>(&id)) AddHero(*hero);
}

void TeamUI::AddHero(int id) {
  if (!IsBuilt()) return;
  engine::GameObject* grid = FindChild(kHeroGrid);
  std::shared_ptr<HeroData> hero = GameData::Instance().GetHeroData(id);
  // An item already named with this id ends the call, so a repeated event does not list a hero
  // twice. An id without HeroData adds nothing either.
  if (grid == nullptr || !hero || LiveChild(grid, std::to_string(id)) != nullptr) return;
  CreateListItem(hero);
  if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
  updateAddHeroTip();
}

// ---- party slots -------------------------------------------------------------------------------

engine::GameObject* TeamUI::SlotItem(int slot) {
  // The index is used directly, so slot must be 0 to 5: InitTeamHeroItem loops over that range,
  // and TeamSelectHeroBack passes addindex, which the slot tap has range-checked.
  engine::GameObject* slotObject = FindChild(kSlotPaths[static_cast<size_t>(slot)]);
  if (slotObject == nullptr) return nullptr;
  engine::GameObject* item = LiveChild(slotObject, "hero");
  if (item == nullptr) {
    engine::GameObject* original = FindChild(kItem);
    if (original == nullptr) return nullptr;
    item = Clone(*original, slotObject, "hero");
    if (item == nullptr) return nullptr;
    // Drag and tap handling are attached once, when the item is made. A slot that is emptied and
    // filled again reuses its hidden item, so repeated calls do not stack handlers.
    item->AddComponent<TeamHeroDrageDropItem>();
    uibase->AddClick(item, [this](engine::GameObject* go) { teamHeroClick(go); });
    SetActive(LiveChild(item, "chuzhan"), false);
  }
  item->SetActive(true);
  SetActive(LiveChild(item, "effect"), false);
  return item;
}

// Writes the name label. An owned hero gives the composed item name, an id without HeroData falls
// back to the plain name of its config record, and an id known to neither leaves the label blank.
void TeamUI::InitHeroItem(engine::GameObject* item, int heroid) {
  std::shared_ptr<HeroData> hero = GameData::Instance().GetHeroData(heroid);
  std::string name;
  if (hero) {
    name = HeroItemName(*hero);
  } else if (std::shared_ptr<HeroConfig> record = HeroRecord(heroid)) {
    name = record->Name;
  }
  SetText(LiveChild(item, "name"), name);
}

void TeamUI::RequestSlotModel(engine::GameObject* item, int heroid) {
  auto* drag = item != nullptr ? item->GetComponent<TeamHeroDrageDropItem>() : nullptr;
  if (drag == nullptr || !uibase) return;
  // Counting up makes any request still pending stale. With the count at 4 this call takes 5, and
  // the check below lets a model in only while the item still holds 5, so quick changes of preset
  // end with the hero asked for last.
  const int request = ++drag->modelRequest;
  DestroyModels(item);
  // A model asked for before the slot was built again is not this slot's any more.
  const auto* itemPanel = item->GetComponent<engine::ui::Panel>();
  // The depth is relative to the item: a panel at depth 30 puts the model at 31, and an item
  // without a panel counts as 0 and gives 1.
  const int depth = (itemPanel != nullptr ? itemPanel->depth : 0) + kSlotModelAboveItem;
  RequestHeroModel(*uibase, item, heroid, {true, depth, true}, [request](engine::GameObject* at) {
    auto* owner = at->GetComponent<TeamHeroDrageDropItem>();
    return owner != nullptr && owner->modelRequest == request;
  });
}

void TeamUI::RequestListModel(engine::GameObject* item, int heroid) {
  if (!uibase) return;
  // The picture keeps a panel of its own just above the screen's, so the item's tiles do not
  // cover it.
  RequestHeroModel(*uibase, item, heroid, {true, UIDrawOrder::ModelDepth(item), false},
                   [](engine::GameObject* at) { return LiveAt(at, "model/hero") == nullptr; });
}

// Brings all six slots in line with TeamIdList. An id above 0 gets an active item with name,
// leader mark and a fresh model request; for any other value an existing item is hidden, not
// destroyed, so SlotItem can use it again.
void TeamUI::InitTeamHeroItem() {
  if (!IsBuilt()) return;
  const GameData& data = GameData::Instance();
  for (int i = 0; i < kSlots; ++i) {
    const int id = data.TeamIdList[static_cast<size_t>(i)];
    if (id > 0) {
      engine::GameObject* item = SlotItem(i);
      if (item == nullptr) continue;
      InitHeroItem(item, id);
      SetActive(LiveChild(item, "leader"), id == data.TeamLeaderID);
      RequestSlotModel(item, id);
    } else if (engine::GameObject* item = LiveChild(FindChild(kSlotPaths[static_cast<size_t>(i)]), "hero")) {
      item->SetActive(false);
      // An emptied slot counts up as well, so a model still on its way for the hero that left is
      // refused instead of being put on the hidden item.
      if (auto* drag = item->GetComponent<TeamHeroDrageDropItem>()) ++drag->modelRequest;
      DestroyModels(item);
    }
  }
  SetActive(FindChild(kItem), false);
  updateTeamskill();
}

void TeamUI::updateTeamskill() {
  if (!IsBuilt()) return;
  SetText(FindChild(kTeamSkillDesc), TeamSkillText(GameData::Instance().TeamLeaderID));
}

// Sets the mark both on and off for each owned hero, because a preset switch can replace the whole
// party at once. The item's name is the first step of the path, as in "12/chuzhan".
void TeamUI::UpdateAllHeroTip() {
  if (!IsBuilt()) return;
  engine::GameObject* grid = FindChild(kHeroGrid);
  const GameData& data = GameData::Instance();
  for (const std::shared_ptr<HeroData>& hero : data.HeroDataList) {
    if (!hero) continue;
    SetActive(LiveAt(grid, std::to_string(hero->ID) + "/chuzhan"), data.BInTeam(hero->ID));
  }
}

void TeamUI::updateAddHeroTip() {
  if (!IsBuilt()) return;
  SetActive(FindChild(kTeamAdd), ShowAddMarker(GameData::Instance()));
}

void TeamUI::AddHero(engine::GameObject* slot) {
  const int index = TeamNameIndex(slot);
  if (index < 0 || index >= kSlots) return;
  // A filled slot is covered by its hero, whose tap opens the detail; its bare edge adds nothing.
  if (GameData::Instance().TeamIdList[static_cast<size_t>(index)] > 0) return;
  // Stored before the picker opens, because the pick comes back through TeamSelectHeroBack with a
  // hero id alone and the slot has to be known by then.
  addindex = index;
  SelectHeroUI::Instance().Open();
  AudioTools::PlaySound(kTapSound);
  SetActive(FindChild(kGuide), false);
}

void TeamUI::TeamSelectHeroBack(int id) {
  GameData& data = GameData::Instance();
  // The data changes first, even while the screen is not built; a refused pick leaves the widgets
  // as they are.
  if (!PutHero(data, addindex, id)) return;
  if (!IsBuilt()) return;
  engine::GameObject* item = SlotItem(addindex);
  if (item == nullptr) return;
  RequestSlotModel(item, id);
  InitHeroItem(item, id);
  SetActive(LiveAt(FindChild(kHeroGrid), std::to_string(id) + "/chuzhan"), true);
  updateAddHeroTip();
  // Read after PutHero, so a pick that is now the leader gets the mark and a new skill text. For
  // any other hero the text still fits and is left alone.
  const bool leader = id == data.TeamLeaderID;
  SetActive(LiveChild(item, "leader"), leader);
  if (leader) updateTeamskill();
}

void TeamUI::teamHeroClick(engine::GameObject* item) {
  // The slot is read from the parent at tap time, because a drag moves items between slots. An
  // item made under slot 2 and dropped on slot 4 opens the hero in TeamIdList[4].
  engine::Transform* parent = item != nullptr ? item->GetTransform()->Parent() : nullptr;
  const int slot = parent != nullptr ? TeamNameIndex(parent->GetGameObject()) : -1;
  if (slot < 0 || slot >= kSlots) return;
  const int id = GameData::Instance().TeamIdList[static_cast<size_t>(slot)];
  if (id > 0) OpenHeroDetail(id);
}

void TeamUI::ShowHeroInfo(engine::GameObject* item) {
  // A list item carries the hero id as its own name, whereas a slot item is named "hero" and finds
  // its id through its slot.
  const int id = TeamNameIndex(item);
  if (id > 0) OpenHeroDetail(id);
}

void TeamUI::OpenHeroDetail(int id) { HeroInfoUI::Instance().Open(id); }

// ---- party cards -------------------------------------------------------------------------------

void TeamUI::EquipCardClick(engine::GameObject* slot) {
  const int index = TeamNameIndex(slot);
  if (index < 0 || index >= kCardSlotCount) return;
  const int uid = GameData::Instance().TeamEquipCardUIDs[static_cast<size_t>(index)];
  // A uid below 1 means an empty card slot, which opens the picker for this index; otherwise the
  // card's detail opens.
  if (uid < 1) {
    SelectCardUI::Instance().Open(nullptr, index);
  } else {
    engine::Log::Info("TeamUI: card detail " + std::to_string(uid));
    CardInfoUI::Instance().Open(uid, nullptr);
  }
  AudioTools::PlaySound(kTapSound);
}

void TeamUI::UpdateEquipCard() {
  if (!IsBuilt()) return;
  GameData& data = GameData::Instance();
  engine::GameObject* original = FindChild(kCardItem);
  for (int p = 0; p < kCardSlotCount; ++p) {
    engine::GameObject* slot = FindChild(kCardPaths[static_cast<size_t>(p)]);
    if (slot == nullptr) continue;
    engine::GameObject* view = LiveChild(slot, "card");
    // Held by reference, so clearing a uid that is no longer owned changes the player state
    // itself. The next tap on that slot then opens the card picker and not the detail of a card
    // that is gone.
    int& uid = data.TeamEquipCardUIDs[static_cast<size_t>(p)];
    std::shared_ptr<CardData> card = uid > 0 ? data.GetItemData(uid) : nullptr;
    if (uid > 0 && !card) {
      engine::Log::Warning("TeamUI: party card " + std::to_string(uid) + " is not owned; its slot is cleared");
      uid = 0;
    }
    if (!card) {
      SetActive(view, false);  // also the picture of a card that is gone
      continue;
    }
    // The view is made on first use and then kept, hidden while the slot is empty, so a slot holds
    // one copy however often this runs.
    if (view == nullptr && original != nullptr) view = Clone(*original, slot, "card", {0, 3, 0});
    if (view == nullptr) continue;
    view->SetActive(true);
    if (engine::GameObject* icon = LiveChild(view, "Sprite")) {
      if (auto* sprite = icon->GetComponent<engine::ui::Sprite>()) {
        sprite->spriteName = card->Config ? card->Config->Icon : "";
        sprite->width = 65;
        sprite->height = 65;
      }
    }
    SetText(LiveChild(view, "up"), "Lv." + std::to_string(card->Level));
  }
}

// ---- refresh calls from other screens ------------------------------------------------------------

void TeamUI::UpdateTeam() {
  if (!IsBuilt()) return;
  // This redraws the slots, the leader marks and the skill text but not the in-party marks of the
  // owned-hero list; a caller that removed a hero clears that mark through TeamRemoveHero.
  InitTeamHeroItem();
  updateAddHeroTip();
}

// Takes the mark off the list item and nothing more: the party data and the slot stay as they are.
void TeamUI::TeamRemoveHero(int id) {
  if (!IsBuilt()) return;
  SetActive(LiveAt(FindChild(kHeroGrid), std::to_string(id) + "/chuzhan"), false);
}

void TeamUI::RefreshShow(engine::GameObject* item, const HeroData& hero) {
  if (item == nullptr) return;
  // A model that has not arrived yet is skipped, while the name is renewed either way.
  if (engine::GameObject* model = LiveAt(item, "model/hero")) hero.InitHeroShow(model);
  SetText(LiveChild(item, "name"), HeroItemName(hero));
}

void TeamUI::UpdateHeroShow(int id) {
  if (!IsBuilt()) return;
  const GameData& data = GameData::Instance();
  std::shared_ptr<HeroData> hero = data.GetHeroData(id);
  if (!hero) return;
  // A party member is shown twice, in the list and in its slot, so both copies are refreshed.
  RefreshShow(LiveChild(FindChild(kHeroGrid), std::to_string(id)), *hero);
  for (int q = 0; q < kSlots; ++q) {
    if (data.TeamIdList[static_cast<size_t>(q)] != id) continue;
    RefreshShow(LiveChild(FindChild(kSlotPaths[static_cast<size_t>(q)]), "hero"), *hero);
    // A hero is taken to stand in one slot at most, so the first match ends the search.
    break;
  }
}

void TeamUI::showTeamGuild() {
  if (IsBuilt()) SetActive(FindChild(kGuide), true);
}

// Swaps the data and redraws nothing, since the drag moves the two items itself.
void TeamUI::Changpos(int start, int end) { SwapSlots(GameData::Instance(), start, end); }

// ---- presets -----------------------------------------------------------------------------------

void TeamUI::initTag() {
  for (std::string_view path : kTagPaths) {
    uibase->AddClick(FindChild(path), [this](engine::GameObject* go) { TagClick(go); });
  }
  GameData& data = GameData::Instance();
  // Has to run before TeamTagIndex is overwritten below, since it works on the same GameData.
  const int remembered = PresetToOpen(data);
  // Nothing is copied into a preset first: every set-up shows the stored current preset.
  data.TeamTagIndex = -1;
  // The first selection takes the same path as a tap. Without a tab object TeamNameIndex gives -1,
  // the switch is refused and the index stays below 0, which the next test picks up.
  TagClick(FindChild(kTagPaths[static_cast<size_t>(remembered)]));
  if (data.TeamTagIndex < 0) {  // no such tab in the template: the preset is loaded all the same
    SwitchPreset(data, remembered);
    InitTeamHeroItem();
    UpdateAllHeroTip();
    updateAddHeroTip();
  }
}

void TeamUI::TagClick(engine::GameObject* tab) {
  const int n = TeamNameIndex(tab);
  // On failure nothing is redrawn. On success the party data is already that of the new preset, so
  // the refreshes below read the new heroes.
  if (!SwitchPreset(GameData::Instance(), n)) return;
  ShowTabs(n);
  InitTeamHeroItem();
  UpdateAllHeroTip();
  updateAddHeroTip();
}

void TeamUI::ShowTabs(int selected) {
  for (int k = 0; k < kPresets; ++k) {
    engine::GameObject* tab = FindChild(kTagPaths[static_cast<size_t>(k)]);
    if (tab == nullptr) continue;
    const bool chosen = k == selected;
    // The tabs stand 90 units apart, at y 0, -90 and -180. The position is written whole and not
    // shifted from the old one, so repeated calls do not make a tab drift.
    const float y = -90.0f * static_cast<float>(k);
    tab->GetTransform()->SetLocalPosition({chosen ? 0.0f : -12.0f, y, 0});
    // Tabs that are not chosen are dimmed, the label to about 0.90 and the sprite to about 0.86;
    // the chosen one has full brightness.
    const float labelGrey = chosen ? 1.0f : 230.0f / 255.0f;
    const float spriteGrey = chosen ? 1.0f : 220.0f / 255.0f;
    if (auto* label = LiveChild(tab, "Label") ? LiveChild(tab, "Label")->GetComponent<engine::ui::Label>() : nullptr) {
      label->fontSize = chosen ? 25 : 23;
      label->color = {labelGrey, labelGrey, labelGrey, 1};
    }
    if (auto* sprite = tab->GetComponent<engine::ui::Sprite>()) sprite->color = {spriteGrey, spriteGrey, spriteGrey, 1};
  }
}
