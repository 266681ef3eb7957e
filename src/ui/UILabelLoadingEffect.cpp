/*
 * Animates the label by cutting a fixed string to a length derived from a frame counter.
 */
#include "ui/UILabelLoadingEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

void UILabelLoadingEffect::Awake() {
  if (!label) label = GetGameObject()->GetComponent<engine::ui::Label>();
}

std::string UILabelLoadingEffect::TextAt(int frame) {
  static const std::string kText = "Loading.......";
  // Frame 37 gives k = 3, so 10 characters: "Loading...". A negative frame leaves a negative
  // remainder, which is shifted back into 0 to 9.
  int k = (frame / 10) % 10;
  if (k < 0) k += 10;
  return kText.substr(0, k < 6 ? static_cast<size_t>(k) + 7 : 13);
}

void UILabelLoadingEffect::Update() {
  engine::ui::Label* target = label.Get();
  if (target == nullptr) return;
  index = index == 0x7fffffff ? 0 : index + 1;
  target->SetText(TextAt(index));
}
