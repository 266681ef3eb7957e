/*
 * Lists the save slots from 1 to kSlots, where a tap loads a readable slot or opens the party
 * screen for any other. Each row is named after its slot so that Row can find it by path, and its
 * two buttons carry the slot as their id so that SlotOf can read it back. deleteState switches the
 * rows that have a file between their load and delete buttons. A confirmed deletion removes the
 * file and redraws its row as empty.
 */
#include "screens/main/LoadGameUI.h"

#include <exception>

#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/MapData.h"
#include "data/save/TeamData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Grid.h"
#include "screens/main/LoginUI.h"
#include "screens/main/MainUI.h"
#include "screens/main/MenuWidgets.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"

using namespace SaveSlotRules;

QUESSEL_SCREEN(LoadGameUI);

using MenuWidgets::Child;
using MenuWidgets::SetActive;
using MenuWidgets::SetText;

void LoadGameUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  // Both flags may still be set from the previous opening; a leftover switching_ would block every
  // load.
  deleteState = false;
  switching_ = false;
  ui->AddClick(FindChild(kClose), [this](engine::GameObject* go) { Close(go); });
  engine::GameObject* rowTemplate = FindChild(kRowTemplate);
  engine::GameObject* gridObject = FindChild(kGrid);
  if (rowTemplate != nullptr && gridObject != nullptr) {
    rowTemplate->SetActive(true);
    for (int slot = 1; slot <= kSlots; ++slot) {
      engine::GameObject* row = engine::GameObject::Instantiate(*rowTemplate, gridObject->GetTransform());
      if (row == nullptr) continue;
      row->GetTransform()->SetLocalScale({1, 1, 1});
      // Row depends on this name: slot 2 is looked up as kGrid followed by "/2".
      row->SetName(std::to_string(slot));
      // The row follows whether the slot can be read, not whether a file exists, so an unreadable
      // file is drawn as empty.
      if (const std::optional<int> map = ReadSlot(slot)) {
        SetTeamInfo(row, slot, *map);
      } else {
        SetLoadNull(row, slot);
      }
      engine::GameObject* load = Child(row, kRowLoadButton);
      engine::GameObject* remove = Child(row, kRowDeleteButton);
      ui->AddClick(load, [this](engine::GameObject* go) { CundangClick(go); });
      ui->AddClick(remove, [this](engine::GameObject* go) { shanchuComfim(go); });
      ui->SetButtonID(load, slot);
      ui->SetButtonID(remove, slot);
    }
    rowTemplate->SetActive(false);
    if (auto* grid = gridObject->GetComponent<engine::ui::Grid>()) grid->Reposition();
  }
  SetText(FindChild(kModeLabel), kDeleteText);
  // This asks for files, not readable saves, so a slot that cannot be read can still be deleted.
  if (AnySlotFile()) {
    ui->AddClick(FindChild(kModeButton), [this](engine::GameObject* go) { shanchuClick(go); });
  } else {
    SetActive(FindChild(kMode), false);
  }
}

void LoadGameUI::SetTeamInfo(engine::GameObject* row, int slot, int mapID) {
  SetText(Child(row, kRowLabel), FilledLabel(slot, mapID));
  SetActive(Child(row, kRowLoad), true);
  SetActive(Child(row, kRowDelete), false);
}

// Serves both the first build and the redraw after a deletion. It shows the load button and hides
// the delete button, so a deleted row leaves delete mode even while deleteState is still true.
void LoadGameUI::SetLoadNull(engine::GameObject* row, int slot) {
  SetText(Child(row, kRowLabel), EmptyLabel(slot));
  SetActive(Child(row, kRowParty), false);
  engine::GameObject* load = Child(row, kRowLoad);
  if (load != nullptr) load->GetTransform()->SetLocalPosition({0, -47, 0});
  SetText(Child(row, kRowLoadLabel), Language::chuangjian);
  SetActive(load, true);
  SetActive(Child(row, kRowDelete), false);
}

