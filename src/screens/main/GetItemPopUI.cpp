/*
 * Shows one of two pop-ups in the same screen: the purchase celebration with confetti, or a grid
 * with one card for each reward. The opening methods choose by setting bbuy1 before the base Open,
 * and Awake branches on it. Both forms close through the backdrop, which hides it and shrinks the
 * panel.
 */
#include "screens/main/GetItemPopUI.h"

#include "core/resources/AudioTools.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Widget.h"
#include "screens/main/ShopWidgets.h"
#include "ui/UIBehaviourBase.h"

using namespace ShopWidgets;

QUESSEL_SCREEN(GetItemPopUI);

GetItemPopUI::CurrencyIcon GetItemPopUI::IconFor(int id) {
  switch (id) {
    case 1: return {"jinbi", 5};
    case 2: return {"zuanshi", 5};
    case 3: return {"gutou", 1};
    default: return {};
  }
}

void GetItemPopUI::OpenBuy1() {
  bbuy1 = true;
  UILogicBase::Open();
}

void GetItemPopUI::Open(const std::vector<::RewardData>& rewards) {
  bbuy1 = false;
  // The list is copied, so the caller's vector need not outlive the call.
  RewardData = rewards;
  AudioTools::PlaySound("ui_dianji_soundpkg");
  UILogicBase::Open();
}

void GetItemPopUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  closing_ = false;
  ui->AddClick(FindChild(kBg), [this](engine::GameObject* go) { Close(go); });
  engine::GameObject* templ = FindChild(kCardItem);
  if (bbuy1) {
    Display(templ, false);
    Display(FindChild(kBuy1), true);
    engine::Transform* root = transform.Get();
    PlaceEffect(ui, "ConfettiBlastRainbow_effectpkg", root != nullptr ? root->Parent() : nullptr,
                engine::Vector3{200, 200, 200}, {engine::Vector3{-150, 100, 0}, engine::Vector3{150, 100, 0}}, 5);
    return;
  }
  Display(FindChild(kBuy1), false);
  engine::GameObject* grid = FindChild(kGrid);
  if (templ == nullptr || grid == nullptr) return;
  templ->SetActive(true);
  for (const ::RewardData& reward : RewardData) {
    engine::GameObject* entry = engine::GameObject::Instantiate(*templ, grid->GetTransform());
    if (entry == nullptr) continue;
    entry->GetTransform()->SetLocalScale(engine::Vector3::One());
    // Entries of another type, or with an id that has no icon, stay in the grid as plain clones of
    // the template.
    if (reward.type != 1) continue;
    const CurrencyIcon icon = IconFor(reward.id);
    if (icon.sprite.empty()) continue;
    engine::Transform* t = entry->GetTransform();
    for (const char* hidden : {"box", "Texture"}) {
      if (engine::Transform* part = t->Find(hidden)) part->GetGameObject()->SetActive(false);
    }
    if (engine::Transform* gold = t->Find("gold")) {
      gold->GetGameObject()->SetActive(true);
      // Only width and height are scaled: id 1 gives (5, 5, 1) and id 3 gives (1, 1, 1).
      gold->SetLocalScale(engine::Vector3{icon.scale, icon.scale, 1});
    }
    if (engine::Transform* sprite = t->Find("gold/sprite")) {
      SetSprite(sprite->GetGameObject(), icon.sprite);
      // Must follow the change of sprite, because the widget takes its size from the sprite it
      // holds.
      if (auto* widget = sprite->GetGameObject()->GetComponent<engine::ui::Widget>()) widget->MakePixelPerfect();
    }
  }
  templ->SetActive(false);
  if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void GetItemPopUI::Close(engine::GameObject*) {
  // Further taps while the panel shrinks are ignored; Awake clears the flag for the next opening.
  if (closing_) return;
  closing_ = true;
  Display(FindChild(kBg), false);
  ShrinkAndClose(*this, FindChild(kInfo));
}
