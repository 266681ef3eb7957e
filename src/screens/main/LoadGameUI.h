#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "screens/main/SaveSlotRules.h"
#include "ui/UIScreen.h"
#include "ui/WidgetPath.h"

// The save slots (EUILogicType 25): the four legacy slot files "teamdata1" to "teamdata4" of the
// data root. A slot whose file exists and reads can be loaded (the main screen and a battle on
// the current map open); an empty one offers to create a party (the party screen opens); delete
// mode deletes slot files after a confirmation. A slot file that cannot be read shows as empty.
class LoadGameUI : public UIScreen<LoadGameUI, EUILogicType::LoadGameUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kMode = "B/info/Sprite1";
  static constexpr std::string_view kModeButton = "B/info/Sprite1/Button";
  static constexpr std::string_view kModeLabel = "B/info/Sprite1/Button/Label";
  static constexpr std::string_view kRowTemplate = "info/item";
  static constexpr std::string_view kGrid = "info/Grid";
  // Below each row.
  static constexpr std::string_view kRowLabel = "Label";
  static constexpr std::string_view kRowParty = "Grid";
  static constexpr std::string_view kRowLoad = "Sprite1";
  static constexpr std::string_view kRowLoadButton = "Sprite1/Button";
  static constexpr std::string_view kRowLoadLabel = "Sprite1/Button/Label";
  static constexpr std::string_view kRowDelete = "Sprite2";
  static constexpr std::string_view kRowDeleteButton = "Sprite2/Button";
  static constexpr std::array kWidgets = {kClose,
                                          kMode,
                                          kModeButton,
                                          kModeLabel,
                                          kRowTemplate,
                                          kGrid,
                                          WidgetPath::Below<kRowTemplate, kRowLabel>,
                                          WidgetPath::Below<kRowTemplate, kRowParty>,
                                          WidgetPath::Below<kRowTemplate, kRowLoad>,
                                          WidgetPath::Below<kRowTemplate, kRowLoadButton>,
                                          WidgetPath::Below<kRowTemplate, kRowLoadLabel>,
                                          WidgetPath::Below<kRowTemplate, kRowDelete>,
                                          WidgetPath::Below<kRowTemplate, kRowDeleteButton>};

  static constexpr int kSlots = 4;
  static constexpr float kLoadFadeSeconds = 2.0f;
  static constexpr float kLoadSwitchSeconds = 0.5f;
  static constexpr const char* kDeleteText = "删除";
  static constexpr const char* kCancelDeleteText = "取消删除";

  bool deleteState = false;
  int SelectTeamIndex = 0;

  // ---- the screen ----
  void Awake(UIBehaviourBase* ui) override;
  void SetTeamInfo(engine::GameObject* row, int slot, int mapID);
  void SetLoadNull(engine::GameObject* row, int slot);
  // Load (a readable slot file) or create (any other slot); the slot is the button's tag.
  void CundangClick(engine::GameObject* button);
  // Switches delete mode.
  void shanchuClick(engine::GameObject* button);
  // Asks to delete the slot of the button's tag.
  void shanchuComfim(engine::GameObject* button);
  void Close(engine::GameObject* button);

 private:
  engine::GameObject* Row(int slot) const;
  bool AnySlotFile() const;
  void ShowModeButtons(bool deleting);
  int SlotOf(engine::GameObject* button) const;
  bool switching_ = false;
};
