// The legacy unit framework: life state, path walking, clips, the head display, resource
// loading and release, the global attribute table and the cool-down label.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "battle/HeadText.h"
#include "battle/HeadTextColorType.h"
#include "battle/legacy/GlobalAtt.h"
#include "battle/legacy/SkillCDLabelBehaviour.h"
#include "battle/legacy/Unit.h"
#include "battle/legacy/UnitBehaviour.h"
#include "battle/legacy/UnitHeadText.h"
#include "core/Singleton.h"
#include "core/GlobalVariable.h"
#include "core/TimerManager.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/AssetManager.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/src/battle/GameFrames.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each test gets a hero unit with uid 7 and a root object but no model, head or bind points; a
// test adds the parts it needs, because many methods of the unit depend on which parts are bound.
class LegacyUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    // The reset comes first, so the timers are initialised on the singleton that the test goes on
    // to use.
    TimerManager::Instance().Init();
    root = GameObject::Create("unit root");
    unit.SetRootTrans(root->GetTransform());
  }
  // GoogleTest destroys the fixture's members after TearDown, so the bed and the unit still exist
  // while the singletons are reset.
  void TearDown() override { ResetSingletonsForTesting(); }
  // One frame as the game runs it: engine step, asset pump, timers.
  void Frame(int n = 1) { battletest::StepGameFrames(bed, n); }
  // Hangs a model under the root with two clips, idle of 1 s and attack of 0.5 s. SetModelTrans is
  // the step that connects the unit to the animation: it sets m_Animation, which walking and clip
  // playback rely on.
  engine::ClipAnimation* GiveModel() {
    GameObject* model = GameObject::Create("model", root->GetTransform());
    auto* anim = model->AddComponent<engine::ClipAnimation>();
    anim->AddClip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{"idle", 1.0f, true}), "idle");
    anim->AddClip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{"attack", 0.5f, false}), "attack");
    unit.SetModelTrans(model->GetTransform());
    return anim;
  }

  // Declared before the unit, so it is built first and destroyed last, and the unit's whole life
  // falls inside the engine's.
  engine::testing::TestBed bed;
  Unit unit{7, EUnitType::Hero};
  // A borrowed pointer: the object belongs to the engine, and after ReleaseResource(true) and a
  // step it no longer exists.
  GameObject* root = nullptr;
};

// setLifeState moves the current state into m_eunitStateLast before it takes the new one. None,
// Idle, Attack therefore leaves Idle as the last state; just one step of history is kept.
TEST_F(LegacyUnitTest, TheLifeStateKeepsItsPreviousOneAndInstanceMarksTheUnitReady) {
  EXPECT_EQ(unit.UID(), 7);
  EXPECT_EQ(unit.getLifeState(), ELifeState::None);
  unit.setLifeState(ELifeState::Idle);
  unit.setLifeState(ELifeState::Attack);
  EXPECT_EQ(unit.getLifeState(), ELifeState::Attack);
  EXPECT_EQ(unit.m_eunitStateLast, ELifeState::Idle);
  unit.Instance();
  EXPECT_TRUE(unit.isInstanceOk);
}

