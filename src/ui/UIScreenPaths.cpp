/*
 * Collects the table rows marked Shipped, with their widget paths, into one list that is built on
 * the first call of All and then kept. Declare walks that list and requires each template and
 * node. It runs during static initialisation, through the constant at the end, so the table's rows
 * must be readable by then.
 */
#include "ui/UIScreenPaths.h"

#include "engine/assets/AssetRequirements.h"
#include "ui/ScreenTable.h"

const std::vector<UIScreenPaths>& UIScreenPaths::All() {
  static const std::vector<UIScreenPaths> screens = [] {
    std::vector<UIScreenPaths> out;
    for (const ScreenRow& row : ScreenTable::Rows()) {
      if (row.asset != ScreenTemplate::Shipped) continue;
      UIScreenPaths entry{std::string(row.name), {}};
      for (std::string_view node : row.widgets()) entry.nodes.emplace_back(node);
      out.push_back(std::move(entry));
    }
    return out;
  }();
  return screens;
}

std::string UIScreenPaths::TemplatePath(const std::string& screen) { return ScreenTable::TemplatePath(screen); }

void UIScreenPaths::Declare() {
  static const bool declared = [] {
    for (const UIScreenPaths& entry : All()) {
      const std::string where = "screen " + entry.screen;
      engine::AssetRequirements::RequireAsset(TemplatePath(entry.screen), where);
      for (const std::string& node : entry.nodes) {
        engine::AssetRequirements::RequireNode(TemplatePath(entry.screen), node, where);
      }
    }
    // The tap effect has no screen row, so it is required by its own path.
    engine::AssetRequirements::RequireAsset("BuildResData/ResEffect/EffectPKG/ui019_dianji_effectpkg",
                                            "the input camera's tap effect");
    return true;
  }();
  (void)declared;
}

namespace {
const bool kDeclared = (UIScreenPaths::Declare(), true);
}  // namespace
