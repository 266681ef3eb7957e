/*
 * Checks that HeroData::InitHeroShow writes weapon sprite names into a model found by its child
 * names, weapon1/Sprite and weapon2/Sprite, and hides the second weapon for a hero who has none.
 */
#include <gtest/gtest.h>

#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "tests/src/data/save/SaveTestSupport.h"

namespace savetest {
namespace {

using HeroDataShowTest = SaveTest;

TEST_F(HeroDataShowTest, WeaponSpritesFromTheEquippedCards) {
  HeroData hero = EquippedHero();
  engine::GameObject* model = engine::GameObject::Create("model");
  auto* w1 = engine::GameObject::Create("Sprite", engine::GameObject::Create("weapon1", model->GetTransform())->GetTransform());
  auto* w2 = engine::GameObject::Create("Sprite", engine::GameObject::Create("weapon2", model->GetTransform())->GetTransform());
  auto* s1 = w1->AddComponent<engine::ui::Sprite>();
  w2->AddComponent<engine::ui::Sprite>();
  hero.InitHeroShow(model);
  EXPECT_EQ(s1->spriteName, "icon_9");  // the later slot wins
  EXPECT_FALSE(w2->ActiveSelf());       // hero 1 has no second weapon

  // The same model is used again on purpose: showing hero 2 must overwrite the first sprite name
  // and switch the second weapon, hidden by hero 1, back on.
  HeroData archer(2);
  archer.InitHeroShow(model);
  EXPECT_EQ(s1->spriteName, "w1_2");
  EXPECT_TRUE(w2->ActiveSelf());
  EXPECT_EQ(w2->GetComponent<engine::ui::Sprite>()->spriteName, "w2_2");
}

}  // namespace
}  // namespace savetest
