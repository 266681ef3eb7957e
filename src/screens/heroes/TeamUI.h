#pragma once

#include <any>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "data/save/PartyRules.h"
#include "ui/UIScreen.h"

class GameData;
class HeroData;

// The party screen (EUILogicType 16), the main screen's second tab: six party slots filled with
// owned heroes, the leader and its party skill, five party-card slots, three stored presets, the
// owned-hero list, and the drag of heroes between slots (TeamHeroDrageDropItem). It edits the
// party in the player state only; nothing here writes the save file.
class TeamUI : public UIScreen<TeamUI, EUILogicType::TeamUI> {
 public:
  // Opens the page; a shown or hidden one shows its close button again when the main screen is
  // not there.
  void Open() override;

  // Widget paths below the screen root.
  static constexpr std::string_view kTeamGrid = "info/teamGrid";  // slots "0" to "5" below it
  static constexpr std::string_view kSlot0 = "info/teamGrid/0";
  static constexpr std::string_view kSlot1 = "info/teamGrid/1";
  static constexpr std::string_view kSlot2 = "info/teamGrid/2";
  static constexpr std::string_view kSlot3 = "info/teamGrid/3";
  static constexpr std::string_view kSlot4 = "info/teamGrid/4";
  static constexpr std::string_view kSlot5 = "info/teamGrid/5";
  static constexpr std::string_view kItem = "info/item";  // hero item template
  static constexpr std::string_view kItemName = "info/item/name";
  static constexpr std::string_view kItemModel = "info/item/model";
  static constexpr std::string_view kItemLeader = "info/item/leader";
  static constexpr std::string_view kItemInTeam = "info/item/chuzhan";
  static constexpr std::string_view kItemEffect = "info/item/effect";  // the drop highlight
  static constexpr std::string_view kHeroGrid = "info2/ScrollView/Grid";
  static constexpr std::string_view kCardSlots = "info/card";  // slots "0" to "4" below it
  static constexpr std::string_view kCard0 = "info/card/0";
  static constexpr std::string_view kCard1 = "info/card/1";
  static constexpr std::string_view kCard2 = "info/card/2";
  static constexpr std::string_view kCard3 = "info/card/3";
  static constexpr std::string_view kCard4 = "info/card/4";
  static constexpr std::string_view kCardItem = "info/carditem";
  static constexpr std::string_view kCardItemSprite = "info/carditem/Sprite";
  static constexpr std::string_view kCardItemUp = "info/carditem/up";
  static constexpr std::string_view kTeamSkillLabel = "info/teamskill/Label";
  static constexpr std::string_view kTeamSkillDesc = "info/teamskill/desc";
  static constexpr std::string_view kTeamAdd = "info/teamAdd";
  static constexpr std::string_view kGuide = "info/guild";
  static constexpr std::string_view kTag0 = "info/tag/Grid/0";
  static constexpr std::string_view kTag1 = "info/tag/Grid/1";
  static constexpr std::string_view kTag2 = "info/tag/Grid/2";
  static constexpr std::string_view kTag0Label = "info/tag/Grid/0/Label";
  static constexpr std::string_view kTag1Label = "info/tag/Grid/1/Label";
  static constexpr std::string_view kTag2Label = "info/tag/Grid/2/Label";
  // Shown only while the main screen is not there (the party opened from the save slots), so
  // the player can go back to the title menu.
  static constexpr std::string_view kClose = "close/Button";
  static constexpr std::array kWidgets = {
      kSlot0,        kSlot1,         kSlot2,       kSlot3,         kSlot4,     kSlot5,     kItem,
      kItemName,     kItemModel,     kItemLeader,  kItemInTeam,    kItemEffect, kHeroGrid, kCard0,
      kCard1,        kCard2,         kCard3,       kCard4,         kCardItem,  kCardItemSprite,
      kCardItemUp,   kTeamSkillLabel, kTeamSkillDesc, kTeamAdd,    kGuide,     kTag0,      kTag1,
      kTag2,         kTag0Label,     kTag1Label,   kTag2Label, kClose};

  static constexpr int kCardSlotCount = 5;
  // A party slot's hero model is drawn just above its item (its own panel one deeper than the
  // item's): panels order across screens, so a fixed high depth would draw it over the detail
  // screen and the pickers opened above the party.
  static constexpr int kSlotModelAboveItem = 1;

  // ---- the screen ----
  // Also subscribes to the screens' HeroGained and PartyGuide events; Destroy unsubscribes.
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;
  // Builds the screen on the first call, then only shows it again.
  void Show() override;
  // Copies the party into the current preset, then hides the screen; nothing while not built.
  void Hide() override;
  // Tap on an empty party slot: remembers it and opens the hero picker.
  void AddHero(engine::GameObject* slot);
  // A newly obtained hero joins the owned-hero list (when the screen is built).
  void AddHero(int id);
  // The hero picker's pick for the slot tapped last; a slot filled meanwhile ignores it.
  void TeamSelectHeroBack(int id);
  void teamHeroClick(engine::GameObject* item);
  void ShowHeroInfo(engine::GameObject* item);
  void EquipCardClick(engine::GameObject* slot);
  void UpdateEquipCard();
  void UpdateTeam();
  void TeamRemoveHero(int id);
  void UpdateHeroShow(int id);
  void showTeamGuild();
  // ScreenEvents::HeroGained (AddHero with the hero id) and PartyGuide (showTeamGuild).
  void HeroGained(const std::any& id);
  void PartyGuide(const std::any&) { showTeamGuild(); }
  // The drag's data change: swaps TeamIdList[start] and TeamIdList[end].
  void Changpos(int start, int end);
  void TagClick(engine::GameObject* tab);
  void Close(engine::GameObject*) { CloseUI(); }
  // The close button is shown only when the main screen is not behind the page.
  void ShowClose();

  // The slot tapped last (0 to 5).
  int addindex = 0;

  // Opens the hero detail screen of a hero id.
  static void OpenHeroDetail(int id);

 private:
  void InitAllHero();
  engine::GameObject* CreateListItem(const std::shared_ptr<HeroData>& hero);
  void InitTeamHeroItem();
  void InitHeroItem(engine::GameObject* item, int heroid);
  void UpdateAllHeroTip();
  void updateTeamskill();
  void updateAddHeroTip();
  void initTag();
  void ShowTabs(int selected);
  // The slot's "hero" item (made from the template when it has none), active.
  engine::GameObject* SlotItem(int slot);
  // Destroys the item's model and requests the hero's model for it.
  void RequestSlotModel(engine::GameObject* item, int heroid);
  void RequestListModel(engine::GameObject* item, int heroid);
  void RefreshShow(engine::GameObject* item, const HeroData& hero);
};

// The hero id named by an object's name (a list item, a slot, a tab): decimal digits only, else -1.
int TeamNameIndex(const engine::GameObject* go);
