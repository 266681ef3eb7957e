/*
 * Sizes the widget on its own object against the screen size from GlobalScripts. The work happens
 * in one pass of Start: it picks the widget, resizes it by m_scalcType, adds a panel if one is
 * needed, then switches the component off. A later change of screen size is therefore not
 * followed.
 */
#include "ui/UIFixSceneSprite.h"

#include <cmath>

#include "core/GlobalScripts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace {
// Rounds up, so a scaled side never ends a fraction short of the screen edge.
int Up(float value) { return static_cast<int>(std::ceil(value)); }
}  // namespace

void UIFixSceneSprite::Start() {
  device_width = GlobalScripts::ScreenWidth();
  device_height = GlobalScripts::ScreenHeight();
  engine::GameObject* go = GetGameObject();
  engine::ui::Sprite* sprite = go->GetComponent<engine::ui::Sprite>();
  engine::ui::Widget* widget = sprite;
  // A sprite is preferred; with only a texture, `sprite` stays null and sliced() below does
  // nothing.
  if (widget == nullptr) widget = go->GetComponent<engine::ui::Texture>();
  if (widget == nullptr) {
    engine::Log::Error("UIFixSceneSprite no sprite or texture on " + go->Name());
    SetEnabled(false);
    return;
  }
  auto sliced = [sprite] {
    if (sprite != nullptr) sprite->type = engine::ui::Sprite::Type::Sliced;
  };
  switch (m_scalcType) {
    case ScalcType::ScaleByHeight: {
      widget->MakePixelPerfect();
      if (widget->height > 0) {
        // The factor is taken once, before either side changes, which keeps the proportions:
        // 1000x500 on a screen 750 high gives 1.5, so 1500x750.
        const float factor = device_height / static_cast<float>(widget->height);
        widget->width = Up(static_cast<float>(widget->width) * factor);
        widget->height = Up(static_cast<float>(widget->height) * factor);
      }
      break;
    }
    case ScalcType::ScaleByWidth: {
      widget->MakePixelPerfect();
      // Enlarges only when the screen is proportionally wider than the picture: 1000x500 on
      // 1200x500 (2.4 against 2) becomes 1200x600. Otherwise the size set by MakePixelPerfect
      // stays.
      if (widget->width > 0 && widget->height > 0 && device_height > 0 &&
          device_width / device_height > static_cast<float>(widget->width) / static_cast<float>(widget->height)) {
        const float factor = device_width / static_cast<float>(widget->width);
        widget->width = Up(static_cast<float>(widget->width) * factor);
        widget->height = Up(static_cast<float>(widget->height) * factor);
      }
      break;
    }
    case ScalcType::StretchHeight:
      sliced();
      widget->height = Up(device_height);
      break;
    case ScalcType::StretchFull:
      sliced();
      widget->width = Up(device_width + 2);
      widget->height = Up(device_height + 2);
      break;
    case ScalcType::StretchWidth:
      sliced();
      widget->width = Up(device_width);
      break;
  }
  if ((m_scalcType == ScalcType::ScaleByHeight || m_scalcType == ScalcType::ScaleByWidth) &&
      widget->FindPanel() == nullptr) {
    go->AddComponent<engine::ui::Panel>();
  }
  SetEnabled(false);
}
