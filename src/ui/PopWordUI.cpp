/*
 * Awake finds the template and hides it; each Pop then clones it, restarts the clone's tweens,
 * stacks it above earlier toasts and schedules its end. Destroy clears the reference, which sends
 * the next Pop back to Open instead of cloning.
 */
#include "ui/PopWordUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(PopWordUI);

void PopWordUI::Pop(const std::string& text) { Pop(text, 1, 1, 1, 1); }

void PopWordUI::Pop(const std::string& text, float r, float g, float b, float a) {
  engine::GameObject* item = itemObj.Get();
  engine::Transform* root = transform.Get();
  if (item == nullptr || root == nullptr) {
    Open();
    return;
  }
  engine::GameObject* toast = engine::GameObject::Instantiate(*item, root);
  if (toast == nullptr) return;
  toast->GetTransform()->SetLocalPosition(engine::Vector3());
  toast->GetTransform()->SetLocalScale(engine::Vector3::One());
  // The clone takes over the inactive state that Awake gave the template, so it would stay
  // invisible without this.
  toast->SetActive(true);
  if (auto* rise = toast->GetComponent<engine::ui::TweenPosition>()) {
    rise->from = engine::Vector3();
    rise->to = engine::Vector3{0, kRise, 0};
    rise->ResetToBeginning();
    rise->PlayForward();
  }
  if (auto* fade = toast->GetComponent<engine::ui::TweenAlpha>()) {
    fade->from = 1;
    fade->to = 0;
    fade->ResetToBeginning();
    fade->PlayForward();
  }
  // Two steps make room for a label and its background: the first toast gets 2 and 1, the next 4
  // and 3, so a newer toast lies wholly above an older one.
  depth += 2;
  if (auto* label = toast->GetComponent<engine::ui::Label>()) {
    label->SetText(text);
    label->color = engine::Color{r, g, b, a};
    label->depth = depth;
  }
  // Held weakly: if the toast is already gone when the timer fires, the callback does nothing.
  engine::Ref<engine::GameObject> doomed = toast;
  if (UIBehaviourBase* ui = uibase.Get()) {
    ui->BehaviourInvoke(
        [doomed] {
          if (engine::GameObject* object = doomed.Get()) engine::Destroy(object);
        },
        kLifeSeconds);
  } else {
    engine::Destroy(toast, kLifeSeconds);
  }
  if (engine::Transform* back = toast->GetTransform()->Find(kToastSprite)) {
    engine::GameObject* sprite = back->GetGameObject();
    if (auto* grow = sprite->GetComponent<engine::ui::TweenScale>()) {
      grow->ResetToBeginning();
      grow->PlayForward();
    }
    if (auto* widget = sprite->GetComponent<engine::ui::Sprite>()) widget->depth = depth - 1;
  }
}

void PopWordUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  itemObj = FindChild(kWordItem);
  if (engine::GameObject* item = itemObj.Get()) item->SetActive(false);
}

void PopWordUI::Destroy() { itemObj.Reset(); }
