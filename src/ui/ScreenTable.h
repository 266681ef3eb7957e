#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/EUILogicType.h"

class UILogicBase;

// Where a screen is placed: the screen layer ("UIRoot_uipkg/Camera/UIParent"), the tip layer
// (".../UITips"), or nowhere for a member without a screen.
enum class ScreenLayer { Screen, Tip, None };
// Whether the game ships the screen's template "BuildResData/ResUI/UIPKG/<Name>_uipkg": the asset
// lint then requires it and every widget path the logic lists. Later: not made yet (opening it
// logs the missing asset). None: a member without a screen.
enum class ScreenTemplate { Shipped, Later, None };

// One row of the screen table (ui/ScreenRows.h).
struct ScreenRow {
  EUILogicType type;
  std::string_view name;
  ScreenLayer layer;
  ScreenTemplate asset;
  // The logic's Instance; nullptr for a member without a screen.
  UILogicBase& (*logic)();
  // The widget paths below the screen root that the logic looks up (its kWidgets).
  std::span<const std::string_view> (*widgets)();
};

// The screen table, read by the registry (names and fill order), the screen manager (layers) and
// the asset lint (templates and widget paths).
class ScreenTable {
 public:
  // Every row: the screens in the registry's fill order, then the members without a screen.
  static std::span<const ScreenRow> Rows();
  static const ScreenRow* Find(EUILogicType type);
  static const ScreenRow* Find(std::string_view name);
  // "BuildResData/ResUI/UIPKG/<name>_uipkg".
  static std::string TemplatePath(std::string_view name);
};

// The table's hooks into each screen's own file, defined there by QUESSEL_SCREEN(Name).
#define QUESSEL_SCREEN_HOOKS(Name, ...)       \
  UILogicBase& ScreenLogicOf_##Name();        \
  std::span<const std::string_view> ScreenWidgetsOf_##Name();
#define QUESSEL_NO_SCREEN_HOOKS(Name, value)
QUESSEL_SCREEN_ROWS(QUESSEL_SCREEN_HOOKS, QUESSEL_NO_SCREEN_HOOKS)
#undef QUESSEL_SCREEN_HOOKS
#undef QUESSEL_NO_SCREEN_HOOKS

// In the screen's .cpp: connects the table's row of `Name` to the class `Name` (its Instance and
// its kWidgets). A row without it fails to link, naming the screen.
#define QUESSEL_SCREEN(Name)                                                                   \
  UILogicBase& ScreenLogicOf_##Name() { return Name::Instance(); }                             \
  std::span<const std::string_view> ScreenWidgetsOf_##Name() { return Name::kWidgets; }        \
  static_assert(true, "")
