#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class GameCamera;

// Finds the battle camera and the effect roots once, at its first use, and caches the screen
// size in interface units. The first use comes with the first screen that needs the screen size
// (or a billboard behaviour); roots missing at that moment stay missing for the run.
class GlobalScripts {
 public:
  // The one instance, made (and Reset) at the first use.
  static GlobalScripts* g_Instance();
  static GlobalScripts* Instance() { return g_Instance(); }

  // The screen in interface units: the UI root's pixel-size adjustment times the screen's pixels.
  // Computed at the first read and kept; 0 (and nothing kept) while there is no UI root.
  static float ScreenWidth();
  static float ScreenHeight();
  static void SetScreenWidth(float value) { m_ScreenWidth = value; }
  static void SetScreenHeight(float value) { m_ScreenHeight = value; }
  static float UIpixelAdjustment();
  static float GetScreenScale();

  // Looks up "MainRoot/EffectRoot", "UIRoot_uipkg/Camera/EffectObject" and the battle camera on
  // "CameraRoot/MainCamera" (adding its component when it has none).
  void Reset();

  // Forgets the instance and the caches, so that the next use looks everything up again on the
  // current engine (a new engine in tests).
  static void Forget();

  engine::Ref<GameCamera> mGameCamera;
  engine::Ref<engine::Transform> mEffectRoot;
  engine::Ref<engine::Transform> mUIEffectRoot;

 private:
  static float m_ScreenWidth;
  static float m_ScreenHeight;
  static float m_UIpixelAdjustment;
};
