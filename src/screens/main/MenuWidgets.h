#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/WidgetSteps.h"

// Small widget steps shared by the menu screens (title menu, settings, tutorial, achievements,
// save slots). Each takes a missing object as a no-op.
namespace MenuWidgets {

using WidgetSteps::Child;
using WidgetSteps::SetActive;
using WidgetSteps::SetText;
void SetSpriteName(engine::GameObject* go, const std::string& name);
void SetSlider(engine::GameObject* go, float value);
// Restarts the object's alpha tween from its beginning and plays it forward.
void RestartAlpha(engine::GameObject* go);

// The most icons one collect flight draws: a flight of a reward's amount in icons (thousands for
// a large target) would make that many objects at once.
inline constexpr int kMaxFlownIcons = 30;
// The icons drawn for a flight of `requested` icons: 0 to kMaxFlownIcons.
int FlownIcons(int requested);
// The currency-collect effect of a screen: its root's CurrencyFlyer flies FlownIcons(count)
// icons from `from` to `to` (to the origin when `to` is missing). Returns how many started.
int FlyDiamonds(engine::GameObject* screen, engine::GameObject* from, engine::GameObject* to, int count);
// The diamond counter "TR/Panel/Button" of the title menu when it is built, else of the main
// screen, else nullptr.
engine::GameObject* DiamondCounter();

}  // namespace MenuWidgets
