#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The pause screen (EUILogicType 44), opened by the battle screen's pause button: the battle
// stands still (time scale 0; the screen's own fades run on unscaled time), the perks chosen in
// the run are listed with their descriptions, and the player resumes at the chosen speed or ends
// the battle (after a confirmation) with the result of the run so far.
class BattlePauseUI : public UIScreen<BattlePauseUI, EUILogicType::BattlePauseUI> {
 public:
  static constexpr std::string_view kResume = "info/jixu";
  static constexpr std::string_view kEnd = "info/jieshu";
  static constexpr std::string_view kRowTemplate = "info/item";
  static constexpr std::string_view kRowName = "info/item/name";
  static constexpr std::string_view kRowLevel = "info/item/lv";
  static constexpr std::string_view kRows = "info/ScrollView/Grid";
  static constexpr std::string_view kDesc = "info/desc";
  static constexpr std::array kWidgets = {kResume, kEnd, kRowTemplate, kRowName, kRowLevel, kRows, kDesc};

  void Awake(UIBehaviourBase* ui) override;
  // One row per chosen perk, in the order they were chosen.
  void initSelectSkill();
  // The tapped row's perk description.
  void skillclick(engine::GameObject* row);
  // Asks to end the battle; on confirmation the result screen opens and the rounds stop.
  void End(engine::GameObject* button);
  // Resume: the chosen speed again, and the screen closes.
  void Close(engine::GameObject* button);
  // Ends the battle now (what the confirmation does).
  void EndConfirmed();
};
