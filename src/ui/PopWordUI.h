#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/UIScreen.h"

// The toast layer (EUILogicType 5, tip layer): each Pop clones the hidden template "word_item",
// which rises 300 units while it fades out and is destroyed 4 s later (game time). Each toast is
// drawn 2 deeper than the one before; the depth is never reset.
class PopWordUI : public UIScreen<PopWordUI, EUILogicType::PopWordUI> {
 public:
  // Widget paths below the screen root: the toast template and its background.
  static constexpr std::string_view kWordItem = "word_item";
  static constexpr std::string_view kWordItemSprite = "word_item/Sprite";
  // The background of a toast (a copy of word_item), below the toast.
  static constexpr std::string_view kToastSprite = kWordItemSprite.substr(kWordItem.size() + 1);
  static constexpr std::array kWidgets = {kWordItem, kWordItemSprite};

  int depth = 0;
  // The toast template; empty until the set-up and after the layer was destroyed.
  engine::Ref<engine::GameObject> itemObj;

  static constexpr float kLifeSeconds = 4.0f;
  static constexpr float kRise = 300.0f;

  // One toast in white, or in the given colour; before the layer exists the text is dropped and
  // the layer is opened.
  void Pop(const std::string& text);
  void Pop(const std::string& text, float r, float g, float b, float a);

  void Awake(UIBehaviourBase* ui) override;
  // Forgets the template; does not run the base version (the weak bindings read as empty anyway).
  void Destroy() override;
};
