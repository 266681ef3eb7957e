/*
 * Moves a line of text across or up, depending on which kind of label its object carries. Waking
 * picks the label, ReStart measures it and sets bMove, and Update moves the object until it clears
 * bMove again. Nothing moves before the first ReStart, and a later one begins the run anew.
 */
#include "ui/UIBroadcastBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UIBroadcastBehaviour::OnCloned(const engine::CloneMap& map) {
  label = map.Remap(label);
  Elabel = map.Remap(Elabel);
}

void UIBroadcastBehaviour::Awake() {
  label = GetGameObject()->GetComponent<engine::ui::Label>();
  if (!label) Elabel = GetGameObject()->GetComponent<ELabel>();
}

void UIBroadcastBehaviour::ReStart() {
  bMove = true;
  movex = 0;
  showTime = static_cast<float>(engine::Time::GameTime());
  if (engine::ui::Label* l = label.Get()) {
    width = static_cast<float>(l->width);
    GetTransform()->SetLocalPosition({0, 0, 0});
  } else if (ELabel* e = Elabel.Get()) {
    width = static_cast<float>(e->wight());
    GetTransform()->SetLocalPosition({-350, 0, 0});
  }
}

void UIBroadcastBehaviour::Update() {
  if (!bMove) return;
  const float dt = engine::Time::DeltaTime();
  if (label) {
    movex += speed * dt;
    GetTransform()->SetLocalPosition({startx - movex, 0, 0});
    // With a width of 200 and startx 340 the line stops once movex passes 890, after about 12.7
    // seconds at speed 70.
    if (startx - movex < -350 - width) bMove = false;
  } else if (Elabel) {
    if (static_cast<float>(engine::Time::GameTime()) - showTime < 3) return;
    movex += speed * dt;
    GetTransform()->SetLocalPosition({-350, movex, 0});
    if (movex > 50) bMove = false;
  }
}
