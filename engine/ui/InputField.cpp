/*
 * Holds the typed value and keeps its label in step. Insert goes through SetValue, which filters,
 * cuts, stores, shows and then reports the text, so the stored value obeys the rules in force when
 * it was set.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextCodes.h"

namespace engine::ui {

InputField::InputField(const InputField& other)
    : Behaviour(other),
      label(other.label),
      defaultText(other.defaultText),
      characterLimit(other.characterLimit),
      multiLine(other.multiLine),
      value_(other.value_) {}

// The copy constructor took over the source's label reference; here it is passed through the clone
// map.
void InputField::OnCloned(const CloneMap& map) { label = map.Remap(label); }

void InputField::Awake() {
  if (!label) label = GetGameObject()->GetComponent<Label>();
  Show();
}

void InputField::SetValue(std::string value) {
  std::string clean;
  clean.reserve(value.size());
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // Compared as an unsigned byte: the bytes of a multi-byte UTF-8 character are 0x80 or more and
    // must pass, while a signed char would make them negative.
    if (byte < 0x20 && c != '\t' && !(multiLine && c == '\n')) continue;
    if (byte == 0x7F) continue;
    clean.push_back(c);
  }
  if (characterLimit > 0) {
    // Cut at a whole character; codes count as text in an input, in the check as in the cut.
    size_t i = 0;
    // With a limit of 2, "aéb" steps over 1 and 2 bytes and is cut to the 3 bytes of "aé".
    for (int n = 0; n < characterLimit && i < clean.size(); ++n) {
      i += TextCodes::Utf8Length(static_cast<unsigned char>(clean[i]));
    }
    if (i < clean.size()) clean.resize(i);
  }
  if (clean == value_) return;
  value_ = std::move(clean);
  Show();
  if (auto callback = onChange) callback(value_);  // a copy: it may replace itself
}

void InputField::Insert(std::string_view text) { SetValue(value_ + std::string(text)); }

void InputField::Submit() {
  if (auto callback = onSubmit) callback(value_);
}

void InputField::Show() {
  if (Label* shown = label.Get()) shown->SetText(value_.empty() ? defaultText : value_);
}

}  // namespace engine::ui