TEST_F(LegacyUnitTest, AWalkFollowsThePathFacingEachPointAndRunsItsActionOnArrival) {
  // A walk needs a model; without one StartMove leaves the unit where it is, as the next test
  // shows.
  GiveModel();
  int arrived = 0;
  // The arrival action does not run for an empty path either: the count is still 1 after the first
  // real walk below.
  unit.StartMove({}, [&] { ++arrived; });
  EXPECT_EQ(unit.getLifeState(), ELifeState::None) << "an empty path does nothing";

  unit.MoveSpeed = 2;
  unit.StartMove({{-1, 0, 0}, {3, 0, 0}}, [&] { ++arrived; });
  EXPECT_EQ(unit.getLifeState(), ELifeState::Move);
  // Speed 2 for 0.25 s covers 0.5, so the unit stands halfway to the first point at -1.
  unit.UpdateUnitState(0.25f);
  EXPECT_EQ(unit.Position(), (Vector3{-0.5f, 0, 0}));
  EXPECT_EQ(unit.Scale(), (Vector3{-1, 1, 1})) << "a hero walking left faces left";
  // Another 0.4 brings x to -0.9, which is 0.1 short of the point. An intermediate point counts as
  // reached from there, and the unit turns to the next point without touching it.
  unit.UpdateUnitState(0.2f);  // within 0.2 of the first point: dropped, not snapped
  EXPECT_NEAR(unit.Position().x, -0.9f, 1e-5f);
  EXPECT_EQ(unit.m_vMovePath.size(), 1u);
  // From -0.9 to 3 is 3.9 units, and twenty updates of 0.1 s at speed 2 can cover 4, just enough
  // to arrive.
  for (int i = 0; i < 20; ++i) unit.UpdateUnitState(0.1f);
  EXPECT_EQ(unit.Position(), (Vector3{3, 0, 0})) << "the last point is snapped onto";
  EXPECT_EQ(unit.Scale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(unit.getLifeState(), ELifeState::Idle);
  EXPECT_EQ(arrived, 1);

  // A new walk stops the one in progress first (its action runs).
  unit.StartMove({{10, 0, 0}}, [&] { arrived += 10; });
  // Starting this walk ends the previous one at once and runs its action, 1 + 10 = 11. The new
  // walk's 100 is not added, because its own arrival is still to come.
  unit.StartMove({{0, 0, 0}}, [&] { arrived += 100; });
  EXPECT_EQ(arrived, 11);
}

// Facing is stored as the sign of the x scale, and the two unit types use opposite signs: a hero
// facing left has -1, a monster facing left has +1. Code that turns a unit has to take its type
// into account.
TEST_F(LegacyUnitTest, NoModelNoWalkAndMonstersFaceTheOtherWay) {
  unit.StartMove({{5, 0, 0}}, {});
  unit.UpdateUnitState(1);
  EXPECT_EQ(unit.Position(), (Vector3{}));

  Unit monster(8, EUnitType::Monster);
  GameObject* other = GameObject::Create("monster root");
  monster.SetRootTrans(other->GetTransform());
  monster.SetLeft();
  EXPECT_EQ(monster.Scale(), (Vector3{1, 1, 1}));
  other->GetTransform()->SetLocalPosition({4, 0, 0});
  // The hero stands at 0 and the monster at 4, so the hero turns right (+1 for a hero) and the
  // monster turns left (+1 for a monster). Equal scales here mean that they look at each other.
  unit.FaceToUnit(monster);
  EXPECT_EQ(unit.Scale(), (Vector3{1, 1, 1}));
  monster.FaceToUnit(unit);
  EXPECT_EQ(monster.Scale(), (Vector3{1, 1, 1})) << "a monster facing left";

  // Without a root the unit keeps a position of its own and returns it, while scale and rotation
  // answer zero. The scale is not the usual (1, 1, 1), so a caller must not divide by it.
  Unit loose(9, EUnitType::Hero);
  loose.SetPosition({1, 2, 3});
  EXPECT_EQ(loose.Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(loose.Scale(), (Vector3{}));
  EXPECT_EQ(loose.Rotation(), (Vector3{}));
}

TEST_F(LegacyUnitTest, ClipsPlayFadeAndAnswerTheirTimes) {
  EXPECT_TRUE(unit.isPlaying("idle")) << "no animation: taken as playing";
  // isPlaying and IsPlaying are two methods that differ only in the case of one letter. Without an
  // animation the first answers true and the second false; with one, isPlaying looks at the named
  // clip, while IsPlaying also accepts an empty or unknown name as long as something plays.
  EXPECT_FALSE(unit.IsPlaying("idle"));
  engine::ClipAnimation* anim = GiveModel();
  ASSERT_EQ(unit.m_Animation.Get(), anim);
  // Binding the model also puts a UnitBehaviour on it that carries the unit's uid, so the owner
  // can be found from the model object.
  EXPECT_EQ(root->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<UnitBehaviour>()->OwnerUID, 7);

  unit.PlayAnimation("idle");
  EXPECT_TRUE(unit.isPlaying("idle"));
  EXPECT_FLOAT_EQ(anim->FadeLength(), 0.4f);
  // The first name starts at once and the rest wait in m_PlaytAnimLst, repeats included. This path
  // fades over 0.1 s, against 0.4 s for PlayAnimation.
  unit.PlayAnim({"attack", "idle", "idle"});
  EXPECT_FLOAT_EQ(anim->FadeLength(), 0.1f);
  EXPECT_EQ(unit.m_PlaytAnimLst, (std::vector<std::string>{"idle", "idle"}));
  EXPECT_TRUE(unit.IsPlaying("attack"));
  EXPECT_TRUE(unit.IsPlaying("") && unit.IsPlaying("walk")) << "anything plays";
  EXPECT_FALSE(unit.isPlaying("walk"));

  unit.PlayAnim("attack", 3, false);
  EXPECT_EQ(unit.GetAnimCurrTime("attack"), 0.5f) << "at most the clip's length";
  EXPECT_EQ(unit.GetAnimTime("attack"), 0.5f);
  EXPECT_EQ(unit.GetAnimTime("walk"), 0);
  unit.SetAnimTime("idle", 0.25f);
  unit.SetAnimSpeed("idle", 2);
  EXPECT_EQ(unit.GetAnimCurrTime("idle"), 0.25f);
  // An empty name stops every clip, not a clip without a name.
  unit.StopAnim("");
  EXPECT_FALSE(unit.IsPlaying(""));
  unit.EnableAnim(true);
  EXPECT_TRUE(unit.IsPlaying("idle") && unit.IsPlaying("attack"));

  unit.ReleaseResource(false);
  EXPECT_FALSE(unit.IsPlaying("")) << "release stops the animation";
  unit.PlayAnimation("idle");
  EXPECT_FALSE(unit.IsPlaying("idle")) << "nothing plays after release";
}

TEST_F(LegacyUnitTest, HeadTextsNeedTheHeadAndChooseTheirColours) {
  GameObject* texts = GameObject::Create("texts");
  HeadText* component = texts->AddComponent<HeadText>();
  unit.m_HeadTextComponent = component;
  // The head display is not bound yet, so the text is dropped. It is not kept for later either, as
  // the counts below start from zero.
  unit.AddHeadTextInfo(EHeroHeadTextLevel::HP, -5, false, true);
  bed.step();
  EXPECT_EQ(component->ShowingCount(), 0u) << "nothing without the head";

  GameObject* head = GameObject::Create("head");
  unit.BindHeadDisplay(head->GetTransform());
  struct Case {
    EHeroHeadTextLevel level;
    int value;
    bool big;
    const char* text;
    HeadTextColorType colour;
  };
  // A miss shows its word alone for 0 and with the number appended otherwise. An amount of 0
  // counts as a gain: it takes the AddHp colour with an empty text, even when big is set.
  const Case cases[] = {
      {EHeroHeadTextLevel::Miss, 0, false, "闪避", HeadTextColorType::Miss},
      {EHeroHeadTextLevel::Miss, 3, false, "闪避3", HeadTextColorType::Miss},
      {EHeroHeadTextLevel::HP, 12, false, "12", HeadTextColorType::AddHp},
      {EHeroHeadTextLevel::HP, -12, false, "-12", HeadTextColorType::DecHp},
      {EHeroHeadTextLevel::HP, -12, true, "-12", HeadTextColorType::DecRage},
      {EHeroHeadTextLevel::HP, 0, true, "", HeadTextColorType::AddHp},
  };
  // Three colours that differ from each other, so that a text drawn in the wrong one is noticed.
  component->AddHP = {0, 1, 0, 1};
  component->DecHP = {1, 0, 0, 1};
  component->Miss = {0, 0, 1, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Texts of earlier rows are still showing, so each row is measured by the growth of the count
    // and not by its absolute value.
    const size_t before = component->ShowingCount();
    unit.AddHeadTextInfo(c.level, c.value, c.big, false);
    ASSERT_EQ(component->ShowingCount(), before + 1);
    engine::ui::Label* shown = nullptr;
    // The search does not stop at the first match. Two rows show the same "-12", and the last
    // label in child order with that text is taken.
    for (engine::ui::Label* label : texts->GetComponentsInChildren<engine::ui::Label>(true)) {
      if (label->Text() == c.text) shown = label;
    }
    ASSERT_NE(shown, nullptr);
    if (c.colour == HeadTextColorType::AddHp) {
      EXPECT_EQ(shown->color, component->AddHP);
    }
    if (c.colour == HeadTextColorType::DecHp) {
      EXPECT_EQ(shown->color, component->DecHP);
    }
    if (c.colour == HeadTextColorType::Miss) {
      EXPECT_EQ(shown->color, component->Miss);
    }
  }
}

TEST_F(LegacyUnitTest, TheHeadDisplaySetsNameTitleAndBar) {
  GameObject* head = GameObject::Create("head");
  auto* name = GameObject::Create("Name", head->GetTransform())->AddComponent<engine::ui::Label>();
  GameObject::Create("Title", head->GetTransform())->AddComponent<engine::ui::Label>();
  GameObject* barObj = GameObject::Create("BloodBar", head->GetTransform());
  // The BloodBar object carries the background sprite and its child Bar the filling one. The unit
  // keeps the child as m_BloodBar, so fill, sprite name and height are read from the child and the
  // background's width from the parent.
  auto* back = barObj->AddComponent<engine::ui::Sprite>();
  auto* bar = GameObject::Create("Bar", barObj->GetTransform())->AddComponent<engine::ui::Sprite>();
  // The label object already exists, but the unit knows it only after BindHeadDisplay, which finds
  // the parts by their object names. Until then the name reads as empty.
  EXPECT_EQ(unit.GetName(), "") << "no label yet";
  unit.BindHeadDisplay(head->GetTransform());
  ASSERT_EQ(unit.m_BloodBar.Get(), bar);

  unit.SetName("Aria");
  unit.SetTitle("Knight");
  EXPECT_EQ(unit.GetName(), "Aria");
  unit.ResetTitle();
  EXPECT_EQ(unit.m_TitleLab.Get()->Text(), "");
  unit.SetNameColor({1, 0, 0, 1}, {0, 0, 1, 1});
  unit.SetNameSize(30);
  EXPECT_EQ(name->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(name->effectColor, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(name->fontSize, 30);
  unit.VisibleName(false);
  EXPECT_FALSE(name->GetGameObject()->ActiveSelf());

  unit.SetBloodBar(0.25f);
  EXPECT_EQ(bar->fillAmount, 0.25f);
  // This hides the whole BloodBar object, background included, and not just the filling.
  unit.VisibelBloodBar(false);
  EXPECT_FALSE(barObj->ActiveSelf());

  struct Case {
    EBloodBarType type;
    const char* sprite;
    int width, backWidth;
  };
  // The type chooses both the sprite and the width. A boss shares the enemy sprite but has the
  // wide bar of the friendly types, 108 instead of 78. The background is 2 wider than the bar in
  // each row.
  const Case cases[] = {{EBloodBarType::Friend, "jindutiao_zhandou_09", 108, 110},
                        {EBloodBarType::EnemyBoss, "jindutiao_zhandou_08", 108, 110},
                        {EBloodBarType::Enemy, "jindutiao_zhandou_08", 78, 80},
                        {EBloodBarType::ControlHero, "jindutiao_zhandou_07", 108, 110}};
  for (const Case& c : cases) {
    unit.SetBloodBarColor(c.type);
    EXPECT_EQ(bar->spriteName, c.sprite);
    EXPECT_EQ(bar->width, c.width) << c.sprite;
    EXPECT_EQ(back->width, c.backWidth);
    EXPECT_EQ(bar->height, 8);
  }

  // The second call still moves the display although lastheight stays at 2: the name ends at 3 +
  // 0.05 and the bar at 3 + 0.22.
  unit.SetHeadInfoPosition(2);
  unit.SetHeadInfoPosition(3);
  EXPECT_EQ(unit.lastheight, 2) << "kept from the first call";
  EXPECT_FLOAT_EQ(name->GetTransform()->LocalPosition().y, 3.05f);
  EXPECT_FLOAT_EQ(barObj->GetTransform()->LocalPosition().y, 3.22f);
}

TEST_F(LegacyUnitTest, BindPointsAndChildSearch) {
  GameObject* a = GameObject::Create("a", root->GetTransform());
  GameObject* b = GameObject::Create("point_tou", a->GetTransform());
  GameObject::Create("point_tou", root->GetTransform());
  // The root has a direct child of this name too, but the search goes all the way down into "a"
  // before it looks at the next sibling. With duplicate names the order of the children decides.
  EXPECT_EQ(Unit::findChildTransform(root->GetTransform(), "point_tou"), b->GetTransform()) << "depth first";
  EXPECT_EQ(Unit::findChildTransform(root->GetTransform(), "missing"), nullptr);
  EXPECT_EQ(Unit::findChildTransform(nullptr, "a"), nullptr);
  unit.m_BindPoint["point_tou"] = b->GetTransform();
  EXPECT_EQ(unit.getBindPoint("point_tou"), b->GetTransform());
  // A name that was not bound gives null, so callers have to check the result.
  EXPECT_EQ(unit.getBindPoint("point_jiao"), nullptr);
}

TEST_F(LegacyUnitTest, ReleaseDestroysTheModelAndForgetsItsLists) {
  GiveModel();
  unit.m_szInstanceResList = {"x_modelpkg"};
  unit.m_BindPoint["point_tou"] = root->GetTransform();
  unit.setLifeState(ELifeState::Idle);
  // With true the root object goes as well as the model, and the unit drops its pointer to it.
  unit.ReleaseResource(true);
  // The object is looked up only after a step, so the test does not require it to vanish inside
  // the call.
  bed.step();
  EXPECT_EQ(unit.getLifeState(), ELifeState::None);
  EXPECT_TRUE(unit.isReleaseResource);
  EXPECT_EQ(unit.RootTrans(), nullptr);
  EXPECT_EQ(bed.find("unit root"), nullptr);
  EXPECT_TRUE(unit.m_szInstanceResList.empty());
  EXPECT_TRUE(unit.m_BindPoint.empty());
  EXPECT_EQ(unit.Position(), (Vector3{})) << "the stored position answers without a root";
}

// Adds a temporary asset root with two tiny effect templates, so loads run through the real
// resource path without the project's assets.
class LegacyUnitLoadTest : public LegacyUnitTest {
 protected:
  void SetUp() override {
    LegacyUnitTest::SetUp();
    root_ = bed.dataPath() / "builtin";
    for (const char* name : {"spark", "ring"}) {
      // The unit asks for "spark_effectpkg"; the file has to carry that full name in this folder
      // to be found.
      std::filesystem::path file = root_ / ("BuildResData/ResEffect/EffectPKG/" + std::string(name) + "_effectpkg.json");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary) << R"({"name": ")" << name << R"("})";
    }
    roots_ = std::make_unique<engine::testing::ScopedAssetRoots>(std::vector<std::filesystem::path>{root_});
  }
  // The singletons are reset while the temporary root is still in place, and the previous roots
  // come back afterwards.
  void TearDown() override {
    LegacyUnitTest::TearDown();
    roots_.reset();
  }
  std::filesystem::path root_;
  // Held by pointer because the root path is known only in SetUp, and so that TearDown can end the
  // override at a chosen moment.
  std::unique_ptr<engine::testing::ScopedAssetRoots> roots_;
};

TEST_F(LegacyUnitLoadTest, BaseResourcesCallBackOnceEveryNameHasArrived) {
  int called = 0;
  std::any got;
  unit.LoadBaseResources(ResourceLoadFinish::Keyed(this, "base", std::function<void(const std::any&)>(
                                                                     [&](const std::any& p) {
                                                                       ++called;
                                                                       got = p;
                                                                     })),
                         std::any(5));
  Frame(3);
  EXPECT_EQ(called, 0) << "an empty list never calls back";

  unit.m_szBaseResList = {"spark_effectpkg", "ring_effectpkg"};
  // The value 5 is passed through untouched and comes back as the callback's argument. Two names
  // are loaded, but the callback runs once, when m_iLoadBaseCount has reached 2.
  unit.LoadBaseResources(ResourceLoadFinish::Keyed(this, "base", std::function<void(const std::any&)>(
                                                                     [&](const std::any& p) {
                                                                       ++called;
                                                                       got = p;
                                                                     })),
                         std::any(5));
  EXPECT_EQ(called, 0) << "never inside the request";
  Frame(3);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(unit.m_iLoadBaseCount, 2);
  EXPECT_EQ(std::any_cast<int>(got), 5);
}

TEST_F(LegacyUnitLoadTest, AStaggeredMonsterFinishesLoadingItsIndexTimesPointFifteenSecondsLater) {
  int called = 0;
  // 2 x 0.15 s gives a delay of 0.3 s. The unit is of type Hero here, so the delay comes from the
  // index and not from the unit type.
  unit.MonsterIndex = 2;
  unit.m_szInstanceResList = {"spark_effectpkg"};
  unit.LoadInstanceResrouces(
      ResourceLoadFinish::Keyed(this, "inst", std::function<void(const std::any&)>([&](const std::any&) { ++called; })),
      {});
  Frame(2);  // delivered; the 0.3 s delay has started
  EXPECT_EQ(called, 0);
  Frame(8);  // 10 frames of 1/32 s: about 0.31 s since the request
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(static_cast<bool>(unit.m_LoadInstanceCallback)) << "cleared after it ran";
  // Twenty more frames show that the delayed callback does not repeat.
  Frame(20);
  EXPECT_EQ(called, 1);
}

TEST_F(LegacyUnitLoadTest, TheFloatingTextIsClonedUnderAHolderThatFollowsTheHeadPoint) {
  std::filesystem::path file = root_ / "BuildResData/ResEffect/EffectPKG/headtext_effectpkg.json";
  // The folder exists already, since SetUp created it for the other templates. Layer 5 is set here
  // so that the holder's layer can be traced back to the template.
  std::ofstream(file, std::ios::binary)
      << R"({"name": "headtext", "layer": 5, "components": [{"type": "HeadText"}]})";
  GameObject* head = GameObject::Create("head");
  // A floating text needs a bound head, a loaded template and a head point. This call has none of
  // them and the next has the head alone; both texts are lost, which is why the count is 1 after
  // the first call that works.
  unit.AddHeadText(HeadTextColorType::AddHp, "+1");
  unit.BindHeadDisplay(head->GetTransform());
  unit.AddHeadText(HeadTextColorType::AddHp, "+1");
  EXPECT_EQ(unit.m_HeadTextComponent.Get(), nullptr) << "the template is not loaded yet";
  ResourceManager::Instance().CreateResource(GlobalVariable::HeadTextName);
  Frame();

  // Created without a parent, so its local position is also the world position that the holder
  // must take over.
  GameObject* point = GameObject::Create("point_tou");
  point->GetTransform()->SetLocalPosition({1, 2, 0});
  unit.m_BindPoint[GlobalVariable::V_UNIT_HEAD_POINT] = point->GetTransform();
  unit.AddHeadText(HeadTextColorType::AddHp, "+1");
  ASSERT_NE(unit.m_HeadTextComponent.Get(), nullptr);
  EXPECT_EQ(unit.m_HeadTextComponent.Get()->ShowingCount(), 1u);
  // The holder is named after the unit's uid, 7, followed by "_blood".
  GameObject* holder = bed.find("7_blood");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Layer(), 5);
  EXPECT_EQ(unit.m_HeadTextObj.Get()->GetTransform()->Parent(), holder->GetTransform());
  Frame();
  EXPECT_EQ(holder->GetTransform()->Position(), (Vector3{1, 2, 0}));

  // The holder is not a child of the unit's model, yet release removes it even when called with
  // false.
  unit.ReleaseResource(false);
  Frame();
  EXPECT_EQ(bed.find("7_blood"), nullptr);

  // This unit has no head point, so the component cannot be placed and the failure is logged.
  Unit other(8, EUnitType::Monster);
  other.CreateHeadTextComponent();
  EXPECT_TRUE(bed.log().Contains("AddHeadTextInfo   getBindPoint==null "));
}

// There is no fixture here, so the test resets the singletons itself, before and after; otherwise
// slot values could carry over between tests.
TEST(GlobalAttTest, SlotsStartAtZeroAndResetClearsThem) {
  ResetSingletonsForTesting();
  GlobalAtt& att = GlobalAtt::Instance();
  ASSERT_EQ(att.GAtt.size(), 35u);
  att.GAtt[3] = 9;
  EXPECT_EQ(att.GetGlobalAtt(static_cast<EAttID>(3)), 9);
  // The table has 35 slots, 0 to 34, so 35 is the first index past its end. Indices outside it
  // answer 0 and do not read memory.
  EXPECT_EQ(att.GetGlobalAtt(static_cast<EAttID>(35)), 0) << "outside the table";
  EXPECT_EQ(att.GetGlobalAtt(static_cast<EAttID>(-1)), 0);
  att.Reset();
  EXPECT_EQ(att.GetGlobalAtt(static_cast<EAttID>(3)), 0);
  ResetSingletonsForTesting();
}

TEST(SkillCDLabelTest, TheLabelShowsWholeSecondsRoundedUpPastATenth) {
  struct Case {
    float left;
    const char* shown;
  };
  // The rows fit taking off a tenth and then rounding up, with nothing shown at zero or below: 1.2
  // - 0.1 = 1.1 shows 2, 1.05 - 0.1 = 0.95 shows 1, and 0.05 shows nothing.
  const Case cases[] = {{0.3f, "1"}, {0.05f, ""}, {0, ""}, {-1, ""}, {1.2f, "2"}, {1.05f, "1"}, {2, "2"}};
  for (const Case& c : cases) EXPECT_EQ(SkillCDLabelBehaviour::Shown(c.left), c.shown) << c.left;

  engine::testing::TestBed bed(0.25f);
  GameObject* object = GameObject::Create("cd");
  auto* label = object->AddComponent<engine::ui::Label>();
  auto* cd = object->AddComponent<SkillCDLabelBehaviour>();
  cd->CDTime = 1;
  bed.step();
  EXPECT_EQ(label->Text(), "1");  // 0.75 left
  EXPECT_TRUE(cd->IsInCD());
  // Four steps of 0.25 s take 1 s from the remaining 0.75, which carries the cool-down past zero.
  bed.step(4);
  EXPECT_FALSE(cd->IsInCD());
  EXPECT_EQ(label->Text(), "");

  // An object without a label: the component logs the problem and the frame goes on.
  GameObject::Create("bare")->AddComponent<SkillCDLabelBehaviour>()->CDTime = 2;
  bed.step(2);
  EXPECT_TRUE(bed.log().Contains("SkillCDLabelBehaviour   labelText=null "));
}

TEST(UnitHeadTextTest, ItPopsLingersFadesAndIsDestroyed) {
  engine::testing::TestBed bed(0.02f);
  GameObject* object = GameObject::Create("text");
  auto* label = object->AddComponent<engine::ui::Label>();
  auto* text = object->AddComponent<UnitHeadText>();
  text->m_fScale = 2;
  text->ScaleHeadTopTextWhenFinish1();
  bed.run(0.12f);  // 0.3 x (1 - 0.6)
  // The extra step after each run carries the clock past the phase boundary, so rounding of the
  // 0.02 s frames cannot decide the result. The phases are read at about 0.14, 0.36 and 0.88 s.
  bed.step();
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, 2, 1e-4f);
  EXPECT_EQ(text->CurrentPhase(), UnitHeadText::Phase::Linger);
  bed.run(0.2f);
  bed.step();
  EXPECT_EQ(text->CurrentPhase(), UnitHeadText::Phase::Fade);
  bed.run(0.5f);
  bed.step();
  // The fade ends at a fixed scale of 0.3, not at a share of m_fScale, which would be 0.6 here.
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, 0.3f, 1e-4f);
  EXPECT_NEAR(label->Alpha(), 0, 1e-4f);
  EXPECT_EQ(text->CurrentPhase(), UnitHeadText::Phase::Wait);
  bed.run(0.3f);
  // The text destroys its own object, so the check goes by name; the pointers above are no longer
  // valid.
  EXPECT_EQ(bed.find("text"), nullptr);
}

}  // namespace
