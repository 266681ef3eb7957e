/*
 * Works out a widget's geometry and drawn alpha. A pivot becomes a fraction of the rectangle, the
 * fraction and the size give the local corners, and the object's matrix carries their midpoint to
 * world space. Nothing is cached, so results follow the current fields and parents.
 */
#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

Vector2 PivotFraction(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0, 1};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::BottomRight: return {1, 0};
  }
  return {0.5f, 0.5f};
}

Matrix4 LocalMatrix(const Transform& t) {
  const Vector3 euler = t.LocalEulerAngles();
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) {
    return Matrix4::TRS(t.LocalPosition(), euler, t.LocalScale());
  }
  // Without rotation the scale sits alone on the diagonal and the position in the last column.
  const Vector3 p = t.LocalPosition(), s = t.LocalScale();
  Matrix4 m;
  m.m[0][0] = s.x;
  m.m[1][1] = s.y;
  m.m[2][2] = s.z;
  m.m[0][3] = p.x;
  m.m[1][3] = p.y;
  m.m[2][3] = p.z;
  return m;
}

Vector2 WorldDeltaToLocal(const Transform& transform, Vector2 delta) {
  const Transform* parent = transform.Parent();
  if (parent == nullptr) return delta;
  const Matrix4 toLocal = parent->WorldToLocal();
  // Subtracting the mapped origin cancels the parent's translation: under a parent scaled by 2,
  // (10, 0) becomes (5, 0).
  const Vector3 a = toLocal.MultiplyPoint({0, 0, 0});
  const Vector3 b = toLocal.MultiplyPoint({delta.x, delta.y, 0});
  return {b.x - a.x, b.y - a.y};
}

Panel* Widget::FindPanel() const {
  // The search starts at the widget's own object, so a panel there wins over one higher up.
  for (Transform* node = GetTransform(); node != nullptr; node = node->Parent()) {
    if (Panel* panel = node->GetGameObject()->GetComponent<Panel>()) return panel;
  }
  return nullptr;
}

float Widget::FinalAlpha() const {
  Panel* panel = FindPanel();
  return color.a * (panel != nullptr ? panel->FinalAlpha() : 1.0f);
}

Vector2 Widget::LocalMin() const {
  const Vector2 f = PivotFraction(pivot);
  // A 100 by 40 widget with a TopLeft pivot (0, 1) spans (0, -40) to (100, 0).
  return {-f.x * static_cast<float>(width), -f.y * static_cast<float>(height)};
}

Vector2 Widget::LocalMax() const {
  const Vector2 min = LocalMin();
  return {min.x + static_cast<float>(width), min.y + static_cast<float>(height)};
}

Vector3 Widget::WorldCenter() const {
  const Vector2 min = LocalMin(), max = LocalMax();
  return GetTransform()->LocalToWorld().MultiplyPoint(
      {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, 0});
}

void Widget::MakePixelPerfect() {
  Transform* transform = GetTransform();
  if (transform == nullptr) return;
  Vector3 p = transform->LocalPosition();
  // Halves round away from zero: 2.5 becomes 3, -2.5 becomes -3.
  transform->SetLocalPosition({std::round(p.x), std::round(p.y), std::round(p.z)});
}

}  // namespace engine::ui
