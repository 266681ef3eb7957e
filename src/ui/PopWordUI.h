#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/UILogicBase.h"

// The toast layer (EUILogicType 5, tip layer): each Pop clones the hidden template "word_item",
// which rises 300 units while it fades out and is destroyed 4 s later (game time). Each toast is
// drawn 2 deeper than the one before; the depth is never reset.
class PopWordUI : public UILogicBase {
 public:
  static PopWordUI& Instance();

  int depth = 0;
  // The toast template; empty until the set-up and after the layer was destroyed.
  engine::Ref<engine::GameObject> itemObj;

  static constexpr float kLifeSeconds = 4.0f;
  static constexpr float kRise = 300.0f;

  // Opens the toast layer on the tip layer.
  void Open();
  // One toast in white, or in the given colour; before the layer exists the text is dropped and
  // the layer is opened.
  void Pop(const std::string& text);
  void Pop(const std::string& text, float r, float g, float b, float a);

  void Awake(UIBehaviourBase* ui) override;
  // Forgets the template; does not run the base version (the weak bindings read as empty anyway).
  void Destroy() override;
};
