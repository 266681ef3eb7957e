#pragma once

#include <string>
#include <vector>

class BUnitbase;
namespace engine {
class GameObject;
}  // namespace engine

// What the battle's head-up display shows: the party panels, the counters and switches, the
// round and rage labels, the focus marker, the field shake and the toasts of the panel buttons.
// The controller (Battlelogic's display operations) decides every number and every text before a
// view hears of it, so a run plays the same with the null view, the recording view or the
// battle screen's (SceneBattleHudView, installed by BattleUI).
class BattleHudView {
 public:
  virtual ~BattleHudView() = default;

  // The layout a run starts from: the phase tip out of view, the position markers and the start
  // banner hidden, the enemy row at x 400, the rage label hidden. `otherField`: the field picture
  // of the maps from 100 on; `counters`: the gold and bone counters are shown; `items`: the
  // consumable counts and the automatic potion switch are shown.
  virtual void ShowLaunch(bool otherField, bool counters, bool items) = 0;
  // One party panel for a party slot, with its name line, its leader marker and either its
  // potion buttons or none (the trial); its revive button hidden.
  virtual void AddPanel(int slot, const std::string& name, bool leader, bool potions) = 0;
  // A panel's bars: the fills (0 to 1) and the "value/max" texts.
  virtual void ShowBars(int slot, float hp, const std::string& hpText, float mp, const std::string& mpText) = 0;
  // A panel's attack line.
  virtual void ShowAttack(int slot, const std::string& line) = 0;
  // A panel's buttons: the revive button for a fallen hero, else the two potions.
  virtual void ShowFallen(int slot, bool fallen) = 0;
  // The party slot of the panel that holds a button, or -1.
  virtual int PanelSlotOf(const engine::GameObject* button) const = 0;
  // The consumable count of index 0 (HP potions), 1 (MP potions) or 2 (revive stones).
  virtual void ShowItemCount(int index, int count) = 0;
  // The run's gold and bone counters.
  virtual void ShowCounters(int gold, int bones) = 0;
  // The round label, the automatic potion and the speed switches' labels.
  virtual void ShowRound(const std::string& text) = 0;
  virtual void ShowAutoSwitch(const std::string& text) = 0;
  virtual void ShowSpeedSwitch(const std::string& text) = 0;
  // The boss challenge's rage label, shown with its text.
  virtual void ShowRage(const std::string& text) = 0;
  // The focus marker: taken off `unfocused` (none, or a monster that still stands), put on
  // `focused`.
  virtual void MoveFocusMarker(BUnitbase* unfocused, BUnitbase& focused) = 0;
  // The battle field shakes for `seconds` by `amplitude` units on both axes.
  virtual void Shake(float seconds, int amplitude) = 0;
  // A toast: red for a refusal, green for a gain.
  virtual void Toast(const std::string& text, bool refusal) = 0;
};

// Shows nothing: a run without a battle screen.
class NullBattleHudView : public BattleHudView {
 public:
  void ShowLaunch(bool, bool, bool) override {}
  void AddPanel(int, const std::string&, bool, bool) override {}
  void ShowBars(int, float, const std::string&, float, const std::string&) override {}
  void ShowAttack(int, const std::string&) override {}
  void ShowFallen(int, bool) override {}
  int PanelSlotOf(const engine::GameObject*) const override { return -1; }
  void ShowItemCount(int, int) override {}
  void ShowCounters(int, int) override {}
  void ShowRound(const std::string&) override {}
  void ShowAutoSwitch(const std::string&) override {}
  void ShowSpeedSwitch(const std::string&) override {}
  void ShowRage(const std::string&) override {}
  void MoveFocusMarker(BUnitbase*, BUnitbase&) override {}
  void Shake(float, int) override {}
  void Toast(const std::string&, bool) override {}
};

// Keeps one line per call, for tests: "panel 0 <name> leader potions", "bars 0 0.5 50/100 1 30/30",
// "items 0 3", "round <text>", "toast red <text>", "focus - 4" (the monsters by PosIndex), ...
// PanelSlotOf answers the slot that `buttons` gives a button, -1 for any other.
class RecordingBattleHudView : public BattleHudView {
 public:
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

  // The buttons PanelSlotOf knows, with the slot of each.
  std::vector<std::pair<const engine::GameObject*, int>> buttons;

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines that begin with prefix; the last of them ("" when none).
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
  std::string Last(const std::string& prefix) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};
