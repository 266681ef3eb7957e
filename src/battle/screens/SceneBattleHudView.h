#pragma once

#include <string>
#include <string_view>

#include "battle/BattleHudView.h"
#include "engine/core/Object.h"

class UIBehaviourBase;
namespace engine {
class Transform;
}  // namespace engine

// The head-up display on the battle screen's widgets (BattleUI's paths): the party panels are
// copies of "info2/heroitem" under "info2/ScrollView/Grid", each named by its party slot, with
// their buttons bound to the controller's panel operations; the counters, switches and labels are
// the screen's. Every handle is weak, so a closed screen leaves a view that shows nothing.
class SceneBattleHudView : public BattleHudView {
 public:
  // `root` is the battle screen's root; its root component (UIBehaviourBase) binds the buttons
  // and loads the textures.
  explicit SceneBattleHudView(engine::Transform* root);

  void ShowLaunch(bool otherField, bool counters, bool items) override;
  void AddPanel(int slot, const std::string& name, bool leader, bool potions) override;
  void ShowBars(int slot, float hp, const std::string& hpText, float mp, const std::string& mpText) override;
  void ShowAttack(int slot, const std::string& line) override;
  void ShowFallen(int slot, bool fallen) override;
  int PanelSlotOf(const engine::GameObject* button) const override;
  void ShowItemCount(int index, int count) override;
  void ShowCounters(int gold, int bones) override;
  void ShowRound(const std::string& text) override;
  void ShowAutoSwitch(const std::string& text) override;
  void ShowSpeedSwitch(const std::string& text) override;
  void ShowRage(const std::string& text) override;
  void MoveFocusMarker(BUnitbase* unfocused, BUnitbase& focused) override;
  void Shake(float seconds, int amplitude) override;
  void Toast(const std::string& text, bool refusal) override;

 private:
  // The object at a path below the screen root, and the panel of a party slot; none when absent.
  engine::GameObject* At(std::string_view path) const;
  engine::GameObject* Panel(int slot) const;
  UIBehaviourBase* Ui() const;

  engine::Ref<engine::Transform> root_;
};