engine::GameObject* LoadGameUI::Row(int slot) const { return FindChild(std::string(kGrid) + "/" + std::to_string(slot)); }

bool LoadGameUI::AnySlotFile() const {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (SlotFileExists(slot)) return true;
  }
  return false;
}

void LoadGameUI::ShowModeButtons(bool deleting) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Rows without a file have nothing to delete and keep their load button in both modes.
    if (!SlotFileExists(slot)) continue;
    engine::GameObject* row = Row(slot);
    SetActive(Child(row, kRowLoad), !deleting);
    SetActive(Child(row, kRowDelete), deleting);
  }
}

void LoadGameUI::shanchuClick(engine::GameObject*) {
  if (!IsBuilt()) return;
  // Leaves delete mode, also when the last file was deleted while the mode was on. In that case
  // only the flag and the label change, since no row has a file to switch back.
  if (!AnySlotFile() || deleteState) {
    deleteState = false;
    SetText(FindChild(kModeLabel), kDeleteText);
    if (AnySlotFile()) ShowModeButtons(false);
    return;
  }
  deleteState = true;
  SetText(FindChild(kModeLabel), kCancelDeleteText);
  ShowModeButtons(true);
}

int LoadGameUI::SlotOf(engine::GameObject* button) const {
  UIBehaviourBase* ui = uibase.Get();
  const int slot = ui != nullptr && button != nullptr ? ui->GetButtonID(button) : 0;
  // Slots start at 1, which leaves 0 free to mean no slot; an id outside 1 to kSlots gives 0 as
  // well.
  return slot >= 1 && slot <= kSlots ? slot : 0;
}

void LoadGameUI::shanchuComfim(engine::GameObject* button) {
  const int slot = SlotOf(button);
  if (slot == 0) return;
  // Only the slot number is captured. The answer may come after the screen has closed, so the row
  // is looked up again then and is redrawn only if the screen is built, while the file is deleted
  // either way.
  MessageBoxUI::Instance().OpenMassageConfim(Language::quedingshangchuncundangma, [slot](bool confirmed) {
    if (!confirmed) return;
    if (SlotFileExists(slot)) FileUtils::DeleteFile(SlotPath(slot));
    LoadGameUI& screen = LoadGameUI::Instance();
    if (screen.IsBuilt()) screen.SetLoadNull(screen.Row(slot), slot);
  });
}

void LoadGameUI::CundangClick(engine::GameObject* button) {
  const int slot = SlotOf(button);
  UIBehaviourBase* ui = uibase.Get();
  if (slot == 0 || ui == nullptr || switching_) return;
  // Set before the branch, so it names the tapped slot both for the party screen and for a load.
  SelectTeamIndex = slot;
  if (!ReadSlot(slot)) {
    // An empty slot, or one whose file cannot be read: the party screen, and nothing is written.
    if (UILogicBase* team = UILogicManager::GetUILogic(EUILogicType::TeamUI)) team->Open();
    return;
  }
  // Blocks a second load during the delay. It is set only on this path, so a tap that opened the
  // party screen does not lock the list.
  switching_ = true;
  ChangeDayEffectUI::Instance().Open(kLoadFadeSeconds);
  // The switch closes this screen itself, so it goes on if the screen is closed meanwhile. The
  // battle runs on the map the controller holds now; nothing is saved first.
  ui->BehaviourInvoke(
      [] {
        // The main and battle screens are opened before this screen and the title menu are closed.
        MainUI::Instance().Open();
        if (UILogicBase* battle = UILogicManager::GetUILogic(EUILogicType::BattleUI)) battle->Open();
        LoadGameUI::Instance().CloseUI();
        LoginUI::Instance().CloseUI();
      },
      kLoadSwitchSeconds, UIBehaviourBase::InvokeLife::Game);
}

void LoadGameUI::Close(engine::GameObject*) { CloseUI(); }
