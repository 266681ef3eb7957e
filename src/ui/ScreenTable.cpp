/*
 * Expands the screen rows into one constant array and answers lookups by walking it from the
 * front. A screen's row holds pointers to its two hook functions, so building the array calls
 * neither of them. The rows handed out are static and stay valid for the whole run.
 */
#include "ui/ScreenTable.h"

#include <algorithm>

namespace {

#define QUESSEL_SCREEN_ROW(Name, value, layer, asset)                                            \
  ScreenRow{EUILogicType::Name, #Name, ScreenLayer::layer, ScreenTemplate::asset, \
            &ScreenLogicOf_##Name, &ScreenWidgetsOf_##Name},
#define QUESSEL_NO_SCREEN_ROW(Name, value) \
  ScreenRow{EUILogicType::Name, #Name, ScreenLayer::None, ScreenTemplate::None, nullptr, nullptr},

constexpr ScreenRow kRows[] = {QUESSEL_SCREEN_ROWS(QUESSEL_SCREEN_ROW, QUESSEL_NO_SCREEN_ROW)};

#undef QUESSEL_SCREEN_ROW
#undef QUESSEL_NO_SCREEN_ROW

// Compares each pair once at compile time, so a duplicate stops the build. Both lookups return the
// first match, and a second row with the same key would stay hidden from them.
constexpr bool NamesAndValuesAreUnique() {
  for (size_t i = 0; i < std::size(kRows); ++i) {
    for (size_t j = i + 1; j < std::size(kRows); ++j) {
      if (kRows[i].type == kRows[j].type || kRows[i].name == kRows[j].name) return false;
    }
  }
  return true;
}
static_assert(NamesAndValuesAreUnique(), "two rows of the screen table share a value or a name");

}  // namespace

std::span<const ScreenRow> ScreenTable::Rows() { return kRows; }

const ScreenRow* ScreenTable::Find(EUILogicType type) {
  auto it = std::find_if(std::begin(kRows), std::end(kRows), [type](const ScreenRow& row) { return row.type == type; });
  return it != std::end(kRows) ? &*it : nullptr;
}

const ScreenRow* ScreenTable::Find(std::string_view name) {
  auto it = std::find_if(std::begin(kRows), std::end(kRows), [name](const ScreenRow& row) { return row.name == name; });
  return it != std::end(kRows) ? &*it : nullptr;
}

std::string ScreenTable::TemplatePath(std::string_view name) {
  return "BuildResData/ResUI/UIPKG/" + std::string(name) + "_uipkg";
}
