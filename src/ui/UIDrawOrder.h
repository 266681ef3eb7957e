#pragma once

#include <string_view>

#include "ui/EUILogicType.h"

namespace engine {
class GameObject;
}

// How a screen is opened, which decides where it is drawn. Screens of a later layer are drawn
// above those of an earlier one; the tip layer's are drawn above every screen.
enum class EUIDrawLayer : int {
  Frame,       // the main screen's frame with its tab bar
  Page,        // the tab pages and the title menu
  Full,        // full screens over the pages (the battle)
  Over,        // screens opened over others (lists, details, settings, slots)
  Picker,      // pickers opened from a screen to choose one thing
  Dialog,      // dialogs: results, pop-ups, offers, tips
  MessageBox,  // the message box, above whatever opened it
  Busy,        // the busy indicator and the start-up loading screen
  TipCover,    // tip layer: the full-screen fade
  Toast,       // tip layer: the rising toasts
  Debug,       // tip layer: the debug panel
};

// The one draw order of the interface. Every screen's panel depth comes from here: its layer's
// base, or, when the screen is opened from another that is drawn higher, one step above that
// opener (a screen opened from another is always drawn above it). A screen's own inner panels keep
// their order inside its step; the models it shows sit kModelAbove over its panel, above all its
// widgets and below anything opened over it.
class UIDrawOrder {
 public:
  static constexpr int kLayerSpan = 1000;  // depths of one layer: base .. base + kLayerSpan - 1
  static constexpr int kScreenStep = 20;   // a screen opened over another: this much higher
  static constexpr int kInnerSpan = 10;    // a screen's inner panels: depth .. depth + kInnerSpan - 1
  static constexpr int kModelAbove = kInnerSpan;  // its models: from depth + kModelAbove
  // The tip layer's panels: above every screen, and above the battle's casting models (which raise
  // their sorting order up to 10 while they cast).
  static constexpr int kTipSortingOrder = 100;

  // A screen's layer; one the table does not list is drawn as opened over others.
  static EUIDrawLayer LayerOf(std::string_view screen);
  static bool Listed(std::string_view screen);
  static EUIDrawLayer LayerOf(EUILogicType type);
  static int BaseDepth(EUIDrawLayer layer);
  static bool OnTipLayer(EUIDrawLayer layer);
  // The depth of a screen of `layer` opened from a screen at `openerDepth` (none: < 0): its
  // layer's base, or one step above the opener when that is higher. The frame stays at its base.
  static int DepthFor(EUIDrawLayer layer, int openerDepth);

  // The screen root an object belongs to (the child of a layer node above it), or none.
  static engine::GameObject* ScreenOf(const engine::GameObject* inside);
  // The depth of the screen panel of the screen an object belongs to (0 when there is none).
  static int ScreenDepthOf(const engine::GameObject* inside);
  // The depth for a model shown in a screen: `above` steps over its screen's models' base.
  static int ModelDepth(const engine::GameObject* inside, int above = 0);
  // Sets a screen's panel depth and sorting order (adding a panel when it has none) and moves its
  // inner panels along. A screen fresh from its template (`fromTemplate`) has its inner panels
  // brought inside its own span first, in their order.
  static void Place(engine::GameObject* screen, int depth, int sortingOrder = 0, bool fromTemplate = false);
};
