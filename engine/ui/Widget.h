#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::ui {

class Panel;

// Nine points of a rectangle, used for a widget's pivot and an anchor's side.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0..1, 0..1) of a pivot within a rectangle, from the bottom-left corner.
Vector2 PivotFraction(Pivot pivot);

// The local matrix of a transform (position, rotation, scale); unrotated ones, nearly every
// widget, skip the trigonometry. Walks of the tree multiply these down from the roots.
Matrix4 LocalMatrix(const Transform& transform);

// A world-space offset (UI units) as an offset of the local position of `transform`.
Vector2 WorldDeltaToLocal(const Transform& transform, Vector2 delta);

// The base of everything drawn: a rectangle of width by height around its pivot, a colour with
// alpha and a depth (higher is drawn above, within its panel).
class Widget : public Behaviour {
 public:
  Color color;
  int depth = 0;
  int width = 100;
  int height = 100;
  Pivot pivot = Pivot::Center;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // The alpha it is drawn with: its own times that of every panel above it.
  float FinalAlpha() const;
  // The nearest panel on this object or above it; nullptr when none.
  Panel* FindPanel() const;

  // Local-space rectangle: bottom-left and top-right corners.
  Vector2 LocalMin() const;
  Vector2 LocalMax() const;
  // World-space centre of the rectangle.
  Vector3 WorldCenter() const;

  // Snaps the position to whole units and, for sized widgets, the size to the asset's own.
  virtual void MakePixelPerfect();
};

}  // namespace engine::ui
