/*
 * Converts between screen pixels and UI units through one scale factor, worked out afresh on each
 * call from the design and screen sizes. Point mapping also goes through the root's transform, so
 * moving or scaling the root shifts the results. Roots register with the UI system in Awake, and
 * the static lookups find them there.
 */
#include "engine/ui/UiRoot.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

float UiRoot::Adjustment(int designWidth, int designHeight, int screenWidth, int screenHeight) {
  // Sizes of zero or less give 1, which also keeps the division in WorldToScreen off zero.
  if (designWidth <= 0 || designHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  const double screenAspect = static_cast<double>(screenHeight) / screenWidth;
  const double designAspect = static_cast<double>(designHeight) / designWidth;
  // Fit the whole design rectangle: a taller screen keeps the design width, a wider one the
  // design height.
  const double activeHeight =
      screenAspect > designAspect ? designWidth * screenAspect : static_cast<double>(designHeight);
  // For a 720 by 1280 design on 1080 by 2400 pixels, activeHeight is 1600 and the result 2/3, so
  // ScreenSize is 720 by 1600.
  return static_cast<float>(activeHeight / screenHeight);
}

float UiRoot::PixelSizeAdjustment() const {
  return Adjustment(manualWidth, manualHeight, Application::ScreenWidth(),
                    Application::ScreenHeight());
}

Vector2 UiRoot::ScreenSize() const {
  const float adjust = PixelSizeAdjustment();
  return {static_cast<float>(Application::ScreenWidth()) * adjust,
          static_cast<float>(Application::ScreenHeight()) * adjust};
}

Vector3 UiRoot::ScreenToWorld(Vector2 pixels) const {
  const float adjust = PixelSizeAdjustment();
  const Vector3 local{(pixels.x - static_cast<float>(Application::ScreenWidth()) * 0.5f) * adjust,
                      (pixels.y - static_cast<float>(Application::ScreenHeight()) * 0.5f) * adjust,
                      0};
  return GetTransform()->LocalToWorld().MultiplyPoint(local);
}

Vector2 UiRoot::WorldToScreen(Vector3 world) const {
  const float adjust = PixelSizeAdjustment();
  const Vector3 local = GetTransform()->WorldToLocal().MultiplyPoint(world);
  return {local.x / adjust + static_cast<float>(Application::ScreenWidth()) * 0.5f,
          local.y / adjust + static_cast<float>(Application::ScreenHeight()) * 0.5f};
}

UiRoot* UiRoot::Current() {
  // UiSystem::Current() needs an engine and creates its system on first use, so this check must
  // come first.
  if (Engine::Current() == nullptr) return nullptr;
  return UiSystem::Current().Root();
}

Vector2 UiRoot::CurrentScreenSize() {
  if (UiRoot* root = Current()) return root->ScreenSize();
  // Without an engine the screen is not consulted; with one but no root, the real screen is fitted
  // to the default design.
  if (Engine::Current() == nullptr) return {720, 1280};
  const float adjust =
      Adjustment(720, 1280, Application::ScreenWidth(), Application::ScreenHeight());
  return {static_cast<float>(Application::ScreenWidth()) * adjust,
          static_cast<float>(Application::ScreenHeight()) * adjust};
}

void UiRoot::Awake() { UiSystem::Current().AddRoot(this); }

}  // namespace engine::ui
