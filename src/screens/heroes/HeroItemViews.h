#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/WidgetSteps.h"

class UIBehaviourBase;

// Small scene helpers of the hero screens' items: lookups that skip objects on their way out,
// clones of an item template, and the hero models placed under an item's "model" holder.
namespace HeroItemViews {

// The child of that name that is not on its way out, or nullptr.
engine::GameObject* LiveChild(engine::GameObject* parent, std::string_view name);
// The same along a path of names ("model/hero").
engine::GameObject* LiveAt(engine::GameObject* root, std::string_view path);
using WidgetSteps::SetActive;
using WidgetSteps::SetText;
// Destroys every model under the item's "model" holder (renamed first, so no lookup finds it
// before the end of the frame).
void DestroyModels(engine::GameObject* item);
// An active copy of `original` under `parent` named `name`, at scale 1 and that local position.
engine::GameObject* Clone(const engine::GameObject& original, engine::GameObject* parent, const std::string& name,
                          engine::Vector3 position = {});
// Places the delivered model `asset` under the item's "model" holder, named "hero", at scale 1
// and the holder's origin. Without a panel: removes the model's own panel; else sets its depth.
// A still model's animator stops. nullptr when the holder or the asset is missing.
engine::GameObject* PlaceModel(engine::GameObject* item, const std::string& asset, bool keepPanel, int depth,
                               bool animated);

// How a placed hero model looks: with its own panel at a depth or without one, animated or still.
struct ModelLook {
  bool keepPanel = false;
  int depth = 0;
  bool animated = false;
};
// Requests hero `heroid`'s model for the item through the screen `ui` (released with it). On
// arrival, while the item exists and `wanted` (when given) still holds for it, the model is placed
// and dressed with the hero's weapons. A hero without a model record is logged.
void RequestHeroModel(UIBehaviourBase& ui, engine::GameObject* item, int heroid, ModelLook look,
                      std::function<bool(engine::GameObject* item)> wanted = {});

}  // namespace HeroItemViews
