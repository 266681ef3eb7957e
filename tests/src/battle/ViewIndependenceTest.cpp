// A unit plays the same battle with its scene objects as without them.

#include "battle/ModelTemplates.h"
#include "battle/SceneUnitView.h"
#include "core/boot/GameBoot.h"
#include "core/GlobalVariable.h"
#include "core/TimerManager.h"
#include "core/resources/AssetManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/AssetProbes.h"
#include "tests/src/battle/BattleFixture.h"
#include "tests/src/battle/GameFrames.h"
#include "tests/src/battle/ShippedTables.h"

namespace battletest {
namespace {

// Fixture that gives a battle test real scene objects: it registers the components, starts the
// timers and requests the head text resource, then lets frames pass before the test body begins.
class ViewIndependenceTest : public BattleTest {
 protected:
  ViewIndependenceTest() : roots_(engine::testing::ProjectAssetRoots()) {}
  void SetUp() override {
    BattleTest::SetUp();
    GameBoot::RegisterComponents();
    TimerManager::Instance().Init();
    ResourceManager::Instance().CreateResource(GlobalVariable::HeadTextName);
    Frame(2);
  }
  // One frame as the game runs it: engine step, asset pump, timers.
  void Frame(int n = 1) { battletest::StepGameFrames(bed, n); }
  // Gives null when no template loads under that name, so a caller can assert on the result before
  // using it.
  engine::GameObject* Model(const std::string& asset) {
    auto prefab = engine::Resources::Load<engine::ObjectTemplate>("BuildResData/ResModel/ModelPKG/" + asset);
    return prefab ? engine::Instantiate(*prefab, nullptr) : nullptr;
  }

  engine::testing::ScopedAssetRoots roots_;
};

TEST_F(ViewIndependenceTest, HitsHealsAndWalksComeOutTheSameWithTheSceneViewOrNone) {
  // The shipped burn (106), which shows its effect asset on the carrier.
  battletables::LoadShipped("BuffConfig", ETXT_NAME::BuffConfig);
  // A burn with no effect asset would give the view nothing to show, and the comparison below
  // would prove less.
  ASSERT_FALSE(DataManager::Instance().GetBuffData(106)->Effect_res.empty());
  struct Outcome {
    std::vector<int> hp;
    std::vector<float> x;
    uint32_t nextDraw = 0;
    bool operator==(const Outcome&) const = default;
  };
  std::vector<Outcome> outcomes;
  // The run without a view goes first, so outcomes[0] is the plain battle and outcomes[1] the one
  // with scene objects.
  for (bool scene : {false, true}) {
    // Seeding again in each pass gives both battles the same random sequence; otherwise they would
    // differ from the first roll.
    BattleFuncion::SetRandomSeed(2718);
    auto boss = Unit(5000, 40);
    boss->bBoss = true;
    boss->enemyType = EEnemyType_boss;
    boss->baseAtt[EAID_Miss] = 20;
    boss->startPosition = {300, 0, 0};
    // A boss's animations as the monster set-up names them, their lengths from the model
    // template, with screens or without.
    boss->Ani_idle = "idle";
    boss->Ani_attack = "attack";
    boss->SetSkeletalAnimations(ModelTemplates::SkeletalAnimations("boss_1000_modelpkg"));
    if (scene) {
      engine::GameObject* container = engine::GameObject::Create("boss");
      engine::GameObject* model = Model("boss_1000_modelpkg");
      ASSERT_NE(model, nullptr);
      model->GetTransform()->SetParent(container->GetTransform(), false);
      boss->SetView(std::make_unique<SceneUnitView>(container, Model("unitbase_modelpkg"), false, true));
    }
    auto hero = Unit(1000, 120, EUnitType::Hero);
    hero->baseAtt[EAID_Crit] = 40;
    hero->baseAtt[EAID_xixue] = 10;
    auto skill = SkillOf(*hero);
    Outcome outcome;
    for (int i = 0; i < 12; ++i) {
      boss->DecHp(skill->GetDamage(boss.get(), 150), true, "");
      // The buff is added at hits 0, 4 and 8 and rounds pass at 0, 3, 6 and 9. At hit 0 the add
      // comes first, so that round already finds the buff.
      if (i % 4 == 0) boss->buffManager->AddBuff(106, hero.get(), false);
      if (i % 3 == 0) boss->buffManager->UpdateRound();
      Frame();
      outcome.hp.push_back(boss->HP());
      outcome.hp.push_back(hero->HP());
    }
    boss->MoveTo({0, 0, 0}, nullptr);
    for (int i = 0; i < 14; ++i) {
      Frame();
      boss->Update();
      outcome.x.push_back(boss->Position().x);
    }
    // One more draw shows how far the sequence has advanced. A view that used up a random number
    // would change it even if all HP and positions agreed.
    outcome.nextDraw = BattleFuncion::seedRandom().rand();
    EXPECT_EQ(boss->GetAnimTime("attack"), 1.2f);
    outcomes.push_back(outcome);
  }
  EXPECT_EQ(outcomes[0], outcomes[1]);
  // Equal runs could also both have stood still; this makes sure the walk from x = 300 really
  // ended at 0.
  EXPECT_EQ(outcomes[0].x.back(), 0.0f);
}

}  // namespace
}  // namespace battletest
