#include "ui/UIScaleSizeForPad.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"

void UIScaleSizeForPad::Register() {
  engine::ComponentRegistry::Register<UIScaleSizeForPad>(
      "UIScaleSizeForPad",
      [](UIScaleSizeForPad& c, engine::FieldSource& f) { return f.Read("PadScaleSize", c.PadScaleSize); });
}

namespace {
// Also when this file is linked in: templates may name it before the first screen opens.
const bool kRegistered = (UIScaleSizeForPad::Register(), true);
}  // namespace
