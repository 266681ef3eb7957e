// The scene view's status-effect assets, loaded by name, and the floating-text template fields.

#include <gtest/gtest.h>

#include <filesystem>

#include "EffectAssetFixture.h"
#include "battle/BattleComponents.h"
#include "battle/HeadText.h"
#include "battle/SceneUnitView.h"
#include "core/boot/GameBoot.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;

class SceneViewEffectsTest : public EffectAssetFixture {
 protected:
  SceneViewEffectsTest() : EffectAssetFixture({"glow", "spark", "ring"}) {}
  void SetUp() override {
    EffectAssetFixture::SetUp();
    GameBoot::RegisterComponents();
    container_ = GameObject::Create("enemy0");
  }
  bool Shows(const char* child) const { return container_->GetTransform()->Find(child) != nullptr; }

  GameObject* container_ = nullptr;
};

TEST_F(SceneViewEffectsTest, AStatusEffectAssetArrivesUnderTheContainerAndGoesWithTheEffect) {
  SceneUnitView view(container_, nullptr, false, false);
  view.ShowBuffEffect(1, "glow_effectpkg");
  EXPECT_FALSE(Shows("glow(Clone)")) << "it loads first";
  Frame(3);
  ASSERT_TRUE(Shows("glow(Clone)"));
  view.ShowBuffEffect(2, "glow_effectpkg");
  EXPECT_EQ(container_->GetTransform()->ChildCount(), 2) << "a loaded asset is shown at once";
  view.HideBuffEffect(1);
  view.HideBuffEffect(2);
  Frame();
  EXPECT_FALSE(Shows("glow(Clone)"));
}

TEST_F(SceneViewEffectsTest, AnEffectEndedOrAViewDroppedWhileTheAssetLoadsShowsNothing) {
  {
    SceneUnitView dropped(container_, nullptr, false, false);
    dropped.ShowBuffEffect(7, "spark_effectpkg");
  }
  SceneUnitView view(container_, nullptr, false, false);
  view.ShowBuffEffect(8, "ring_effectpkg");
  view.HideBuffEffect(8);
  Frame(3);
  EXPECT_EQ(container_->GetTransform()->ChildCount(), 0);
}

TEST_F(SceneViewEffectsTest, TheContainerGoneWhileTheAssetLoadsShowsNothing) {
  SceneUnitView view(container_, nullptr, false, false);
  view.ShowBuffEffect(3, "spark_effectpkg");
  engine::Destroy(container_);
  Frame(3);
  EXPECT_EQ(GameObject::Find("spark(Clone)"), nullptr);
  view.HideBuffEffect(3);
  view.Release();
}

TEST_F(SceneViewEffectsTest, TheFloatingTextTemplateSetsTheComponentsFields) {
  Write("BuildResData/ResEffect/EffectPKG/big_effectpkg.json", R"({"name": "big", "components": [
    {"type": "HeadText", "NormalFontSize": 30, "CritFontSize": 33, "stayDuration": 0.5,
     "offsetCurve": [[0, 0], [2, 50]], "CirtColor": [1, 0, 0, 1], "effect": "Shadow"}]})");
  auto prefab = engine::Resources::Load<engine::ObjectTemplate>("BuildResData/ResEffect/EffectPKG/big_effectpkg");
  ASSERT_TRUE(prefab);
  GameObject* copy = engine::Instantiate(*prefab, nullptr);
  HeadText* text = copy->GetComponent<HeadText>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->NormalFontSize, 30);
  EXPECT_EQ(text->CritFontSize, 33);
  EXPECT_FLOAT_EQ(text->stayDuration, 0.5f);
  EXPECT_FLOAT_EQ(text->offsetCurve.Evaluate(1.0f), 25.0f);
  EXPECT_EQ(text->CirtColor, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(text->effect, engine::ui::Label::Effect::Shadow);
  EXPECT_FLOAT_EQ(text->alphaCurve.Evaluate(2.0f), 0.5f) << "fields it does not name keep their defaults";

  Write("BuildResData/ResEffect/EffectPKG/bad_effectpkg.json",
        R"({"name": "bad", "components": [{"type": "HeadText", "effect": "Glow"}]})");
  EXPECT_FALSE(engine::Resources::Load<engine::ObjectTemplate>("BuildResData/ResEffect/EffectPKG/bad_effectpkg"));
  EXPECT_GE(bed.log().Count("is not None, Shadow, Outline or Outline8"), 1);
}

}  // namespace
