/*
 * Checks how an asset path becomes a loaded asset: roots are searched in order, and within a root
 * a file is tried before a manifest entry. The tests write small files under the two roots of the
 * fixture, load them through the static Resources store and look at the result, the log or the
 * probe's counts. Later tests cover the strict JSON reader and the manifest parser directly, then
 * templates that need themselves, the cache and its release, and the choice of default roots.
 * Files are written before the first look-up that needs them.
 */
#include <cstdlib>

#include "engine/assets/Manifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/StrictJson.h"
#include "engine/core/FieldSource.h"
#include "tests/engine/assets/AssetFixture.h"

namespace {

using assets_test::AssetTest;
using engine::AssetKind;
using engine::Resources;

class ResourcesTest : public AssetTest {};

TEST_F(ResourcesTest, RootsAreSearchedInOrderAndKindsInOrderWithinARoot) {
  // The same path exists under both roots with different text, so the text that comes back tells
  // which root won.
  Write("ResTxt/A_txtpkg.bytes", "from build", true);
  Write("ResTxt/A_txtpkg.bytes", "from source");
  Write("ui/Only_uipkg.json", R"({"name": "Only"})");
  Write("ui/Both_uipkg.json", R"({"name": "Both"})");
  Write("ui/Both_uipkg.bytes", "raw");
  Write("ResSound/_index.json", R"({"entries": {"click_soundpkg": {"kind": "audio", "length": 0.5}}})");
  Write("ResSound/click_soundpkg.bytes", "shadowed by nothing: the build root has no such file");
  Write("ResSound/_index.json", R"({"entries": {"hit_soundpkg": {"kind": "audio", "length": 0.25}}})", true);

  EXPECT_EQ(Resources::LoadBytes("ResTxt/A_txtpkg").value_or(""), "from build");
  auto only = Resources::Load<engine::ObjectTemplate>("ui/Only_uipkg");
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->Root().name, "Only");
  // With a .json and a .bytes file of the same name in one root, the template is taken.
  EXPECT_EQ(Resources::Load("ui/Both_uipkg")->Kind(), AssetKind::Template);
  // Within the source root the file comes before the manifest entry of the same name.
  EXPECT_EQ(Resources::Load("ResSound/click_soundpkg")->Kind(), AssetKind::Bytes);
  // This entry stands only in the build root's manifest, while the click entry stands only in the
  // source root's. Both paths resolve, so a manifest in the first root does not hide the folder of
  // the second.
  auto hit = Resources::Load<engine::AudioClip>("ResSound/hit_soundpkg");
  ASSERT_NE(hit, nullptr);
  EXPECT_FLOAT_EQ(hit->Length(), 0.25f);
  EXPECT_EQ(hit->Name(), "hit_soundpkg");
}

