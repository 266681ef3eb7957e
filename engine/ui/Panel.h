#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Groups the widgets below it: its depth orders whole panels, its alpha multiplies theirs, and
// with clipping on only the part of them inside the clip rectangle is shown and hit-tested.
class Panel : public Component {
 public:
  int depth = 0;
  int sortingOrder = 0;
  float alpha = 1;
  bool clipping = false;
  Vector2 clipCenter;  // local units
  Vector2 clipSize;
  Vector2 clipOffset;  // moved against the content by a scroll view

  // The alpha of this panel times that of every panel above it.
  float FinalAlpha() const;
  // The nearest panel strictly above this one.
  Panel* ParentPanel() const;
  // True when a point in the panel's local space lies inside its clip rectangle (or clipping is
  // off).
  bool ClipContainsLocal(Vector3 local) const;
};

}  // namespace engine::ui
