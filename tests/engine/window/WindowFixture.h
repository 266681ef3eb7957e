/*
 * Adds one-call builders for sprites and labels to the UI engine fixture. Each makes a game object
 * under the given parent, or under the fixture's root if there is none, and returns the new widget
 * so that a test can set further fields.
 */
#pragma once

#include <string>

#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine::window::testing {

// The widget suites' engine (a 720 x 1280 screen, a UI root with a panel) with sprites and labels.
class WindowFixture : public ui::testing::UiFixture {
 protected:
  // `pos` is relative to the parent, so a nested widget moves along with it.
  ui::Sprite* AddSprite(const std::string& name, Vector3 pos, int w, int h, int depth, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, (parent != nullptr ? parent : root)->GetTransform());
    object->GetTransform()->SetLocalPosition(pos);
    auto* sprite = object->AddComponent<ui::Sprite>();
    sprite->width = w;
    sprite->height = h;
    sprite->depth = depth;
    return sprite;
  }

  ui::Label* AddLabel(const std::string& name, const std::string& text, Vector3 pos, int depth,
                      GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, (parent != nullptr ? parent : root)->GetTransform());
    object->GetTransform()->SetLocalPosition(pos);
    auto* label = object->AddComponent<ui::Label>();
    label->SetText(text);
    // A fixed box; tests that need another size change it on the returned label.
    label->width = 400;
    label->height = 60;
    label->fontSize = 40;
    label->depth = depth;
    return label;
  }
};

}  // namespace engine::window::testing