TEST_F(ResourcesTest, APathNothingResolvesDoesNotExist) {
  Write("ResSound/_index.json", R"({"entries": {}})");
  // "ResSound/_index" has a file behind it, yet a manifest is not an asset and must not be found
  // as one.
  for (const char* path : {"ResTxt/Missing_txtpkg", "ResSound/none_soundpkg", "ResSound/_index", "x"}) {
    EXPECT_FALSE(Resources::Exists(path)) << path;
    EXPECT_EQ(Resources::Load(path), nullptr) << path;
  }
  EXPECT_FALSE(Resources::LoadBytes("ResTxt/Missing_txtpkg").has_value());
  // A path that nothing resolves is an ordinary answer, not an error in the log.
  EXPECT_EQ(bed.log().CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(ResourcesTest, PathsThatWouldLeaveTheRootsAreRefused) {
  Write("inside.bytes", "in");
  // The file really exists one level above the source root, where "../secret" would lead. A null
  // result therefore comes from the refusal and not from a missing file.
  ASSERT_TRUE(engine::WriteFileAtomically(bed.dataPath() / "secret.bytes", "secret"));
  const std::string absolute = (bed.dataPath() / "secret").string();
  // c_str() keeps the braced list to one element type; mixing in a std::string would not compile.
  // The string it points into outlives the loop.
  for (const std::string path : {"../secret", "ResTxt/../../secret", absolute.c_str(), "a//b", "./inside",
                                  "a\\b", "C:/secret", ""}) {
    bed.log().Clear();
    EXPECT_EQ(Resources::Load(path), nullptr) << path;
    EXPECT_FALSE(Resources::Exists(path)) << path;
    EXPECT_TRUE(bed.log().Contains("Asset path '" + path + "' refused")) << path;
  }
  // A plain path in the same root still loads, so the refusals above are not due to a broken
  // setup.
  EXPECT_NE(Resources::Load("inside"), nullptr);
}

TEST_F(ResourcesTest, DamagedFilesAreRefusedWithTheirFileNamed) {
  Write("t/Broken.json", R"({"name": "Broken", )");
  Write("t/Twice.json", R"({"name": "A", "name": "B"})");
  // The entry itself is complete and the damage comes after it, but no entry of a damaged manifest
  // may be served.
  Write("t/_index.json", R"({"entries": {"ok_texpkg": {"kind": "texture", "size": [1, 1]}, )");
  EXPECT_EQ(Resources::Load("t/Broken"), nullptr);
  EXPECT_TRUE(bed.log().Contains("Broken.json' refused: damaged JSON"));
  EXPECT_EQ(Resources::Load("t/Twice"), nullptr);
  EXPECT_TRUE(bed.log().Contains("Twice.json' refused: damaged JSON: the key \"name\" appears twice"));
  EXPECT_EQ(Resources::Load("t/ok_texpkg"), nullptr);
  EXPECT_FALSE(Resources::Exists("t/ok_texpkg"));
  // Several look-ups in this folder have gone past the manifest by now, so the refusal must be
  // remembered.
  EXPECT_EQ(bed.log().Count("_index.json' refused"), 1);  // once, not at every look-up
}

TEST_F(ResourcesTest, ManifestEntriesBecomeTypedAssetsWithTheirMeasures) {
  Write("BuildResData/ResUI/Atlas/_index.json", R"({"entries": {
      "c_atlaspkg": {"kind": "atlas", "sprites": {"c10": [198, 90], "c1": [138, 80]}},
      "bg_texpkg": {"kind": "texture", "size": [720, 1280]},
      "icon_iconpkg": {"kind": "sprite", "size": [90, 64]},
      "main_fontpkg": {"kind": "font", "size": 24}}})");
  auto atlas = Resources::Load<engine::AtlasAsset>("BuildResData/ResUI/Atlas/c_atlaspkg");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->SpriteSize("c10"), (engine::PixelSize{198, 90}));
  EXPECT_FALSE(atlas->Has("c2"));
  EXPECT_EQ(Resources::Load<engine::TextureAsset>("BuildResData/ResUI/Atlas/bg_texpkg")->Size(),
            (engine::PixelSize{720, 1280}));
  EXPECT_EQ(Resources::Load<engine::SpriteAsset>("BuildResData/ResUI/Atlas/icon_iconpkg")->Size(),
            (engine::PixelSize{90, 64}));
  EXPECT_EQ(Resources::Load<engine::FontAsset>("BuildResData/ResUI/Atlas/main_fontpkg")->Size(), 24);
  // The entry exists but is an atlas; asking for it as another type gives null, not a wrongly cast
  // pointer.
  EXPECT_EQ(Resources::Load<engine::AudioClip>("BuildResData/ResUI/Atlas/c_atlaspkg"), nullptr);
}

