/*
 * Sets sprites, sliders, fades and collect flights on menu objects, checking both the object and
 * its component before each change. A caller can pass the result of a widget lookup straight in,
 * and a flight takes its target from the diamond counter of whichever menu is built.
 */
#include "screens/main/MenuWidgets.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/CurrencyFlyer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "screens/main/LoginUI.h"
#include "screens/main/MainUI.h"

namespace MenuWidgets {

void SetSpriteName(engine::GameObject* go, const std::string& name) {
  if (go == nullptr) return;
  if (auto* sprite = go->GetComponent<engine::ui::Sprite>()) sprite->spriteName = name;
}

void SetSlider(engine::GameObject* go, float value) {
  if (go == nullptr) return;
  if (auto* slider = go->GetComponent<engine::ui::Slider>()) slider->SetValue(value);
}

void RestartAlpha(engine::GameObject* go) {
  if (go == nullptr) return;
  if (auto* fade = go->GetComponent<engine::ui::TweenAlpha>()) {
    // The rewind comes first, so a fade that has already played starts over.
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

// For example 5000 gives 30, 12 stays 12 and -3 gives 0.
int FlownIcons(int requested) { return std::clamp(requested, 0, kMaxFlownIcons); }

int FlyDiamonds(engine::GameObject* screen, engine::GameObject* from, engine::GameObject* to, int count) {
  auto* flyer = screen != nullptr ? screen->GetComponent<engine::ui::CurrencyFlyer>() : nullptr;
  if (flyer == nullptr) return 0;
  return flyer->Fly(FlownIcons(count), from, to);
}

engine::GameObject* DiamondCounter() {
  // The title menu is asked first, so its counter wins when both screens are built.
  if (LoginUI::Instance().IsBuilt()) return LoginUI::Instance().FindChild(LoginUI::kDiamondButton);
  if (MainUI::Instance().IsBuilt()) return MainUI::Instance().FindChild(MainUI::kDiamondButton);
  return nullptr;
}

}  // namespace MenuWidgets
