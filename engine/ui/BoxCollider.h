#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// The rectangle in which the input camera finds its object, in the object's local units.
class BoxCollider : public Component {
 public:
  Vector3 center;
  Vector3 size;
  bool enabled = true;

  // True when a point in the object's local space lies inside the box (edges included).
  bool ContainsLocal(Vector3 local) const;
};

}  // namespace engine::ui
