/*
 * Each frame reads the number back from the label's own text and writes the next one, so text set
 * from outside becomes the new starting point.
 */
#include "ui/UILabelCount.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

void UILabelCount::Awake() {
  if (!label) label = GetGameObject()->GetComponent<engine::ui::Label>();
}

void UILabelCount::Update() {
  engine::ui::Label* target = label.Get();
  if (target == nullptr) return;
  const std::string& text = target->Text();
  long long a = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), a);
  if (error != std::errc() || end != text.data() + text.size()) a = 0;
  const long long step = Speed;
  if (a < AimNum) {
    // The clamp stops the last step from overshooting: 95 with Speed 10 and AimNum 100 gives 100,
    // not 105.
    target->SetText(std::to_string(std::min<long long>(AimNum, a + step)));
  } else if (a > AimNum) {
    target->SetText(std::to_string(std::max<long long>(AimNum, a - step)));
  } else if (text.empty() || error != std::errc()) {
    // Reached with AimNum 0 when the text is empty or unparsable, so such a label still ends up
    // showing "0".
    target->SetText(std::to_string(AimNum));
  }
}
