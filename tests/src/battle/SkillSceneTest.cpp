// Every skill plays whole on the scene view with the shipped assets: effects are made from their
// templates under the units and the battle root, arrows fly from the arrow template, and the
// result is the same as with the recording view.

#include <map>

#include "SkillFixture.h"
#include "battle/base/BattleFuncion.h"
#include "battle/UnitView.h"
#include "core/FollowTarget.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "battle/screens/BattleUnitViews.h"
#include "core/boot/GameBoot.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"

namespace skilltest {
namespace {

class SkillSceneTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    SkillView::SetCurrent(nullptr);  // the scene view
    UseProjectAssets();
    GameBoot::RegisterComponents();
    // The shipped skill, status-effect, unit and text tables.
    for (auto [name, table] : {std::pair{"SkillConfig", ETXT_NAME::SkillConfig}, std::pair{"BuffConfig", ETXT_NAME::BuffConfig},
                               std::pair{"HeroConfig", ETXT_NAME::HeroConfig},
                               std::pair{"MonsterConfig", ETXT_NAME::MonsterConfig},
                               std::pair{"LanguageConfig", ETXT_NAME::LanguageConfig}}) {
      ASSERT_TRUE(LoadShippedTable(name, table));
    }
    root_ = engine::GameObject::Create("BattleUI");
    root_->GetTransform()->SetPosition({40, 30, 0});  // the root is not at the world's origin
    field.root = root_->GetTransform();
  }
  // The unit's scene objects as the battle screen builds them once its model has arrived: the
  // container at its place with the model copy "m/model", the head point and the bar. A plain
  // hero of the fixture wears the record of hero 1, as a party hero wears its own.
  template <class Unit>
  std::shared_ptr<Unit> Placed(std::shared_ptr<Unit> unit, float x) {
    if (unit->unitType == EUnitType::Hero && !unit->heroConfig) unit->heroConfig = DataManager::Instance().GetHeroData(1);
    unit->startPosition = {x, 0, 0};
    unit->SetPosition({x, 0, 0});
    const std::string model = BattleUnitViews::ModelName(*unit);
    ResourceManager::Instance().CreateResource(model);
    ResourceManager::Instance().CreateResource("unitbase_modelpkg");
    Frame(2);
    const auto* prefab = dynamic_cast<const engine::ObjectTemplate*>(ResourceManager::Instance().GetResource(model).get());
    EXPECT_NE(prefab, nullptr) << model;
    if (prefab != nullptr) BattleUnitViews::Build(*unit, *prefab, root_->GetTransform(), nullptr);
    EXPECT_NE(unit->ModelTrans(), nullptr);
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
  std::map<int, std::shared_ptr<::Enemy>> bossOf;  // each boss skill cast by its own boss
  for (int id : bossSkills) bossOf[id] = Placed(Monster(BossOfSkill(id), 60), 250);
  auto boss = bossOf.at(1100);
  const int bossHp = boss->HP();
  auto minion = Placed(Monster(120), 350);
  FellAndReleased(*mate, minion);  // somebody for the revival, under its tombstone by now
  for (bool bosses : {false, true}) {
    for (int id : bosses ? bossSkills : heroSkills) {
      SCOPED_TRACE("skill " + std::to_string(id));
      BUnitbase& caster = bosses ? *bossOf.at(id) : *hero;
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
  EXPECT_LT(boss->HP(), bossHp) << "arrows, fireballs and entries hit";
  EXPECT_FALSE(boss->BDie());
  EXPECT_LT(hero->HP(), 100000) << "boss waves hit";
  EXPECT_TRUE(mate->bfuhuoshufuhuo) << "the revival found its ally";
}

TEST_F(SkillSceneTest, EffectsAreMadeUnderTheirAnchors) {
  auto hero = Placed(Hero(1), -300);
  auto enemy = Placed(Monster(120), 250);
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
    auto enemy = Monster(120, 60);
    // Each run lasts a whole number of half seconds (16 frames before the cast, 96 after), so the
    // engine's fixed steps fall alike in both; the models arrive within the first frames.
    const int start = frames_;
    if (withObjects) {
      Placed(hero, -300);
      Placed(enemy, 250);
    } else {
      hero->SetPosition({-300, 0, 0});
      enemy->SetPosition({250, 0, 0});
    }
    Frame(16 - (frames_ - start));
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
  EXPECT_LT(bare.back(), bare.front()) << "the arrows hit";
}

// ---- The scene view on its own: where each placement goes, with what scale and position, and
// for how long; the cast effect, the delayed placements, the sorting order, the lunge and the
// skeletal sequences, on units built as the battle screen builds them.

// The newest copy named `name` under `parent`, or nullptr.
engine::Transform* CopyUnder(engine::Transform* parent, const std::string& name) {
  if (parent == nullptr) return nullptr;
  for (int i = parent->ChildCount() - 1; i >= 0; --i) {
    if (parent->GetChild(i)->GetGameObject()->Name() == name) return parent->GetChild(i);
  }
  return nullptr;
}

TEST_F(SkillSceneTest, PlacementsGoUnderTheirAnchorsWithTheirScalePositionAndLife) {
  auto hero = Placed(Hero(1), -300);
  auto enemy = Placed(Monster(120), 250);
  SceneSkillView scene;
  scene.Request("w_hongxi_effectpkg");
  Frame(2);
  engine::Transform* container = enemy->ModelTrans();
  engine::Transform* head = container->Find("point_tou");
  engine::Transform* root = root_->GetTransform();
  struct Row {
    SkillEffectAnchor anchor;
    engine::Transform* parent;
    engine::Vector3 scale, position, expected;  // expected: local, or world for AtUnit
    float life;
  };
  const std::vector<Row> rows = {
      {SkillEffectAnchor::Head, head, {0.6f, 0.6f, 0.6f}, {0, -20, 0}, {0, -20, 0}, 1.0f},
      {SkillEffectAnchor::Container, container, {35, 35, 35}, {0, 20, 0}, {0, 20, 0}, 0.5f},
      {SkillEffectAnchor::AtUnit, root, {300, 300, 0}, {}, container->Position(), 1.4f},
      {SkillEffectAnchor::Field, root, {150, 150, 0}, {-200, 143, 0}, {-200, 143, 0}, 2.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("anchor " + std::to_string(static_cast<int>(row.anchor)));
    SkillEffectPlacement p;
    p.asset = "w_hongxi_effectpkg";
    p.anchor = row.anchor;
    p.unit = row.anchor == SkillEffectAnchor::Field ? nullptr : enemy.get();
    p.scale = row.scale;
    p.position = row.position;
    p.life = row.life;
    scene.Place(p);
    engine::Transform* copy = CopyUnder(row.parent, "w_hongxi(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LocalScale(), row.scale);
    EXPECT_EQ(row.anchor == SkillEffectAnchor::AtUnit ? copy->Position() : copy->LocalPosition(), row.expected);
    engine::Ref<engine::Transform> alive = copy;
    const int frames = static_cast<int>(row.life * 32);
    Frame(frames - 2);
    EXPECT_TRUE(alive) << "it lasts its life";
    Frame(4);
    EXPECT_FALSE(alive) << "and goes after it";
  }
  // An asset that was never asked for shows nothing.
  const int children = root->ChildCount();
  scene.Place(FieldPlacement("dadi_effectpkg", {1, 1, 1}, {0, 0, 0}, 1));
  EXPECT_EQ(root->ChildCount(), children);
}

TEST_F(SkillSceneTest, TheCastEffectFollowsTheShootPointForItsLifeOrUntilRemoved) {
  auto hero = Placed(Hero(1), -300);
  SceneSkillView scene;
  engine::Transform* container = hero->ModelTrans();
  engine::Transform* shoot = hero->GetPointShoot();
  ASSERT_NE(shoot, nullptr);
  const int timedToken = scene.CastEffect(*hero, "shifazi_effectpkg", 1.0f);
  const int kept = scene.CastEffect(*hero, "huofashishifa_effectpkg", 0);
  EXPECT_EQ(CopyUnder(container, "shifazi(Clone)"), nullptr) << "it loads first";
  Frame(2);
  engine::Ref<engine::Transform> timed = CopyUnder(container, "shifazi(Clone)");
  engine::Ref<engine::Transform> held = CopyUnder(container, "huofashishifa(Clone)");
  ASSERT_TRUE(timed);
  ASSERT_TRUE(held);
  EXPECT_EQ(timed->LocalScale(), engine::Vector3::One());
  auto* follow = timed->GetGameObject()->GetComponent<FollowTarget>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->Target.Get(), shoot);
  Frame(1);
  EXPECT_EQ(timed->Position(), shoot->Position()) << "it sits on the weapon";
  scene.RemoveCastEffect(timedToken);  // a timed one is not kept: it lives out its life
  Frame();
  EXPECT_TRUE(timed);
  Frame(32);
  EXPECT_FALSE(timed) << "gone after 1 s";
  EXPECT_TRUE(held) << "kept";
  scene.RemoveCastEffect(kept + 1);  // no such token: nothing
  Frame();
  EXPECT_TRUE(held);
  scene.RemoveCastEffect(kept);
  Frame();
  EXPECT_FALSE(held);
}

TEST_F(SkillSceneTest, DelayedPlacementsComeWithTheirAssetForTheUnitsStillThere) {
  auto hero = Placed(Hero(1), -300);
  auto enemy = Placed(Monster(120), 250);
  auto gone = Placed(Monster(121), 350);
  SceneSkillView scene;
  SkillEffectPlacement onEnemy;
  onEnemy.asset = "gezhe_effectpkg";
  onEnemy.anchor = SkillEffectAnchor::Container;
  onEnemy.unit = enemy.get();
  onEnemy.scale = {35, 35, 35};
  onEnemy.position = {0, 20, 0};
  SkillEffectPlacement onGone = onEnemy;
  onGone.unit = gone.get();
  scene.PlaceWhenLoaded({onEnemy, onGone, FieldPlacement("gezhe_effectpkg", {1, 1, 1}, {207, 50, 0}, 2)});
  engine::Transform* goneContainer = gone->ModelTrans();
  field.enemies.pop_back();
  gone.reset();  // the unit is dropped while the asset loads
  EXPECT_EQ(CopyUnder(enemy->ModelTrans(), "gezhe(Clone)"), nullptr);
  Frame(2);
  engine::Transform* copy = CopyUnder(enemy->ModelTrans(), "gezhe(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->LocalPosition(), (engine::Vector3{0, 20, 0}));
  EXPECT_EQ(CopyUnder(goneContainer, "gezhe(Clone)"), nullptr);
  engine::Transform* fieldCopy = CopyUnder(root_->GetTransform(), "gezhe(Clone)");
  ASSERT_NE(fieldCopy, nullptr);
  EXPECT_EQ(fieldCopy->LocalPosition(), (engine::Vector3{207, 50, 0}));
  // An arrival callback runs once the asset is there, never for one that does not exist.
  int arrived = 0, never = 0;
  scene.WhenLoaded("dadi_effectpkg", [&] { ++arrived; });
  scene.WhenLoaded("no_such_effectpkg", [&] { ++never; });
  EXPECT_EQ(arrived, 0);
  Frame(3);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(never, 0);
  EXPECT_TRUE(scene.Arrived("dadi_effectpkg"));
  EXPECT_FALSE(scene.Arrived("no_such_effectpkg"));
}

TEST_F(SkillSceneTest, TheCasterIsDrawnAboveAndLungesAlongItsBarsCurve) {
  auto hero = Placed(Hero(1), -300);
  SceneSkillView scene;
  auto* panel = hero->ModelTrans()->Find("m/model")->GetGameObject()->GetComponent<engine::ui::Panel>();
  ASSERT_NE(panel, nullptr);
  scene.SetSortingOrder(*hero, 10);
  EXPECT_EQ(panel->sortingOrder, 10);
  scene.SetSortingOrder(*hero, 0);
  EXPECT_EQ(panel->sortingOrder, 0);
  scene.Lunge(*hero, {-300, 0, 0}, {-250, 0, 0}, 0.25f);
  auto* tween = hero->ModelTrans()->GetGameObject()->GetComponent<engine::ui::TweenPosition>();
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->from, (engine::Vector3{-300, 0, 0}));
  EXPECT_EQ(tween->to, (engine::Vector3{-250, 0, 0}));
  EXPECT_FLOAT_EQ(tween->duration, 0.25f);
  auto* curve = hero->BarTrans()->Find("model")->GetGameObject()->GetComponent<engine::ui::TweenPosition>();
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(tween->curve, curve->curve) << "the bar template's curve";
  EXPECT_EQ(tween->method, curve->method);
  Frame(4);
  EXPECT_GT(hero->ModelTrans()->LocalPosition().x, -300.0f) << "it plays: the container moves out";
  Frame(16);
  EXPECT_EQ(hero->ModelTrans()->LocalPosition(), (engine::Vector3{-300, 0, 0})) << "and back";
  scene.Lunge(*hero, {-300, 0, 0}, {-250, 0, 0}, 0.25f);
  Frame(4);
  EXPECT_GT(hero->ModelTrans()->LocalPosition().x, -300.0f) << "the next lunge plays from its start";
}

// Arrows fly under the battle root pointing at the other side: unscaled from a hero, mirrored
// from a monster. The stab's effect and the shield bash's pooled effect show on the enemy's head.
TEST_F(SkillSceneTest, ArrowsPointAtTheOtherSideAndTheBashShowsOnHeads) {
  auto hero = Placed(Hero(1, 100000), -300);
  auto enemy = Placed(Monster(120, 60), 250);
  for (BUnitbase* caster : {static_cast<BUnitbase*>(hero.get()), static_cast<BUnitbase*>(enemy.get())}) {
    SCOPED_TRACE(caster == hero.get() ? "hero" : "monster");
    auto skill = SkillManager::MakeSkill(86, caster);
    Cast(*caster, skill);
    Frame(7);  // the arrows leave after 0.2 s
    engine::Transform* arrow = CopyUnder(root_->GetTransform(), "jian(Clone)");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->LocalScale(), caster == hero.get() ? (engine::Vector3{1, 1, 1}) : (engine::Vector3{-1, 1, 1}));
    Frame(60);
  }
  // The stab tests its effect's arrival on the scene itself before it shows it.
  auto stab = SkillManager::MakeSkill(104, hero.get());
  Cast(*hero, stab);
  Frame(12);
  EXPECT_NE(CopyUnder(enemy->GetPointTou(), "jiaosha(Clone)"), nullptr);
  Frame(32);
  auto bash = SkillManager::MakeSkill(8, hero.get());
  Cast(*hero, bash);
  for (int i = 0; i < 96 && !CopyUnder(enemy->GetPointTou(), "dunpai_shouji_effectpkg"); ++i) Frame();
  EXPECT_NE(CopyUnder(enemy->GetPointTou(), "dunpai_shouji_effectpkg"), nullptr);
}

TEST_F(SkillSceneTest, BossSequencesPlayOnTheSkeletalModel) {
  auto boss = Placed(Monster(1000), 250);
  SceneSkillView scene;
  auto* skel = boss->ModelTrans()->GetGameObject()->GetComponentInChildren<engine::SkeletalAnimation>(true);
  ASSERT_NE(skel, nullptr);
  scene.PlaySkeletal(*boss, {"skill_1", "skill_2", "idle"}, true, 1.6f);
  EXPECT_EQ(skel->CurrentAnimation(), "skill_1");
  EXPECT_EQ(skel->QueuedCount(), 2);
  EXPECT_FLOAT_EQ(skel->TimeScale(), 1.6f);
  Frame(24);  // 0.75 s: 1.2 s of skill_1's 1.5 at speed 1.6
  EXPECT_EQ(skel->CurrentAnimation(), "skill_1") << "the next waits for its end";
  Frame(static_cast<int>(3.0f / 1.6f * 32) + 2 - 24);  // skill_1 and skill_2 last 1.5 s each
  EXPECT_EQ(skel->CurrentAnimation(), "idle");
  Frame(64);
  EXPECT_EQ(skel->CurrentAnimation(), "idle");
  EXPECT_LT(skel->TrackTime(), skel->Duration("idle")) << "the last loops: its time wraps";
  scene.PlaySkeletal(*boss, {"skill_1", "idle"}, true, 1.0f);
  EXPECT_FLOAT_EQ(skel->TimeScale(), 1.0f) << "a speed of 1 is set too";
  Frame(52);
  EXPECT_EQ(skel->CurrentAnimation(), "idle") << "the first of two plays once";
  scene.SetSkeletalSpeed(*boss, 1.3f);
  EXPECT_FLOAT_EQ(skel->TimeScale(), 1.3f);
  scene.SetSkeletalSpeed(*boss, 1.0f);
  EXPECT_FLOAT_EQ(skel->TimeScale(), 1.0f);
  // One animation alone plays once; a speed of 0 leaves the speed as it was.
  scene.PlaySkeletal(*boss, {"skill_2"}, false, 0);
  EXPECT_EQ(skel->CurrentAnimation(), "skill_2");
  EXPECT_EQ(skel->QueuedCount(), 0);
  EXPECT_FLOAT_EQ(skel->TimeScale(), 1.0f);
  Frame(64);
  EXPECT_TRUE(skel->IsComplete()) << "it does not loop";
}

// An elite's attack plays its model's attack animation at 1.5 times the speed, then idles at
// speed 1 from the end of the action.
TEST_F(SkillSceneTest, TheElitesAttackPlaysItsModelsAttackAnimation) {
  auto hero = Placed(Hero(1, 100000), -300);
  auto elite = Placed(Monster(130), 250);
  auto* skel = elite->ModelTrans()->GetGameObject()->GetComponentInChildren<engine::SkeletalAnimation>(true);
  ASSERT_NE(skel, nullptr);
  Cast(*elite, elite->skillManager->SkillList.at(0));
  EXPECT_EQ(skel->CurrentAnimation(), "m130_attack");
  EXPECT_FLOAT_EQ(skel->TimeScale(), 1.5f);
  for (int i = 0; i < 64 && field.skillBacks.empty(); ++i) Frame();
  ASSERT_EQ(field.skillBacks.size(), 1u);
  EXPECT_EQ(skel->CurrentAnimation(), "m130_idle");
  EXPECT_FLOAT_EQ(skel->TimeScale(), 1.0f);
}

}  // namespace
}  // namespace skilltest
