// The unit models the content names, with the animations the skills read, and the scene view a
// unit mirrors itself on.

#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/BUnitbase.h"
#include "battle/BattleField.h"
#include "battle/HeadText.h"
#include "battle/ModelTemplates.h"
#include "battle/SceneUnitView.h"
#include "core/boot/GameBoot.h"
#include "core/GlobalVariable.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/resources/AssetManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/src/battle/GameFrames.h"

namespace {

using engine::GameObject;

// Opens the table relative to QUESSEL_SOURCE_DIR, so the working directory does not matter. A
// missing or malformed file makes parse throw, which fails the calling test instead of leaving it
// an empty table to loop over.
nlohmann::json Table(const std::string& name) {
  std::ifstream in(std::string(QUESSEL_SOURCE_DIR) + "/content/tables/" + name + ".json");
  return nlohmann::json::parse(in);
}

// Singletons are reset on both sides of a test, so resources and timers made in one do not leak
// into the next. The bed is declared before the asset roots, so it is built first and outlives
// them.
class UnitModelsTest : public ::testing::Test {
 protected:
  UnitModelsTest() : roots_(engine::testing::ProjectAssetRoots()) {}
  void SetUp() override {
    ResetSingletonsForTesting();
    GameBoot::RegisterComponents();
  }
  void TearDown() override { ResetSingletonsForTesting(); }

  // A copy of the model template of that asset name, or nullptr.
  GameObject* Model(const std::string& asset) {
    // A failed load is passed on as nullptr for the test to assert on. A successful one gives a
    // fresh instance without a parent, so callers may rename it or hang it under another object
    // without touching the template.
    auto prefab = engine::Resources::Load<engine::ObjectTemplate>("BuildResData/ResModel/ModelPKG/" + asset);
    if (!prefab) return nullptr;
    return engine::Instantiate(*prefab, nullptr);
  }
  // One frame as the game runs it: engine step, asset pump, timers.
  void Frame(int n = 1) { battletest::StepGameFrames(bed, n); }

