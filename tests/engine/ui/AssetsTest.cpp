/*
 * Covers two ways in which asset data reaches widgets. One test resolves sprite and texture sizes
 * through manifests in a temporary asset root. The other turns a JSON document into a template
 * asset, instantiates it under the root, and drives the resulting widgets with a tap, then checks
 * that a bad document yields an error instead of an asset.
 */
#include "UiFixture.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/AtomicFile.h"
#include "engine/testing/AssetProbes.h"
#include "engine/ui/AssetSizeLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiComponents.h"

namespace engine::ui::testing {
namespace {

TEST_F(UiFixture, PixelPerfectReadsSizesFromTheResourceStoreManifests) {
  const auto folder = bed.dataPath() / "assets";
  // The root is in force for this scope, so the lookups below find the manifest written under this
  // folder.
  engine::testing::ScopedAssetRoots roots({folder});
  ASSERT_TRUE(WriteFileAtomically(folder / "Art/_index.json", R"({"entries": {
      "c_atlaspkg": {"kind": "atlas", "sprites": {"c26": [64, 90]}},
      "bg_texpkg": {"kind": "texture", "size": [720, 1280]}}})"));
  UseResourceStoreSizes([](const std::string& atlas) { return "Art/" + atlas; },
                        [](const std::string& texture) { return "Art/" + texture; });

  auto* sprite = GameObject::Create("card", root->GetTransform())->AddComponent<Sprite>();
  sprite->atlas = "c_atlaspkg";
  sprite->spriteName = "c26";
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width, 64);
  EXPECT_EQ(sprite->height, 90);
  sprite->spriteName = "nope";  // not in the atlas: the size stays
  sprite->width = 7;
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width, 7);

  auto* texture = GameObject::Create("bg", root->GetTransform())->AddComponent<Texture>();
  texture->mainTexture = "bg_texpkg";
  texture->MakePixelPerfect();
  EXPECT_EQ(texture->width, 720);
  // An unknown texture behaves like an unknown sprite: the width of 3 set next must survive the
  // call.
  texture->mainTexture = "missing_texpkg";
  texture->width = 3;
  texture->MakePixelPerfect();
  EXPECT_EQ(texture->width, 3);
  Resources::Clear();
}

TEST_F(UiFixture, AScreenTemplateBuildsWorkingWidgets) {
  // The template names its components by type strings such as "Slider", so the types are
  // registered before a template is built from them.
  RegisterComponents();
  auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
    "name": "ShopUI",
    "components": [{"type": "Panel", "depth": 3}, {"type": "TweenAlpha", "enabled": false,
                    "from": 0, "to": 1, "duration": 0.4}],
    "children": [
      {"name": "Bar", "components": [
        {"type": "Sprite", "spriteName": "bar", "width": 200, "height": 20},
        {"type": "Slider", "foreground": "#Bar", "value": 0.5}]},
      {"name": "Button", "pos": [0, -200], "components": [
        {"type": "Sprite", "spriteName": "btn", "depth": 2},
        {"type": "BoxCollider", "size": [160, 60]},
        {"type": "Button", "ButtonDataID": 4}],
       "children": [{"name": "Label", "components": [
         {"type": "Label", "text": "[ffffff]Buy[-]", "fontSize": 28}]}]}]})"));
  std::string error;
  auto asset = MakeTemplateAsset("ResUI/ShopUI_uipkg", "ShopUI_uipkg.json", document, error);
  ASSERT_NE(asset, nullptr) << error;
  // MakeTemplateAsset returns a general asset pointer; the cast proves that this document became
  // an ObjectTemplate. The asset keeps ownership, so shop is valid as long as asset is.
  auto* shop = dynamic_cast<ObjectTemplate*>(asset.get());
  ASSERT_NE(shop, nullptr);
  GameObject* screen = Instantiate(*shop, root->GetTransform());
  ASSERT_NE(screen, nullptr);
  // The paths below start at Root/ShopUI, so the instance needs exactly this name.
  screen->SetName("ShopUI");

  // The colour marks are still in the text that is read back; they are not stripped when the label
  // is built.
  EXPECT_EQ(bed.text("Root/ShopUI/Button/Label"), "[ffffff]Buy[-]");
  auto* slider = bed.find("Root/ShopUI/Bar")->GetComponent<Slider>();
  // "#Bar" names an object, while the field holds a component: the reference resolves to the
  // Sprite on Bar, which here is the slider's own object.
  EXPECT_EQ(slider->foreground.Get(), bed.find("Root/ShopUI/Bar")->GetComponent<Sprite>());
  EXPECT_FALSE(screen->GetComponent<TweenAlpha>()->IsEnabled());

  auto* button = bed.find("Root/ShopUI/Button")->GetComponent<Button>();
  EXPECT_EQ(button->ButtonDataID, 4);
  int clicks = 0;
  button->onClick.push_back([&] { ++clicks; });
  bed.run(0.5f);
  // tap aims at the named object and returns whether that object took the tap, so false is the
  // expected result even though the click below counts.
  EXPECT_FALSE(bed.tap("Root/ShopUI/Button/Label"));  // the label has no collider
  EXPECT_EQ(clicks, 1);  // its button, under it, took the tap

  // Emptied so that the text checked below can come from the failing call alone.
  error.clear();
  auto bad = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"({"name": "Bad", "components": [{"type": "Label", "overflow": "Wrap"}]})"));
  // A value that the label's overflow field does not accept rejects the whole template, and the
  // message names the field.
  EXPECT_EQ(MakeTemplateAsset("ResUI/Bad_uipkg", "Bad_uipkg.json", bad, error), nullptr);
  EXPECT_NE(error.find("overflow"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::ui::testing
