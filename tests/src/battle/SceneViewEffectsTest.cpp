// The scene view's status-effect assets, as the shipped status effects name them and the game's
// asset store holds them, and the floating-text template's fields.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EffectAssetFixture.h"
#include "battle/BUnitbase.h"
#include "battle/BattleComponents.h"
#include "battle/DamageResult.h"
#include "battle/HeadText.h"
#include "battle/SceneUnitView.h"
#include "battle/skills/BuffManager.h"
#include "core/boot/GameBoot.h"
#include "data/config/DataManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/src/battle/ShippedTables.h"

namespace {

using engine::GameObject;

class SceneViewEffectsTest : public EffectAssetFixture {
 protected:
  void SetUp() override {
    EffectAssetFixture::SetUp();
    GameBoot::RegisterComponents();
    battletables::LoadShipped("BuffConfig", ETXT_NAME::BuffConfig);
    container_ = GameObject::Create("enemy0");
  }
  // A unit of 1000 hit points shown by a scene view on `container`.
  static std::shared_ptr<BUnitbase> ShownUnit(GameObject* container) {
    auto unit = std::make_shared<BUnitbase>();
    unit->baseAtt[EAID_MaxHP] = 1000;
    unit->baseAtt[EAID_Attack] = 10;
    unit->SetHP(1000);
    unit->SetView(std::make_unique<SceneUnitView>(container, nullptr, false, false));
    return unit;
  }
  // The object a copy of the shipped record's effect asset makes ("buff_x_effectpkg" makes
  // "buff_x(Clone)"), which the record must name.
  static std::string CopyOf(int buffId) {
    std::shared_ptr<BuffConfig> record = DataManager::Instance().GetBuffData(buffId);
    EXPECT_TRUE(record && !record->Effect_res.empty()) << "status effect " << buffId << " shows an asset";
    if (!record) return "";
    auto prefab = engine::Resources::Load<engine::ObjectTemplate>("BuildResData/ResEffect/EffectPKG/" + record->Effect_res);
    EXPECT_TRUE(prefab) << record->Effect_res << " is in the game's assets";
    return prefab ? prefab->Root().name + "(Clone)" : "";
  }
  static engine::Transform* Shown(GameObject* container, const std::string& copy) {
    return container->GetTransform()->Find(copy);
  }

  GameObject* container_ = nullptr;
};

// The freeze (109) of one round: its asset arrives under the carrier's container at local
// position 0 and scale 1, stays while the effect lasts and goes when it ends. Once loaded, the
// same asset shows at once on the next carrier.
TEST_F(SceneViewEffectsTest, AShippedEffectsAssetArrivesUnderTheCarrierAndGoesWithTheEffect) {
  const std::string copy = CopyOf(109);
  ASSERT_FALSE(copy.empty());
  auto unit = ShownUnit(container_);
  ASSERT_TRUE(unit->buffManager->AddBuff(109, nullptr, false));
  EXPECT_EQ(Shown(container_, copy), nullptr) << "it loads first";
  Frame(3);
  engine::Transform* shown = Shown(container_, copy);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->LocalPosition(), engine::Vector3{});
  EXPECT_EQ(shown->LocalScale(), engine::Vector3::One());

  GameObject* other = GameObject::Create("enemy1");
  auto next = ShownUnit(other);
  ASSERT_TRUE(next->buffManager->AddBuff(109, nullptr, false));
  EXPECT_NE(Shown(other, copy), nullptr) << "a loaded asset is shown at once";

  unit->buffManager->UpdateRound();
  Frame();
  EXPECT_NE(Shown(container_, copy), nullptr) << "in force for its one round";
  unit->buffManager->UpdateRound();
  Frame();
  EXPECT_EQ(Shown(container_, copy), nullptr);
  EXPECT_NE(Shown(other, copy), nullptr) << "the other carrier's effect still lasts";
}

// A shield (101) that takes a hit before its asset has arrived shows nothing; nor does an asset
// asked for by a view that is gone when it arrives.
TEST_F(SceneViewEffectsTest, AnEffectEndedOrAViewDroppedWhileTheAssetLoadsShowsNothing) {
  const std::string shield = CopyOf(101);
  const std::string stun = CopyOf(111);
  auto unit = ShownUnit(container_);
  ASSERT_TRUE(unit->buffManager->AddBuff(101, nullptr, false));
  DamageResult hit;
  hit.Damage = 300;
  unit->DecHp(hit, true, "");
  EXPECT_FALSE(unit->buffManager->BHaveBuffByID(101));
  {
    SceneUnitView dropped(container_, nullptr, false, false);
    dropped.ShowBuffEffect(7, DataManager::Instance().GetBuffData(111)->Effect_res);
  }
  Frame(3);
  EXPECT_EQ(Shown(container_, shield), nullptr);
  EXPECT_EQ(Shown(container_, stun), nullptr);
  EXPECT_EQ(unit->HP(), 1000);
}

TEST_F(SceneViewEffectsTest, TheContainerGoneWhileTheAssetLoadsShowsNothing) {
  const std::string poison = CopyOf(113);
  auto unit = ShownUnit(container_);
  ASSERT_TRUE(unit->buffManager->AddBuff(113, nullptr, false));
  engine::Destroy(container_);
  Frame(3);
  EXPECT_EQ(GameObject::Find(poison), nullptr);
  unit->buffManager->UpdateRound();
  unit->ReleaseUnit();
}

// The template reader on templates of the test's own: the fields a template names, the defaults
// of the ones it does not, and the error for an unknown text effect.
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
