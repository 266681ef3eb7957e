#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/WidgetSteps.h"

class UIBehaviourBase;
class UILogicBase;

// Small widget steps the shop, box, bag, key, gift and event-shop screens share. Each does
// nothing for a missing object or component.
namespace ShopWidgets {

using WidgetSteps::SetText;
void SetSprite(engine::GameObject* go, const std::string& spriteName);
void SetSize(engine::GameObject* go, int width, int height);
// The colour of the object's label, else of its sprite.
void SetColor(engine::GameObject* go, engine::Color color);
void Display(engine::GameObject* go, bool shown);
void SetPosition(engine::GameObject* go, engine::Vector3 position);
// The integer value of the object's name, or -1.
int NameNumber(const engine::GameObject* go);

void RedToast(const std::string& text);
void GreenToast(const std::string& text);

// An object of the main screen by its path below the screen root ("TR/Panel/Button1"), or
// nullptr while the main screen is not built.
engine::GameObject* MainScreenObject(std::string_view path);
// Flies `count` copies of the icon child `icon` of the flyer object (which carries the currency
// collect component) from `from` to `to`.
void FlyIcons(engine::GameObject* flyer, const std::string& icon, int count, engine::GameObject* from,
              engine::GameObject* to);
// Restarts the object's tween of type T and plays it forward.
template <class T>
T* Replay(engine::GameObject* go);
// Shrinks the object from scale 1 to 0 and closes the logic's screen `seconds` later.
void ShrinkAndClose(UILogicBase& logic, engine::GameObject* info, float seconds = 0.2f);
// Requests the effect asset for the screen and, on arrival, places one copy under `parent` at
// each position and scale, each destroyed `lifetime` seconds later (never when 0).
void PlaceEffect(UIBehaviourBase* ui, const std::string& effect, engine::Transform* parent, engine::Vector3 scale,
                 const std::vector<engine::Vector3>& positions, float lifetime);

}  // namespace ShopWidgets
