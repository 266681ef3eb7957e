#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine::ui::testing {

// A fresh engine with a 720 x 1280 screen and a UI root with one panel at the top.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderrEnabled(false);
    Application::SetScreenSize(720, 1280);
    root = GameObject::Create("Root");
    root->AddComponent<UiRoot>();
    root->AddComponent<Panel>();
  }

  // A box of `size` units at `pos` under `parent` (the root by default), drawn at `depth`.
  GameObject* Box(const std::string& name, Vector3 pos, float size, int depth,
                  GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, (parent != nullptr ? parent : root)->GetTransform());
    object->GetTransform()->SetLocalPosition(pos);
    auto* widget = object->AddComponent<Widget>();
    widget->depth = depth;
    widget->width = widget->height = static_cast<int>(size);
    object->AddComponent<BoxCollider>()->size = {size, size, 0};
    return object;
  }

  engine::testing::TestBed bed;
  GameObject* root = nullptr;
};

}  // namespace engine::ui::testing
