/*
 * Takes a rectangle in world space, picks a point on it by pivot fraction and moves the object
 * there, keeping its z. The rectangle is read anew on each Apply, so a repeating anchor follows a
 * moved container or a resized screen at its next Update.
 */
#include "engine/ui/Anchor.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// A width of zero or less counts as not tall, which also avoids the division.
bool Anchor::IsTallScreen() {
  const int width = Application::ScreenWidth();
  if (width <= 0) return false;
  return IsTallScreen(static_cast<float>(Application::ScreenHeight()) / static_cast<float>(width));
}

// The copy constructor takes the container reference as it is; the clone map then redirects it for
// the copied hierarchy.
void Anchor::OnCloned(const CloneMap& map) { container = map.Remap(container); }

void Anchor::Apply() {
  Vector3 min, max;
  if (Widget* widget = container.Get()) {
    const Matrix4 toWorld = widget->GetTransform()->LocalToWorld();
    const Vector2 a = widget->LocalMin(), b = widget->LocalMax();
    min = toWorld.MultiplyPoint({a.x, a.y, 0});
    max = toWorld.MultiplyPoint({b.x, b.y, 0});
  } else {
    UiSystem& ui = UiSystem::Current();
    min = ui.ScreenToWorld({0, 0});
    max = ui.ScreenToWorld({static_cast<float>(Application::ScreenWidth()),
                            static_cast<float>(Application::ScreenHeight())});
  }
  const Vector2 f = PivotFraction(side);
  const float w = max.x - min.x, h = max.y - min.y;
  // The relative offset scales with the rectangle and the pixel offset does not: min.x 0, width
  // 200, fraction 0.5, relative 0.1 and pixel 5 give 200 * 0.6 + 5 = 125.
  float x = min.x + w * (f.x + relativeOffset.x) + pixelOffset.x;
  float y = min.y + h * (f.y + relativeOffset.y) + pixelOffset.y;
  // The test looks at the screen alone, so anchors inside a container are shifted too.
  if (IsTallScreen()) {
    if (side == Pivot::TopLeft || side == Pivot::Top || side == Pivot::TopRight) y -= kTopInset;
    if (side == Pivot::BottomLeft || side == Pivot::Bottom || side == Pivot::BottomRight) {
      y += kBottomInset;
    }
  }
  Transform* transform = GetTransform();
  const Vector3 current = transform->Position();
  transform->SetPosition({x, y, current.z});
  applied_ = true;
}

void Anchor::Start() { Apply(); }

void Anchor::Update() {
  if (runOnlyOnce && applied_) return;
  Apply();
}

}  // namespace engine::ui