  engine::testing::TestBed bed;
  engine::testing::ScopedAssetRoots roots_;
};

// Walks the hero table and checks each named model for the child paths and animator states
// expected of it. The paths are exact, so renaming a node in a model breaks this test.
TEST_F(UnitModelsTest, EveryHeroModelHasItsPointsAndTheAnimatorStatesOfItsSkills) {
  // Maps a skill id to the animator state it needs. Ids not listed here are passed over in the
  // loop below, so a new hero skill with its own state has to be added to be checked.
  const std::map<int, std::string> skillState = {
      {14, "skill1"},     {32, "skill2"},     {36, "skill2"},     {38, "skill2"},    {44, "skill2"},
      {62, "skill2"},     {80, "skill2"},     {8, "skill3"},      {68, "skill4"},    {74, "skill4"},
      {20, "shifaduan"},  {26, "shifaduan"},  {50, "shifaduan"},  {56, "shifaduan"}, {69, "shifaduan"},
      {2, "bigAttack"},   {98, "bigAttack"},  {104, "bigAttack"}, {110, "bigAttack"}, {116, "bigAttack"},
      {122, "bigAttack"}};
  // Seeded by hand, so this model must load even when no hero row names it. The set also folds
  // rows that share a model into one entry for the last loop.
  std::set<std::string> models{"hero12_modelpkg"};
  for (const auto& hero : Table("HeroConfig")) {
    const std::string asset = hero.at("model");
    models.insert(asset);
    GameObject* model = Model(asset);
    ASSERT_NE(model, nullptr) << asset;
    for (const char* path : {"weapon1/Sprite", "weapon2/Sprite", "weapon1/fazhangpos", "point_tou", "head"}) {
      EXPECT_NE(model->GetTransform()->Find(path), nullptr) << asset << " " << path;
    }
    auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << asset;
    for (const char* state : {"attack", "hit", "trainshow"}) EXPECT_TRUE(animator->HasState(state)) << asset;
    // A row without a skill_list counts as having no skills, whereas a row without a model makes
    // at() throw.
    for (int skill : hero.value("skill_list", std::vector<int>{})) {
      auto it = skillState.find(skill);
      if (it != skillState.end()) {
        EXPECT_TRUE(animator->HasState(it->second)) << asset << " skill " << skill;
      }
    }
  }
  for (const std::string& asset : models) EXPECT_NE(Model(asset), nullptr) << asset;
}

// Checks the rows by type: type 2 needs an idle and an attack named after its model, type 3 needs
// fixed names plus those of its skills, and the remaining types, apart from the skipped type 1,
// must have no skeletal animations.
TEST_F(UnitModelsTest, MonsterModelsCarryTheSkeletalAnimationsTheirAttacksAndSkillsPlay) {
  // Skill id to the animation names it needs. Unlike the hero map this one must be complete: a
  // boss skill that is not listed fails the test.
  const std::map<int, std::vector<std::string>> bossSkill = {
      {1100, {"skill_1", "skill_2", "idle"}}, {1101, {"skill_1", "skill_2", "idle"}}, {1102, {"skill_1"}},
      {1103, {"skill_2"}}, {1104, {"skill_3", "idle"}}, {1105, {"skill_1", "idle"}},
      {1106, {"b207_skill_2", "b207_idle"}}, {1107, {"b315_skill_1", "b315_idle"}}};
  int elites = 0;
  int bosses = 0;
  for (const auto& monster : Table("MonsterConfig")) {
    // A row without a type reads as 0 and so lands in the last branch, where no skeletal animation
    // is expected.
    const int type = monster.value("type", 0);
    if (type == 1) continue;
    const std::string asset = monster.at("model");
    GameObject* model = Model(asset);
    ASSERT_NE(model, nullptr) << asset;
    EXPECT_NE(model->GetTransform()->Find("point_tou"), nullptr) << asset;
    // The lengths as the battle reads them at a monster's set-up, from the model template.
    const auto durations = ModelTemplates::SkeletalAnimations(asset);
    if (type == 2) {
      ++elites;
      // Cuts out the text between the first two underscores. For "m_130_modelpkg" they stand at 1
      // and 5, so substr(2, 3) gives "130" and the names become "m130_idle" and "m130_attack". The
      // second search starts at 2 to get past the first underscore.
      const std::string part = asset.substr(asset.find('_') + 1, asset.find('_', 2) - asset.find('_') - 1);
      ASSERT_TRUE(durations.count("m" + part + "_idle")) << asset;
      ASSERT_TRUE(durations.count("m" + part + "_attack")) << asset;
      // Divided by 1.5, the attack must still last longer than 0.4 s, so its template length has
      // to exceed 0.6 s. A length of 1.2 s gives 0.8 s and passes.
      EXPECT_GT(durations.at("m" + part + "_attack") / 1.5f, 0.4f) << asset << ": the hit at 0.4 s must land";
    } else if (type == 3) {
      ++bosses;
      EXPECT_TRUE(durations.count("idle") && durations.count("attack")) << asset;
      for (int skill : monster.value("skill_list", std::vector<int>{})) {
        auto it = bossSkill.find(skill);
        // Stops here on an unknown skill, because the next line dereferences the iterator.
        ASSERT_NE(it, bossSkill.end()) << asset << " skill " << skill;
        for (const std::string& name : it->second) EXPECT_TRUE(durations.count(name)) << asset << " " << name;
      }
    } else {
      EXPECT_TRUE(durations.empty()) << asset;
    }
  }
  // Without these two counts the test would pass on a table that holds no type 2 or type 3 rows.
  EXPECT_GT(elites, 0);
  EXPECT_GT(bosses, 0);
  for (const char* asset : {"m_1_modelpkg", "m_jiubing_modelpkg"}) {
    GameObject* model = Model(asset);
    ASSERT_NE(model, nullptr) << asset;
    EXPECT_NE(model->GetTransform()->Find("model"), nullptr);
    EXPECT_NE(model->GetTransform()->Find("point_tou"), nullptr);
  }
  GameObject* bar = Model("unitbase_modelpkg");
  ASSERT_NE(bar, nullptr);
  for (const char* path : {"bar/hp", "bar/hp/Label", "bar/hp/Foreground", "bar/hp/Background", "bar/hp/Sprite",
                           "bar/mp", "bar/mp/Label", "bar/mp/Sprite", "bar/leader", "eshadow", "model"}) {
    EXPECT_NE(bar->GetTransform()->Find(path), nullptr) << path;
  }
}

// Drives a real view through a unit: damage, movement and release are called on the unit, and the
// results are read from the scene objects.
TEST_F(UnitModelsTest, ASceneViewMirrorsTheUnitOnItsModelBarAndFloatingTexts) {
  TimerManager::Instance().Init();
  // The floating text resource has to be there before the view is built, since a view made without
  // it has no texts. It is requested here, and the two frames that follow give the load time to
  // finish.
  ResourceManager::Instance().CreateResource(GlobalVariable::HeadTextName);
  Frame(2);
  ASSERT_NE(ResourceManager::Instance().GetResource(GlobalVariable::HeadTextName), nullptr);
  GameObject* container = GameObject::Create("hero0");
  // Builds the chain hero0, m, model. The instance is renamed to "model" so that the chain has
  // fixed names whatever the asset is called.
  GameObject* m = GameObject::Create("m", container->GetTransform());
  GameObject* model = Model("hero1_modelpkg");
  model->GetTransform()->SetParent(m->GetTransform(), false);
  model->SetName("model");
  GameObject* bar = Model("unitbase_modelpkg");
  auto view = std::make_unique<SceneUnitView>(container, bar, true, false);
  // Taken before the view is moved into the unit, which empties the unique_ptr.
  SceneUnitView* scene = view.get();
  ASSERT_NE(scene->HeadTextComponent(), nullptr);
  EXPECT_EQ(scene->HeadTextObject()->GetTransform()->LocalPosition(), (engine::Vector3{0, 10, 0}));

  auto unit = std::make_shared<BUnitbase>();
  unit->baseAtt[EAID_MaxHP] = 200;
  unit->baseAtt[EAID_MaxMP] = 100;
  unit->SetHP(200);  // full pools, as a hero starts
  unit->SetMP(100);
  unit->SetView(std::move(view));
  DamageResult hit;
  hit.Damage = 50;
  unit->DecHp(hit, true, "");
  EXPECT_EQ(scene->HeadTextComponent()->ShowingCount(), 1u);
  // 200 less the hit of 50 leaves 150, so the slider stands at 150 / 200 = 0.75. The mana label
  // keeps its 100.
  EXPECT_FLOAT_EQ(bar->GetTransform()->Find("bar/hp")->GetGameObject()->GetComponent<engine::ui::Slider>()->Value(),
                  0.75f);
  EXPECT_EQ(bar->GetTransform()->Find("bar/hp/Label")->GetGameObject()->GetComponent<engine::ui::Label>()->Text(),
            "150");
  EXPECT_EQ(bar->GetTransform()->Find("bar/mp/Label")->GetGameObject()->GetComponent<engine::ui::Label>()->Text(),
            "100");
  EXPECT_EQ(model->GetComponent<engine::Animator>()->CurrentState(), "hit");
  unit->SetPosition({12, 0, 0});
  EXPECT_EQ(container->GetTransform()->LocalPosition(), (engine::Vector3{12, 0, 0}));
  // The unit's model transform is the container, not the model below it, so moving the unit
  // carries the whole chain.
  EXPECT_EQ(unit->ModelTrans(), container->GetTransform());
  EXPECT_EQ(unit->BarTrans(), bar->GetTransform());
  ASSERT_NE(unit->GetPointShoot(), nullptr);
  EXPECT_EQ(unit->GetPointShoot()->GetGameObject()->Name(), "fazhangpos");
  EXPECT_EQ(unit->GetPointTou(), nullptr) << "the container's own head point is made by the unit's set-up";

  unit->ReleaseUnit();
  // The lookup by name comes after a full frame, so objects whose destruction waits for the
  // frame's end are gone by then.
  Frame();
  EXPECT_EQ(GameObject::Find("hero0"), nullptr);
  unit->DecHp(hit, true, "");  // a released unit: nothing, and nothing reaches the gone objects
}

// The singletons were just reset and no floating text resource was requested, so the view must
// cope without texts and, with a null bar, without bars.
TEST_F(UnitModelsTest, WithoutTheFloatingTextTemplateTheViewHasNoTexts) {
  GameObject* container = GameObject::Create("enemy0");
  SceneUnitView view(container, nullptr, false, true);
  EXPECT_EQ(view.HeadTextComponent(), nullptr);
  EXPECT_FALSE(view.AddHeadText("-5", HeadTextColorType::DecHp, false));
  EXPECT_FALSE(view.HasMpBar());
  view.ShowHp(0.5f, 5);  // no bar: nothing
}

}  // namespace
