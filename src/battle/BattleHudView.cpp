/*
 * Writes every display call as one line of text to the end of lines_, so a test can check what the
 * controller showed and in which order. The lines start with a fixed word per call, and
 * LinesStartingWith and Last search by that word. PanelSlotOf is the one call that records
 * nothing: it answers from the buttons list, which the test fills beforehand.
 */
#include "battle/BattleHudView.h"

#include "battle/BUnitbase.h"
#include "battle/UnitView.h"

namespace {
// A flag that is off leaves "-" instead of nothing, so the words of a line keep their places:
// ShowLaunch(true, false, true) gives "launch otherfield - items".
const char* Flag(bool on, const char* name) { return on ? name : "-"; }
}  // namespace

void RecordingBattleHudView::ShowLaunch(bool otherField, bool counters, bool items) {
  lines_.push_back(std::string("launch ") + Flag(otherField, "otherfield") + " " + Flag(counters, "counters") + " " +
                   Flag(items, "items"));
}
void RecordingBattleHudView::AddPanel(int slot, const std::string& name, bool leader, bool potions) {
  lines_.push_back("panel " + std::to_string(slot) + " " + name + " " + Flag(leader, "leader") + " " +
                   Flag(potions, "potions"));
}
void RecordingBattleHudView::ShowBars(int slot, float hp, const std::string& hpText, float mp, const std::string& mpText) {
  lines_.push_back("bars " + std::to_string(slot) + " " + RecordedNumber(hp) + " " + hpText + " " + RecordedNumber(mp) + " " + mpText);
}
void RecordingBattleHudView::ShowAttack(int slot, const std::string& line) {
  lines_.push_back("att " + std::to_string(slot) + " " + line);
}
void RecordingBattleHudView::ShowFallen(int slot, bool fallen) {
  lines_.push_back("buttons " + std::to_string(slot) + (fallen ? " revive" : " potions"));
}
int RecordingBattleHudView::PanelSlotOf(const engine::GameObject* button) const {
  for (const auto& [known, slot] : buttons) {
    // Compares addresses only; with a button listed twice the first entry wins.
    if (known == button) return slot;
  }
  return -1;
}
void RecordingBattleHudView::ShowItemCount(int index, int count) {
  lines_.push_back("items " + std::to_string(index) + " " + std::to_string(count));
}
void RecordingBattleHudView::ShowCounters(int gold, int bones) {
  lines_.push_back("counters " + std::to_string(gold) + " " + std::to_string(bones));
}
void RecordingBattleHudView::ShowRound(const std::string& text) { lines_.push_back("round " + text); }
void RecordingBattleHudView::ShowAutoSwitch(const std::string& text) { lines_.push_back("auto " + text); }
void RecordingBattleHudView::ShowSpeedSwitch(const std::string& text) { lines_.push_back("speed " + text); }
void RecordingBattleHudView::ShowRage(const std::string& text) { lines_.push_back("rage " + text); }
void RecordingBattleHudView::MoveFocusMarker(BUnitbase* unfocused, BUnitbase& focused) {
  // unfocused may be null and then reads "-", while focused has to be a live unit.
  lines_.push_back("focus " + (unfocused != nullptr ? std::to_string(unfocused->PosIndex) : std::string("-")) + " " +
                   std::to_string(focused.PosIndex));
}
void RecordingBattleHudView::Shake(float seconds, int amplitude) {
  lines_.push_back("shake " + RecordedNumber(seconds) + " " + std::to_string(amplitude));
}
void RecordingBattleHudView::Toast(const std::string& text, bool refusal) {
  lines_.push_back(std::string("toast ") + (refusal ? "red " : "green ") + text);
}

std::vector<std::string> RecordingBattleHudView::LinesStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& line : lines_) {
    // rfind with position 0 tries the start of the line only. "bars 1" also finds "bars 10 ...",
    // so end the prefix with a space to pin one slot.
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

std::string RecordingBattleHudView::Last(const std::string& prefix) const {
  const std::vector<std::string> lines = LinesStartingWith(prefix);
  return lines.empty() ? "" : lines.back();
}
