/*
 * Builds a second label as a child when the component starts, copies the parent label's look to it
 * and then keeps its text in step through the parent's TextUpdateAction. The parent is the label
 * set beforehand or, failing that, the one on the same object; without either no shadow is made.
 * Apart from the text, the copy is made once, so later changes to font, size or colour don't reach
 * the shadow.
 */
#include "ui/ShadowLabelEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

void ShadowLabelEffect::Awake() {
  if (!parentLabel) parentLabel = GetGameObject()->GetComponent<engine::ui::Label>();
}

void ShadowLabelEffect::OnCloned(const engine::CloneMap& map) {
  parentLabel = map.Remap(parentLabel);
  ShadowLabel = map.Remap(ShadowLabel);
}

void ShadowLabelEffect::Start() {
  engine::ui::Label* parent = parentLabel.Get();
  if (parent == nullptr) return;
  engine::GameObject* go = engine::GameObject::Create("shadow", GetTransform());
  go->GetTransform()->SetLocalPosition({0, offsetY, 0});
  go->GetTransform()->SetLocalScale(engine::Vector3::One());
  go->GetTransform()->SetLocalEulerAngles({0, 0, 0});
  go->SetLayer(GetGameObject()->Layer());
  auto* shadow = go->AddComponent<engine::ui::Label>();
  shadow->font = parent->font;
  shadow->fontSize = parent->fontSize;
  shadow->fontStyle = parent->fontStyle;
  shadow->overflow = parent->overflow;
  shadow->spacingX = parent->spacingX;
  shadow->spacingY = parent->spacingY;
  shadow->maxLines = parent->maxLines;
  shadow->supportEncoding = parent->supportEncoding;
  shadow->effectStyle = parent->effectStyle;
  shadow->effectColor = parent->effectColor;
  shadow->effectDistance = parent->effectDistance;
  shadow->SetText(parent->Text());
  shadow->width = parent->width;
  shadow->height = parent->height;
  shadow->pivot = parent->pivot;
  // One depth below the parent: a label at depth 5 gets its shadow at 4.
  shadow->depth = parent->depth - 1;
  shadow->color = shadowColor;
  ShadowLabel = shadow;
  engine::Ref<engine::ui::Label> from = parentLabel;
  engine::Ref<engine::ui::Label> to = ShadowLabel;
  // Both labels are looked up again at each call, since either may be gone by the time the text
  // changes.
  parent->TextUpdateAction = [from, to] {
    engine::ui::Label* source = from.Get();
    engine::ui::Label* target = to.Get();
    if (source != nullptr && target != nullptr) target->SetText(source->Text());
  };
}
