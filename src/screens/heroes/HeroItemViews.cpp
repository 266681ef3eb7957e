/*
 * Finds, clones, fills and empties the items of hero lists, with lookups that pass over objects
 * already marked destroyed. A model request goes from the hero's config record to an asset load on
 * the screen, and PlaceModel runs in the load's callback, so the item is checked again at that
 * point. PlaceModel adds to the "model" holder without emptying it; a caller replacing a model
 * runs DestroyModels first.
 */
#include "screens/heroes/HeroItemViews.h"

#include "core/resources/ResourceManager.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "ui/UIBehaviourBase.h"

namespace HeroItemViews {

engine::GameObject* LiveChild(engine::GameObject* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (auto& child : parent->GetTransform()->Children()) {
    if (!child->IsDestroyed() && child->Name() == name) return child.get();
  }
  return nullptr;
}

engine::GameObject* LiveAt(engine::GameObject* root, std::string_view path) {
  engine::GameObject* at = root;
  // "model/hero" takes two rounds: the slash at 5 gives "model" and leaves "hero", then no slash
  // is found and the whole rest is the name. An empty path returns root itself, and a missing step
  // ends the walk with nullptr.
  while (at != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    at = LiveChild(at, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

void DestroyModels(engine::GameObject* item) {
  engine::GameObject* holder = LiveChild(item, "model");
  if (holder == nullptr) return;
  for (auto& child : holder->GetTransform()->Children()) {
    if (child->IsDestroyed()) continue;
    child->SetName("");
    engine::Destroy(child.get());
  }
}

engine::GameObject* Clone(const engine::GameObject& original, engine::GameObject* parent, const std::string& name,
                          engine::Vector3 position) {
  if (parent == nullptr) return nullptr;
  engine::GameObject* copy = engine::GameObject::Instantiate(original, parent->GetTransform());
  if (copy == nullptr) return nullptr;
  copy->SetName(name);
  copy->GetTransform()->SetLocalScale(engine::Vector3::One());
  copy->GetTransform()->SetLocalPosition(position);
  copy->SetActive(true);
  return copy;
}

engine::GameObject* PlaceModel(engine::GameObject* item, const std::string& asset, bool keepPanel, int depth,
                               bool animated) {
  engine::GameObject* holder = LiveChild(item, "model");
  const auto* prefab = dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(asset).get());
  // The cast gives nullptr for a resource of another type too, and both checks come before
  // anything is instantiated, so a failure leaves the item unchanged.
  if (holder == nullptr || prefab == nullptr) return nullptr;
  engine::GameObject* model = engine::Instantiate(*prefab, holder->GetTransform());
  if (model == nullptr) return nullptr;
  model->SetName("hero");
  model->GetTransform()->SetLocalScale(engine::Vector3::One());
  model->GetTransform()->SetLocalPosition({});
  if (auto* panel = model->GetComponent<engine::ui::Panel>()) {
    if (keepPanel) {
      panel->depth = depth;
    } else {
      engine::Destroy(panel);
    }
  }
  if (auto* animator = model->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(animated);
  return model;
}

void RequestHeroModel(UIBehaviourBase& ui, engine::GameObject* item, int heroid, ModelLook look,
                      std::function<bool(engine::GameObject* item)> wanted) {
  std::shared_ptr<HeroConfig> record = DataManager::Instance().GetHeroData(heroid);
  if (!record || record->Model.empty()) {
    engine::Log::Error("no model for hero " + std::to_string(heroid));
    return;
  }
  // The load may finish after the item is gone, so the callback holds a Ref and asks it again
  // instead of keeping the raw pointer.
  engine::Ref<engine::GameObject> target = item;
  ui.LoadAsset(record->Model, [target, heroid, look, wanted](const std::string& asset) {
    engine::GameObject* at = target.Get();
    // `wanted` is asked on arrival, not at the request, so an item that shows another hero by then
    // can refuse the late model.
    if (at == nullptr || (wanted && !wanted(at))) return;
    engine::GameObject* model = PlaceModel(at, asset, look.keepPanel, look.depth, look.animated);
    // Looked up on arrival as well; without player data for this hero the model stays placed but
    // InitHeroShow is not run.
    if (std::shared_ptr<HeroData> hero = GameData::Instance().GetHeroData(heroid); hero && model) {
      hero->InitHeroShow(model);
    }
  });
}

}  // namespace HeroItemViews
