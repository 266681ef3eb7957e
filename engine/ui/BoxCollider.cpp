/*
 * Tests a point against the box in x and y only; z and the enabled flag play no part.
 */
#include "engine/ui/BoxCollider.h"

#include <cmath>

namespace engine::ui {

bool BoxCollider::ContainsLocal(Vector3 local) const {
  if (size.x <= 0 || size.y <= 0) return false;
  return std::fabs(local.x - center.x) <= size.x * 0.5f &&
         std::fabs(local.y - center.y) <= size.y * 0.5f;
}

}  // namespace engine::ui
