// Every skill plays whole on the scene view with the shipped assets: effects are made from their
// templates under the units and the battle root, arrows fly from the arrow template, and the
// result is the same as with the recording view.

#include "SkillFixture.h"
#include "battle/base/BattleFuncion.h"
#include "battle/UnitView.h"
#include "engine/core/GameObject.h"
#include "engine/testing/AssetProbes.h"

namespace skilltest {
namespace {

// A unit view with the objects skills look for: the container, its head and shoot points and the
// model panel.
class ContainerView : public NullUnitView {
 public:
  explicit ContainerView(engine::Transform* root, const std::string& name) {
    container_ = engine::GameObject::Create(name, root);
    engine::GameObject::Create("point_tou", container_->GetTransform());
    auto* m = engine::GameObject::Create("m", container_->GetTransform());
    auto* model = engine::GameObject::Create("model", m->GetTransform());
    auto* weapon = engine::GameObject::Create("weapon1", model->GetTransform());
    engine::GameObject::Create("fazhangpos", weapon->GetTransform());
  }
  engine::Transform* ModelTrans() const override { return container_ ? container_->GetTransform() : nullptr; }

 private:
  engine::Ref<engine::GameObject> container_;
};

class SkillSceneTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    SkillView::SetCurrent(nullptr);  // the scene view
    UseProjectAssets();
    // The shipped skill, status-effect and text tables.
    for (auto [name, table] : {std::pair{"SkillConfig", ETXT_NAME::SkillConfig}, std::pair{"BuffConfig", ETXT_NAME::BuffConfig},
                               std::pair{"LanguageConfig", ETXT_NAME::LanguageConfig}}) {
      ASSERT_TRUE(LoadShippedTable(name, table));
    }
    root_ = engine::GameObject::Create("BattleUI");
    field.root = root_->GetTransform();
  }
  std::shared_ptr<BUnitbase> Placed(std::shared_ptr<BUnitbase> unit, float x) {
    unit->SetView(std::make_unique<ContainerView>(root_->GetTransform(), "unit" + std::to_string(unit->ID)));
    unit->startPosition = {x, 0, 0};
    unit->SetPosition({x, 0, 0});
    unit->View().ModelTrans()->SetLocalPosition({x, 0, 0});
    return unit;
  }

  engine::GameObject* root_ = nullptr;
};

TEST_F(SkillSceneTest, EverySkillPlaysToItsEndWithTheShippedAssets) {
  const std::vector<int> heroSkills = {2,  8,  14, 20, 26, 32, 36, 38, 44, 50,  56,
                                       62, 68, 69, 74, 80, 86, 92, 98, 104, 110, 116, 122};
  const std::vector<int> bossSkills = {1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107};
  auto hero = Placed(Hero(1, 100000, 100), -300);
  auto mate = Placed(Hero(2, 100000, 100), -200);
  auto boss = Placed(Enemy(3, 1000000, 100), 250);
  boss->bBoss = true;
  boss->enemyType = EEnemyType_boss;
  auto minion = Placed(Enemy(4, 1000000, 100), 350);
  mate->SetHP(0);  // somebody for the revival
  for (bool bosses : {false, true}) {
    for (int id : bosses ? bossSkills : heroSkills) {
      SCOPED_TRACE("skill " + std::to_string(id));
      BUnitbase& caster = bosses ? *boss : *hero;
      auto skill = SkillManager::MakeSkill(id, &caster);
      ASSERT_NE(skill, nullptr);
      field.skillBacks.clear();
      Cast(caster, skill);
      for (int i = 0; i < 4 * 32 && field.skillBacks.empty(); ++i) Frame();
      EXPECT_EQ(field.skillBacks.size(), 1u) << "the action ends";
      Frame(8);
    }
  }
  Frame(64);
  EXPECT_EQ(bed.log().CountAtLevel(engine::LogLevel::Error), 0);
  EXPECT_LT(boss->HP(), 1000000) << "arrows, fireballs and entries hit";
  EXPECT_LT(hero->HP(), 100000) << "boss waves hit";
  EXPECT_TRUE(mate->bfuhuoshufuhuo) << "the revival found its ally";
}

TEST_F(SkillSceneTest, EffectsAreMadeUnderTheirAnchors) {
  auto hero = Placed(Hero(1), -300);
  auto enemy = Placed(Enemy(2, 100000), 250);
  auto skill = SkillManager::MakeSkill(26, hero.get());
  Cast(*hero, skill);
  Frame(12);  // past 0.3 s: the spark on the target's head
  engine::Transform* head = enemy->View().ModelTrans()->Find("point_tou");
  ASSERT_NE(head, nullptr);
  ASSERT_EQ(head->ChildCount(), 1);
  EXPECT_EQ(head->GetChild(0)->GetGameObject()->Name(), "w_hongxi(Clone)");
  EXPECT_EQ(head->GetChild(0)->LocalPosition(), (engine::Vector3{0, -20, 0}));
  // The cast effect sits in the caster's container and follows its shoot point.
  engine::Transform* container = hero->View().ModelTrans();
  bool castEffect = false;
  for (int i = 0; i < container->ChildCount(); ++i) {
    castEffect = castEffect || container->GetChild(i)->GetGameObject()->Name() == "shifazi(Clone)";
  }
  EXPECT_TRUE(castEffect);
  Frame(40);  // their lives are over
  EXPECT_EQ(head->ChildCount(), 0);
}

// The arrows of a hero land at the same fixed step whether the units have scene objects or not.
TEST_F(SkillSceneTest, ArrowsLandAlikeWithAndWithoutUnitObjects) {
  auto runOnce = [&](bool withObjects) {
    field = SkillField();
    field.root = root_->GetTransform();
    auto hero = Hero(1, 100000, 100);
    auto enemy = Enemy(2, 100000);
    if (withObjects) {
      Placed(hero, -300);
      Placed(enemy, 250);
    } else {
      hero->SetPosition({-300, 0, 0});
      enemy->SetPosition({250, 0, 0});
    }
    BattleFuncion::SetRandomSeed(7);
    auto skill = SkillManager::MakeSkill(92, hero.get());
    Cast(*hero, skill);
    std::vector<int> hpByFrame;
    for (int i = 0; i < 96; ++i) {
      Frame();
      hpByFrame.push_back(enemy->HP());
    }
    return hpByFrame;
  };
  const auto bare = runOnce(false);
  const auto drawn = runOnce(true);
  EXPECT_EQ(bare, drawn);
  EXPECT_LT(bare.back(), 100000);
}

}  // namespace
}  // namespace skilltest
