/*
 * Gathers the steps with which screens change widgets, show toasts, restart tweens and place
 * effects. The setters look up a component and do nothing when it is absent, so a caller can pass
 * in the result of a failed child search unchecked. ShrinkAndClose and PlaceEffect finish later,
 * through a delayed call and an asset callback on the UIBehaviourBase, so whatever they capture
 * has to cope with that delay.
 */
#include "screens/main/ShopWidgets.h"

#include <charconv>

#include "core/resources/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CurrencyFlyer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicBase.h"

namespace ShopWidgets {

void SetSprite(engine::GameObject* go, const std::string& spriteName) {
  if (go == nullptr) return;
  if (auto* sprite = go->GetComponent<engine::ui::Sprite>()) sprite->spriteName = spriteName;
}

void SetSize(engine::GameObject* go, int width, int height) {
  if (go == nullptr) return;
  if (auto* widget = go->GetComponent<engine::ui::Widget>()) {
    widget->width = width;
    widget->height = height;
  }
}

void SetColor(engine::GameObject* go, engine::Color color) {
  if (go == nullptr) return;
  if (auto* label = go->GetComponent<engine::ui::Label>()) {
    label->color = color;
  } else if (auto* widget = go->GetComponent<engine::ui::Widget>()) {
    widget->color = color;
  }
}

void Display(engine::GameObject* go, bool shown) {
  if (go != nullptr) go->SetActive(shown);
}

void SetPosition(engine::GameObject* go, engine::Vector3 position) {
  if (go != nullptr) go->GetTransform()->SetLocalPosition(position);
}

// The whole name has to be a number: "3" gives 3, while "3a", "+3", an empty name and a value too
// large for int give -1. A minus sign is read, so "-5" gives -5 and callers still need their own
// range check.
int NameNumber(const engine::GameObject* go) {
  if (go == nullptr) return -1;
  const std::string& name = go->Name();
  int value = -1;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  return error == std::errc() && end == name.data() + name.size() ? value : -1;
}

void RedToast(const std::string& text) { PopWordUI::Instance().Pop(text, 1, 0, 0, 1); }
void GreenToast(const std::string& text) { PopWordUI::Instance().Pop(text, 0, 1, 0, 1); }

engine::GameObject* MainScreenObject(std::string_view path) {
  return engine::GameObject::Find("/UIRoot_uipkg/Camera/UIParent/MainUI/" + std::string(path));
}

void FlyIcons(engine::GameObject* flyer, const std::string& icon, int count, engine::GameObject* from,
              engine::GameObject* to) {
  if (flyer == nullptr || count <= 0) return;
  auto* collect = flyer->GetComponent<engine::ui::CurrencyFlyer>();
  engine::Transform* iconObject = flyer->GetTransform()->Find(icon);
  if (collect == nullptr || iconObject == nullptr) return;
  // The icon is chosen before Fly, which is told only the count and the two ends.
  collect->SetIcon(iconObject->GetGameObject());
  collect->Fly(count, from, to);
}

template <class T>
T* Replay(engine::GameObject* go) {
  if (go == nullptr) return nullptr;
  T* tween = go->GetComponent<T>();
  if (tween == nullptr) return nullptr;
  tween->ResetToBeginning();
  tween->PlayForward();
  return tween;
}
// The body of Replay is only in this source file, so other files can link against just the types
// instantiated here. Using another tween type needs a further line, or the link fails.
template engine::ui::TweenPosition* Replay<engine::ui::TweenPosition>(engine::GameObject*);
template engine::ui::TweenScale* Replay<engine::ui::TweenScale>(engine::GameObject*);
template engine::ui::TweenAlpha* Replay<engine::ui::TweenAlpha>(engine::GameObject*);

// The tween and the delayed close share `seconds`, so the screen goes away as the scale reaches 0.
// Without an info object the close still follows after the same delay.
void ShrinkAndClose(UILogicBase& logic, engine::GameObject* info, float seconds) {
  if (info != nullptr) {
    auto* shrink = info->GetComponent<engine::ui::TweenScale>();
    if (shrink == nullptr) shrink = info->AddComponent<engine::ui::TweenScale>();
    shrink->from = engine::Vector3::One();
    shrink->to = engine::Vector3{0, 0, 0};
    shrink->duration = seconds;
    shrink->ResetToBeginning();
    shrink->PlayForward();
  }
  UIBehaviourBase* ui = logic.uibase.Get();
  if (ui == nullptr) return;
  // The logic is captured by reference and must still exist when the call runs.
  ui->BehaviourInvoke([&logic] { logic.CloseUI(); }, seconds);
}

void PlaceEffect(UIBehaviourBase* ui, const std::string& effect, engine::Transform* parent, engine::Vector3 scale,
                 const std::vector<engine::Vector3>& positions, float lifetime) {
  if (ui == nullptr || parent == nullptr) return;
  // The parent can be gone when the asset arrives, so the callback keeps a Ref and asks it again
  // instead of holding the raw pointer. The scale and positions are captured as copies because the
  // caller's own may have ended by then.
  engine::Ref<engine::Transform> under = parent;
  ui->LoadAsset(effect, [under, scale, positions, lifetime](const std::string& name) {
    engine::Transform* target = under.Get();
    auto prefab = std::dynamic_pointer_cast<const engine::ObjectTemplate>(ResourceManager::Instance().GetResource(name));
    if (target == nullptr || prefab == nullptr) return;
    for (const engine::Vector3& position : positions) {
      engine::GameObject* copy = engine::Instantiate(*prefab, target);
      if (copy == nullptr) continue;
      copy->GetTransform()->SetLocalScale(scale);
      copy->GetTransform()->SetLocalPosition(position);
      if (lifetime > 0) engine::Destroy(copy, lifetime);
    }
  });
}

}  // namespace ShopWidgets
