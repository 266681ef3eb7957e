/*
 * Checks that the templates and nodes the screens look up are declared as asset requirements, and
 * that the linter notices when one is absent. UIScreenPaths::Declare() has to run before the
 * requirements are searched or linted. The lint test runs once over the project's own asset roots,
 * then again with a scratch root holding a deliberately incomplete template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/boot/GameBoot.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/testing/AssetProbes.h"
#include "tools/assetlint/AssetLint.h"
#include "ui/UIScreenPaths.h"

namespace fs = std::filesystem;

namespace {

// Both parts must match exactly. An empty node asks for the requirement on the template itself,
// not on something inside it.
bool Declared(const std::string& path, const std::string& node) {
  for (const engine::AssetRequirement& need : engine::AssetRequirements::All()) {
    if (need.path == path && need.node == node) return true;
  }
  return false;
}

bool Mentions(const assetlint::Report& report, const std::string& text) {
  for (const assetlint::Problem& problem : report.problems) {
    if (problem.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TEST(ScreenAssetsLint, EveryScreenAFlowOpensAndEveryLookedUpPathIsDeclared) {
  UIScreenPaths::Declare();
  for (const UIScreenPaths& entry : UIScreenPaths::All()) {
    const std::string path = UIScreenPaths::TemplatePath(entry.screen);
    EXPECT_TRUE(Declared(path, "")) << entry.screen;
    for (const std::string& node : entry.nodes) EXPECT_TRUE(Declared(path, node)) << entry.screen << " " << node;
  }
  EXPECT_TRUE(Declared(UIScreenPaths::TemplatePath("MessageBoxUI"), "ButtonCancle/Button/Label"));
  EXPECT_TRUE(Declared(UIScreenPaths::TemplatePath("LoadingUI"), "BottomAnchor/ProgressBar"));
  EXPECT_TRUE(Declared(UIScreenPaths::TemplatePath("LanguageUI"), "setting/Grid/3"));
  EXPECT_TRUE(Declared(UIScreenPaths::TemplatePath("PopWordUI"), "word_item/Sprite"));
  EXPECT_TRUE(Declared(UIScreenPaths::TemplatePath("ShopUI"), "info/item/Sprite2/Button/Label"));
  EXPECT_FALSE(Declared(UIScreenPaths::TemplatePath("MapUI"), ""));  // a member without a screen
}

TEST(ScreenAssetsLint, TheProjectScreensPassAndAScreenMissingAWidgetFails) {
  GameBoot::RegisterComponents();
  UIScreenPaths::Declare();
  const assetlint::Report good = assetlint::Lint(engine::testing::ProjectAssetRoots());
  for (const assetlint::Problem& problem : good.problems) ADD_FAILURE() << problem.file << ": " << problem.text;

  // The random suffix keeps runs that share a temporary directory from writing into each other's
  // scratch folder.
  std::random_device seed;
  const fs::path scratch = fs::temp_directory_path() / ("ui-lint-" + std::to_string(seed()));
  fs::create_directories(scratch / "BuildResData/ResUI/UIPKG");
  std::ofstream(scratch / "BuildResData/ResUI/UIPKG/MessageBoxUI_uipkg.json")
      << R"({"name": "MessageBoxUI", "children": [{"name": "infoLabel"}]})";
  // The scratch root goes in first: the failure expected below depends on its MessageBoxUI being
  // used in place of the project's template of the same name.
  std::vector<fs::path> roots{scratch};
  for (const fs::path& root : engine::testing::ProjectAssetRoots()) roots.push_back(root);
  const assetlint::Report bad = assetlint::Lint(roots);
  EXPECT_TRUE(Mentions(bad, "needs the node 'ButtonOK/Button' in 'BuildResData/ResUI/UIPKG/MessageBoxUI_uipkg'"));
  // The scratch template does contain infoLabel, so reporting it would mean that the linter
  // rejects the whole file and not just the absent nodes.
  EXPECT_FALSE(Mentions(bad, "needs the node 'infoLabel'"));
  // With an error code, remove_all reports a failed clean-up there and does not throw out of the
  // test.
  std::error_code ec;
  fs::remove_all(scratch, ec);
}
