/*
 * Runs the asset linter over the project's own roots, over two fixture folders kept in the source
 * tree, and over files written to a fresh source root. Component types must be registered and
 * requirements declared before Lint is called, since its findings depend on both. The problems it
 * returns are mostly joined into one string, in which the tests look for the expected messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include "engine/anim/SpriteAnimation.h"
#include "engine/assets/AssetRequirements.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldSource.h"
#include "tests/engine/assets/AssetFixture.h"
#include "tools/assetlint/AssetLint.h"
#if __has_include("engine/ui/UiComponents.h")
#include "engine/ui/UiComponents.h"
// Set only where the UI header is present, so the test also builds without the widget types.
#define ASSETLINT_TEST_UI 1
#endif

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// An absolute path from the build settings, so the fixtures are found whatever the working
// directory is.
const fs::path kFixtures = fs::path(QUESSEL_SOURCE_DIR) / "tests/engine/assets/lint";

// Points at an audio source elsewhere in its template.
class Speaker : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> source;
};

class AssetLintTest : public assets_test::AssetTest {
 protected:
  AssetLintTest() {
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
#ifdef ASSETLINT_TEST_UI
    engine::ui::RegisterComponents();  // the widget types the project's screens use
#endif
    engine::ComponentRegistry::Register<Speaker>(
        "Speaker", [](Speaker& s, engine::FieldSource& f) { return f.ReadRef("source", s.source); });
    // The requirements are static state shared by the whole process. They are cleared before and
    // after each test, so that a declaration made elsewhere does not show up as a problem here,
    // nor one made here in a later test.
    engine::AssetRequirements::Clear();
  }
  ~AssetLintTest() override { engine::AssetRequirements::Clear(); }

  // Puts file and reason on one line, so a single substring can check that a problem is reported
  // against the right file.
  static std::string Text(const assetlint::Report& report) {
    std::string text;
    for (auto& problem : report.problems) text += problem.file + ": " + problem.text + "\n";
    return text;
  }
};

// The engine's side of the check: only the game's own component types are unknown here (the
// test "assetlint.ProjectAssets" runs the tool, which links the game, over the same roots).
TEST_F(AssetLintTest, TheProjectAssetsPassAsFarAsTheEngineKnowsTheirTypes) {
  const assetlint::Report report = assetlint::Lint(engine::testing::ProjectAssetRoots());
  for (const assetlint::Problem& problem : report.problems) {
    EXPECT_THAT(problem.text, HasSubstr("unknown component type")) << problem.file;
  }
  // The loop above would also pass over an empty report, so this makes sure that files were really
  // read.
  EXPECT_GT(report.files, 2);
}

TEST_F(AssetLintTest, AGoodFixturePassesAndItsDeclaredNodesAreFound) {
  engine::AssetRequirements::RequireNode("ui/Good_uipkg", "B/info", "GoodScreen");
  engine::AssetRequirements::RequireAsset("ResSound/click_soundpkg", "GoodScreen");
  const assetlint::Report report = assetlint::Lint({kFixtures / "good"});
  EXPECT_TRUE(report.Ok()) << Text(report);
  // Pins the number of files in the fixture folder: one added there must be counted here too.
  EXPECT_EQ(report.files, 3);
}

TEST_F(AssetLintTest, TheBadFixtureFailsOnEachOfItsFaults) {
  const std::string text = Text(assetlint::Lint({kFixtures / "bad"}));
  EXPECT_THAT(text, HasSubstr("Dup_uipkg.json: node 'Dup/B' has two children named 'Button'"));
  EXPECT_THAT(text, HasSubstr("Unknown_uipkg.json: refused at node 'Unknown/Star': unknown component type \"Sparkle\""));
  EXPECT_THAT(text, HasSubstr("Click_effectpkg.json: refused at node 'Click': component AudioSource: clip: "
                              "\"ResSound/missing_soundpkg\" is no audio clip of the store"));
}

TEST_F(AssetLintTest, ScenesReferencesStrayFilesAndDeclarationsAreChecked) {
  Write("scenes/Twice.json", R"({"roots": [{"name": "A"}, {"name": "A"}]})");
  // "#Plain" names a child that exists but carries no AudioSource, so the reference fails on the
  // component's type and not on its path.
  Write("fx/Wire.json", R"({"name": "Wire", "children": [{"name": "Plain"}],
                          "components": [{"type": "Speaker", "source": "#Plain"}]})");
  Write("fx/notes.txt", "hello");
  Write("ResUI/_index.json", R"({"entries": {"x": {"kind": "sprite"}}})");
  Write("ui/Panel_uipkg.json", R"({"name": "Panel", "children": [{"name": "B"}]})");
  // Node "B" exists but has nothing below it, so this fails on the node; the next requirement
  // fails earlier, on the template itself.
  engine::AssetRequirements::RequireNode("ui/Panel_uipkg", "B/info/Button", "PanelScreen");
  engine::AssetRequirements::RequireNode("ui/Gone_uipkg", "B", "GoneScreen");
  engine::AssetRequirements::RequireAsset("ResSound/none_soundpkg", "MainScreen");
  const std::string text = Text(assetlint::Lint({source_}));
  EXPECT_THAT(text, HasSubstr("Twice.json: the scene has two roots named 'A'"));
  EXPECT_THAT(text, HasSubstr("Wire.json' refused at node 'Wire': Speaker.source: \"#Plain\" lacks the component"));
  EXPECT_THAT(text, HasSubstr("notes.txt: not an asset"));
  EXPECT_THAT(text, HasSubstr("_index.json: manifest refused: entry \"x\": a sprite needs \"size\""));
  EXPECT_THAT(text, HasSubstr("PanelScreen: needs the node 'B/info/Button' in 'ui/Panel_uipkg'"));
  EXPECT_THAT(text, HasSubstr("GoneScreen: needs the template 'ui/Gone_uipkg'"));
  EXPECT_THAT(text, HasSubstr("MainScreen: needs the asset 'ResSound/none_soundpkg'"));
}

}  // namespace
