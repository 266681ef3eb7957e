/*
 * Finds the panels above a panel by walking up the transforms, and answers alpha and clip
 * questions from current field values; nothing is cached.
 */
#include "engine/ui/Panel.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {

Panel* Panel::ParentPanel() const {
  Transform* node = GetTransform() != nullptr ? GetTransform()->Parent() : nullptr;
  for (; node != nullptr; node = node->Parent()) {
    if (Panel* panel = node->GetGameObject()->GetComponent<Panel>()) return panel;
  }
  return nullptr;
}

float Panel::FinalAlpha() const {
  float result = alpha;
  for (Panel* above = ParentPanel(); above != nullptr; above = above->ParentPanel()) {
    result *= above->alpha;
  }
  return result;
}

bool Panel::ClipContainsLocal(Vector3 local) const {
  if (!clipping) return true;
  const float cx = clipCenter.x + clipOffset.x, cy = clipCenter.y + clipOffset.y;
  // Edges count as inside and z is ignored: height 100 around y = -50 accepts -100 to 0.
  return std::fabs(local.x - cx) <= clipSize.x * 0.5f &&
         std::fabs(local.y - cy) <= clipSize.y * 0.5f;
}

}  // namespace engine::ui
