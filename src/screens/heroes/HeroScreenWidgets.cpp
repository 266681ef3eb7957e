/*
 * Holds the widget steps, tweens and asset placement shared by the hero screens. Fade, Slide and
 * Scale go through Restart, which finds or adds the tween and sets its timing, then set the end
 * values and call Play. The two loaders return at once and build their objects in the load
 * callback, where the target and the template are checked again.
 */
#include "screens/heroes/HeroScreenWidgets.h"

#include <utility>
#include <vector>

#include "core/resources/ResourceManager.h"
#include "data/text/Language.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UIDrawOrder.h"

namespace HeroScreenWidgets {

namespace {

// The effects of the rank-up and its follow-up, checked by the asset lint.
const bool kDeclared = [] {
  // The lambda runs when the constant is initialised, so both effects are registered as required
  // without a hero screen having to open.
  for (const char* name : {"StarExplosionGreen_effectpkg", "ConfettiBlastRainbow_effectpkg"}) {
    engine::AssetRequirements::RequireAsset(std::string("BuildResData/ResEffect/EffectPKG/") + name, "hero screens");
  }
  return true;
}();

// nullptr when the resource is missing or is not an object template.
const engine::ObjectTemplate* TemplateNamed(const std::string& name) {
  return dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(name).get());
}

// Reuses the object's tween of type T, so repeated calls don't pile up components that drive the
// same value. It sets only the timing and does not start the tween: the caller fills in from and
// to first, then calls Play.
template <class T>
T* Restart(engine::GameObject* go, float seconds, float delay) {
  if (go == nullptr) return nullptr;
  T* tween = go->GetComponent<T>();
  if (tween == nullptr) tween = go->AddComponent<T>();
  tween->duration = seconds;
  tween->delay = delay;
  return tween;
}

template <class T>
void Play(T* tween) {
  if (tween == nullptr) return;
  // The reset comes first so that a tween that has already run plays from its start again.
  tween->ResetToBeginning();
  tween->PlayForward();
}

// Unlike Restart this adds no component and leaves the tween's own timing and end values as they
// are.
template <class T>
void Replay(engine::GameObject* go) {
  if (go != nullptr) Play(go->GetComponent<T>());
}

}  // namespace

void Fade(engine::GameObject* go, float from, float to, float seconds) {
  if (auto* tween = Restart<engine::ui::TweenAlpha>(go, seconds, 0)) {
    tween->from = from;
    tween->to = to;
    Play(tween);
  }
}

void Slide(engine::GameObject* go, engine::Vector3 from, float delay, float seconds) {
  if (auto* tween = Restart<engine::ui::TweenPosition>(go, seconds, delay)) {
    tween->from = from;
    // The slide ends at position zero, so it suits widgets whose resting place is their parent's
    // origin; any other offset would be lost.
    tween->to = engine::Vector3();
    Play(tween);
  }
}

void Scale(engine::GameObject* go, engine::Vector3 from, engine::Vector3 to, float seconds) {
  if (auto* tween = Restart<engine::ui::TweenScale>(go, seconds, 0)) {
    tween->from = from;
    tween->to = to;
    Play(tween);
  }
}

void ReplayFade(engine::GameObject* go) { Replay<engine::ui::TweenAlpha>(go); }

void ReplayTurn(engine::GameObject* go) { Replay<engine::ui::TweenRotation>(go); }

void SetText(engine::GameObject* go, const std::string& text, engine::Color color) {
  if (go == nullptr) return;
  if (auto* label = go->GetComponent<engine::ui::Label>()) {
    label->SetText(text);
    label->color = color;
  }
}

void SetSprite(engine::GameObject* go, const std::string& name) {
  if (go == nullptr) return;
  if (auto* sprite = go->GetComponent<engine::ui::Sprite>()) sprite->spriteName = name;
}

void SetColor(engine::GameObject* go, engine::Color color) {
  if (go == nullptr) return;
  if (auto* widget = go->GetComponent<engine::ui::Widget>()) widget->color = color;
}

void LoadHeroModel(UIBehaviourBase* ui, engine::GameObject* holder, const std::string& model,
                   std::function<void(engine::GameObject*)> placed) {
  if (ui == nullptr || holder == nullptr || model.empty()) return;
  // The holder is emptied at the request, not on arrival, so the old model is not shown while the
  // new one loads.
  for (auto& child : holder->GetTransform()->Children()) engine::Destroy(child.get());
  engine::Ref<engine::GameObject> target = holder;
  ui->LoadAsset(model, [target, placed = std::move(placed)](const std::string& name) {
    engine::GameObject* under = target.Get();
    const engine::ObjectTemplate* prefab = TemplateNamed(name);
    if (under == nullptr || prefab == nullptr) return;
    engine::GameObject* hero = engine::Instantiate(*prefab, under->GetTransform());
    if (hero == nullptr) return;
    hero->SetName("hero");
    hero->GetTransform()->SetLocalScale(engine::Vector3::One());
    hero->GetTransform()->SetLocalPosition(engine::Vector3());
    // The depth is worked out on arrival from the holder's place in the scene at that time.
    if (auto* panel = hero->GetComponent<engine::ui::Panel>()) panel->depth = UIDrawOrder::ModelDepth(under);
    if (auto* animator = hero->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(true);
    // Called last, so the callback gets a model whose name, scale, position and depth are set; it
    // is not called when the model could not be placed.
    if (placed) placed(hero);
  });
}

void PlaceEffect(UIBehaviourBase* ui, engine::GameObject* parent, const std::string& effect, float scale,
                 std::initializer_list<engine::Vector3> positions) {
  if (ui == nullptr || parent == nullptr) return;
  engine::Ref<engine::GameObject> target = parent;
  // An initializer_list does not own its elements, which end with the caller's expression, so the
  // positions are copied for the later callback.
  std::vector<engine::Vector3> places(positions);
  ui->LoadAsset(effect, [target, scale, places](const std::string& name) {
    engine::GameObject* under = target.Get();
    const engine::ObjectTemplate* prefab = TemplateNamed(name);
    if (under == nullptr || prefab == nullptr) return;
    for (const engine::Vector3& place : places) {
      engine::GameObject* copy = engine::Instantiate(*prefab, under->GetTransform());
      // One failed copy does not keep the remaining positions from getting theirs.
      if (copy == nullptr) continue;
      copy->GetTransform()->SetLocalScale({scale, scale, scale});
      copy->GetTransform()->SetLocalPosition(place);
      // The five seconds count from the placing, so a slow load does not shorten the effect.
      engine::Destroy(copy, 5.0f);
    }
  });
}

}  // namespace HeroScreenWidgets
