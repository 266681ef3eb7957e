#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

// The top of an interface: fixes the design resolution and maps screen pixels to UI units. The
// interface is portrait and designed for 720 by 1280 units; the whole design rectangle always
// fits the screen, so a screen taller than 16:9 shows more units in height (720 wide) and a
// wider one more in width (1280 high). UI units are world units below the root; the root's
// origin is the centre of the screen.
class UiRoot : public Behaviour {
 public:
  int manualWidth = 720;
  int manualHeight = 1280;

  // UI units per screen pixel on the current screen.
  float PixelSizeAdjustment() const;
  // The screen's size in UI units.
  Vector2 ScreenSize() const;
  // A screen pixel (origin bottom-left) as a world point on the root's plane, and back.
  Vector3 ScreenToWorld(Vector2 pixels) const;
  Vector2 WorldToScreen(Vector3 world) const;

  // The first live root of the current engine; nullptr when there is none.
  static UiRoot* Current();
  // Screen size in UI units of the current root (the default design without one).
  static Vector2 CurrentScreenSize();
  // UI units per pixel for a screen of the given pixels under a design resolution.
  static float Adjustment(int designWidth, int designHeight, int screenWidth, int screenHeight);

 protected:
  void Awake() override;
};

}  // namespace engine::ui
