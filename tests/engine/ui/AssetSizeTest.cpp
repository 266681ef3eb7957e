/*
 * Writes a small manifest to disk, points the asset roots at it, and checks that MakePixelPerfect
 * gives sprites and textures the sizes listed there.
 */
#include "UiFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/AtomicFile.h"
#include "engine/testing/AssetProbes.h"
#include "engine/ui/AssetSizeLookup.h"
#include "engine/ui/Sprite.h"

namespace engine::ui::testing {
namespace {

TEST_F(UiFixture, PixelPerfectReadsSizesFromTheResourceStoreManifests) {
  const auto folder = bed.dataPath() / "assets";
  engine::testing::ScopedAssetRoots roots({folder});
  ASSERT_TRUE(WriteFileAtomically(folder / "Art/_index.json", R"({"entries": {
      "c_atlaspkg": {"kind": "atlas", "sprites": {"c26": [64, 90]}},
      "bg_texpkg": {"kind": "texture", "size": [720, 1280]}}})"));
  // The callbacks turn a name into a store path: c_atlaspkg becomes Art/c_atlaspkg, which is the
  // c_atlaspkg entry in Art/_index.json.
  UseResourceStoreSizes([](const std::string& atlas) { return "Art/" + atlas; },
                        [](const std::string& texture) { return "Art/" + texture; });

  auto* sprite = GameObject::Create("card", root->GetTransform())->AddComponent<Sprite>();
  sprite->atlas = "c_atlaspkg";
  sprite->spriteName = "c26";
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width, 64);
  EXPECT_EQ(sprite->height, 90);
  sprite->spriteName = "nope";  // not in the atlas: the size stays
  // 7 differs from the 64 read before, so a size that was left alone can be told from one that was
  // looked up again.
  sprite->width = 7;
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width, 7);

  auto* texture = GameObject::Create("bg", root->GetTransform())->AddComponent<Texture>();
  texture->mainTexture = "bg_texpkg";
  texture->MakePixelPerfect();
  EXPECT_EQ(texture->width, 720);
  texture->mainTexture = "missing_texpkg";
  texture->width = 3;
  texture->MakePixelPerfect();
  EXPECT_EQ(texture->width, 3);
  // Resources is reached through static calls, so it is cleared here, while the scoped roots still
  // exist.
  Resources::Clear();
}

}  // namespace
}  // namespace engine::ui::testing