TEST(Manifest, IllFormedManifestsAreRefusedNamingTheEntry) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Every text here is well-formed JSON, so the refusal has to come from the manifest's own rules.
  // The reason is matched as a part of the message. A length of 1e39 fits a double but is above
  // the largest float, about 3.4e38, and is refused like the length 0.
  const Case cases[] = {
      {R"([])", "must be an object"},
      {R"({"entries": {}, "extra": 1})", "unknown key \"extra\""},
      {R"({"entries": {"a": {"kind": "movie"}}})", "entry \"a\": unknown kind \"movie\""},
      {R"({"entries": {"a": {"kind": "audio"}}})", "entry \"a\": a audio needs \"length\""},
      {R"({"entries": {"a": {"kind": "audio", "length": 0}}})", "positive number of seconds"},
      {R"({"entries": {"a": {"kind": "audio", "length": 1e39}}})", "positive number of seconds"},
      {R"({"entries": {"a": {"kind": "audio", "length": 1, "loop": true}}})", "unknown key \"loop\""},
      {R"({"entries": {"a": {"kind": "texture", "size": [10]}}})", "[width, height]"},
      {R"({"entries": {"a": {"kind": "sprite", "size": [10, -1]}}})", "[width, height]"},
      {R"({"entries": {"a": {"kind": "font", "size": 1.5}}})", "positive whole number"},
      {R"({"entries": {"a": {"kind": "atlas", "sprites": {"s": "big"}}}})", "sprite \"s\""},
      {R"({"entries": {"a.b": {"kind": "font", "size": 1}}})", "one path part"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so an earlier error text cannot satisfy a later check.
    nlohmann::json json;
    std::string error;
    ASSERT_TRUE(engine::ParseStrictJson(c.json, json, error)) << c.json;
    engine::Manifest manifest;
    EXPECT_FALSE(engine::Manifest::Parse(json, manifest, error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(StrictJson, RefusesDeepNestingAndOversizedTexts) {
  nlohmann::json json;
  std::string error;
  EXPECT_FALSE(engine::ParseStrictJson(std::string(300, '[') + std::string(300, ']'), json, error));
  EXPECT_NE(error.find("nesting deeper"), std::string::npos);
  // The text has 6 characters against a size limit of 3, while its single level of nesting is well
  // within the limit of 8.
  EXPECT_FALSE(engine::ParseStrictJson("[1, 2]", json, error, 8, 3));
  EXPECT_NE(error.find("larger than"), std::string::npos);
  // The key "b" appears three times but never twice in the same object, so it is no duplicate.
  EXPECT_TRUE(engine::ParseStrictJson(R"({"a": {"b": 1}, "b": {"b": 2}})", json, error));
}

// A component whose reader loads the asset its field names, as a clip or an atlas field does.
class Loader : public engine::Component {
 public:
  std::shared_ptr<engine::Asset> loaded;
};

TEST_F(ResourcesTest, ATemplateThatNeedsItselfWhileItLoadsIsRefused) {
  // The reader loads another asset while its own template is still being loaded. A failed inner
  // load makes the reader fail, which in turn refuses the outer template, so a refusal travels up
  // the whole chain.
  engine::ComponentRegistry::Register<Loader>("Loader", [](Loader& l, engine::FieldSource& f) {
    std::string path;
    if (!f.Read("asset", path)) return false;
    l.loaded = Resources::Load(path);
    return l.loaded != nullptr || f.Fail("asset: \"" + path + "\" does not load");
  });
  Write("ui/Self.json", R"({"name": "Self", "components": [{"type": "Loader", "asset": "ui/Self"}]})");
  // Ping needs Pong and Pong needs Ping, so the circle closes only at the second level; checking a
  // template against itself alone would miss it. Without a stop the loads would call each other
  // without end.
  Write("ui/Ping.json", R"({"name": "Ping", "components": [{"type": "Loader", "asset": "ui/Pong"}]})");
  Write("ui/Pong.json", R"({"name": "Pong", "components": [{"type": "Loader", "asset": "ui/Ping"}]})");
  engine::testing::ResourceProbe probe;
  EXPECT_EQ(Resources::Load("ui/Self"), nullptr);
  EXPECT_TRUE(bed.log().Contains("ui/Self"));
  EXPECT_EQ(Resources::Load("ui/Ping"), nullptr);
  EXPECT_EQ(Resources::Load("ui/Pong"), nullptr);
  // The store still loads what it can.
  Write("ui/Plain.json", R"({"name": "Plain", "components": [{"type": "Loader", "asset": "ui/Leaf"}]})");
  Write("ui/Leaf.json", R"({"name": "Leaf"})");
  EXPECT_NE(Resources::Load("ui/Plain"), nullptr);
}

TEST_F(ResourcesTest, LoadsAreCachedAndUnusedAssetsAreReleased) {
  Write("ResTxt/A_txtpkg.bytes", "a");
  Write("ResTxt/B_txtpkg.bytes", "b");
  engine::testing::ResourceProbe probe;
  // This pointer is kept, while the result of loading B below is dropped at once. That difference
  // decides which of the two the first release may take.
  auto a = Resources::Load("ResTxt/A_txtpkg");
  EXPECT_EQ(Resources::Load("ResTxt/A_txtpkg"), a);
  Resources::Load("ResTxt/B_txtpkg");
  EXPECT_EQ(probe.Loads("ResTxt/A_txtpkg"), 1);
  EXPECT_EQ(probe.Hits("ResTxt/A_txtpkg"), 1);
  // Counts the holders outside the store: 1 for the pointer kept here, 0 for an asset that only
  // the store keeps, and -1 once the store has let it go.
  EXPECT_EQ(probe.Holders("ResTxt/A_txtpkg"), 1);
  EXPECT_EQ(probe.Holders("ResTxt/B_txtpkg"), 0);

  EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
  EXPECT_EQ(probe.Holders("ResTxt/B_txtpkg"), -1);
  EXPECT_EQ(probe.Count(engine::AssetEvent::Type::Unloaded, "ResTxt/B_txtpkg"), 1);
  // With the last outside holder gone, the second release takes A as well.
  a.reset();
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
  Resources::Load("ResTxt/A_txtpkg");
  EXPECT_EQ(probe.Loads("ResTxt/A_txtpkg"), 2);  // read again after the release
}

TEST_F(ResourcesTest, DefaultRootsComeFromTheSettingOrTheBuildTree) {
  const auto tree = bed.dataPath() / "tree";
  // The build tree is recognised by its CMakeCache.txt, which lies one folder above the
  // executable's own. The source folder is read from the CMAKE_HOME_DIRECTORY entry, which is not
  // on the first line here.
  ASSERT_TRUE(engine::WriteFileAtomically(tree / "build" / "CMakeCache.txt",
                                          "X:STRING=1\nCMAKE_HOME_DIRECTORY:INTERNAL=" + (tree / "src").string() + "\n"));
  const auto exe = tree / "build" / "app" / "quessel";
  const char* saved = std::getenv("QUESSEL_ASSETS");
  // Copied because setenv and unsetenv may invalidate the text that getenv returned. The old
  // pointer is used later only to tell whether the variable was set.
  const std::string keep = saved != nullptr ? saved : "";
  unsetenv("QUESSEL_ASSETS");
  EXPECT_EQ(Resources::DefaultRoots(exe),
            (std::vector<std::filesystem::path>{tree / "build" / "assets", tree / "src" / "assets"}));
  // The variable takes precedence over the build tree, and a colon separates its roots.
  setenv("QUESSEL_ASSETS", "/first:/second", 1);
  EXPECT_EQ(Resources::DefaultRoots(exe), (std::vector<std::filesystem::path>{"/first", "/second"}));
  // The environment belongs to the whole process, so it is put back for later tests. The checks in
  // between are EXPECTs, which do not leave the test early and skip this line.
  if (saved != nullptr) setenv("QUESSEL_ASSETS", keep.c_str(), 1); else unsetenv("QUESSEL_ASSETS");
}

}  // namespace
