/*
 * Turns the calls a unit makes on its view into lines of text, appended to lines_ in call order,
 * so that two runs can be compared as plain text. Floats go through RecordedNumber and vectors
 * through Point, which keeps the formatting the same everywhere. Each line opens with a word for
 * the kind of call, and LinesStartingWith filters on that opening, so changing a word here changes
 * what such filters find.
 */
#include "battle/UnitView.h"

#include <sstream>

// The stream's default precision keeps six significant digits: 1234567 reads "1.23457e+06", and
// values that differ only beyond the sixth digit give the same text. The classic locale keeps the
// decimal point a point whatever the global locale is.
std::string RecordedNumber(float value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

namespace {
std::string Point(const engine::Vector3& p) {
  return RecordedNumber(p.x) + " " + RecordedNumber(p.y) + " " + RecordedNumber(p.z);
}
}  // namespace

const char* HeadTextColorName(HeadTextColorType color) {
  switch (color) {
    case HeadTextColorType::AddHp: return "AddHp";
    case HeadTextColorType::DecHp: return "DecHp";
    case HeadTextColorType::DecRage: return "DecRage";
    case HeadTextColorType::Miss: return "Miss";
    case HeadTextColorType::DeBuff: return "DeBuff";
    case HeadTextColorType::IncBuff: return "IncBuff";
    case HeadTextColorType::Gold: return "Gold";
    case HeadTextColorType::Mianyi: return "Mianyi";
    case HeadTextColorType::MP: return "MP";
  }
  // Reached only by a value outside the listed enumerators, such as a cast integer.
  return "?";
}

void RecordingUnitView::SetPosition(const engine::Vector3& position) { lines_.push_back("pos " + Point(position)); }
void RecordingUnitView::PlayAni(const std::string& state) { lines_.push_back("ani " + state); }
void RecordingUnitView::PlaySkeletalAttack(const std::string& attack, const std::string& idle) {
  lines_.push_back("skeletal " + attack + " then " + idle);
}
void RecordingUnitView::PlaySkeletalIdle(const std::string& idle) { lines_.push_back("skeletal " + idle); }
bool RecordingUnitView::AddHeadText(const std::string& text, HeadTextColorType color, bool big) {
  // A refused text leaves no line, so the caller's false result is the only sign of it.
  if (!hasHeadText_) return false;
  lines_.push_back("text " + text + " " + HeadTextColorName(color) + (big ? " crit" : ""));
  return true;
}
void RecordingUnitView::ShowHp(float value, int hp) { lines_.push_back("hp " + RecordedNumber(value) + " " + std::to_string(hp)); }
void RecordingUnitView::ShowMp(float value, int mp) { lines_.push_back("mp " + RecordedNumber(value) + " " + std::to_string(mp)); }
void RecordingUnitView::ShowHeadEffect(const std::string& effect, const engine::Vector3& offset) {
  lines_.push_back("effect " + effect + " " + Point(offset));
}
void RecordingUnitView::ShowBuffEffect(int token, const std::string& effect) {
  lines_.push_back("buffeffect " + std::to_string(token) + " " + effect);
}
void RecordingUnitView::HideBuffEffect(int token) { lines_.push_back("buffeffect-off " + std::to_string(token)); }
void RecordingUnitView::ShowBuffIcons(const std::vector<std::pair<int, std::string>>& icons) {
  std::string line = "icons";
  // Icons keep the caller's order, as in "icons 3:a 7:b"; an empty list still records the bare
  // word "icons".
  for (const auto& [id, icon] : icons) line += " " + std::to_string(id) + ":" + icon;
  lines_.push_back(line);
}
void RecordingUnitView::ShowAppearEffect() { lines_.push_back("appear"); }
void RecordingUnitView::Release() { lines_.push_back("release"); }
void RecordingUnitView::PlayHitReaction(bool colour, const char*) {
  lines_.push_back(colour ? "hit-reaction colour" : "hit-reaction");
}
void RecordingUnitView::ChangeMat() { lines_.push_back("changemat"); }
void RecordingUnitView::ShowRageBar(int width) { lines_.push_back("rage " + std::to_string(width)); }
engine::GameObject* RecordingUnitView::ShowTombstone(const std::string& parentPath) {
  lines_.push_back("tombstone " + parentPath);
  // No copy exists without scene objects, so callers must accept null here.
  return nullptr;
}
void RecordingUnitView::ShowAgain() { lines_.push_back("shown"); }

std::vector<std::string> RecordingUnitView::LinesStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& line : lines_) {
    // Searching backwards from position 0 can match only at the start: "effect" does not find
    // "buffeffect 4 x", while "buffeffect" finds the "buffeffect-off" lines too.
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}
