// The world view's behaviours: the follow camera, the map drag and pinch zoom, the scene render
// settings, the scrolling overlay and the line circle.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/world/CameraMove.h"
#include "battle/world/LineRender_Circle.h"
#include "battle/world/LoopMapBehaviour.h"
#include "battle/world/MapSetting.h"
#include "battle/world/MeshOverlay.h"
#include "core/GameCamera.h"
#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "core/ImageEffects.h"
#include "core/LookAtCamera.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/WorldInput.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/TestBed.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Checks each axis by itself, so eps bounds one component and not the length of the difference.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Fixture for behaviours that lean on static state: singletons, pointer input, cached screen sizes
// and the current camera. That state outlives a test, so it is cleared on both sides of the body,
// and the test bed supplies frames of a fixed length.
class WorldViewTest : public ::testing::Test {
 protected:
  explicit WorldViewTest(float step = 1.0f / 32.0f) : bed(step) {}
  void SetUp() override {
    // The reset has to come before the timer Init below, which sets up the instance the tests then
    // use.
    ResetSingletonsForTesting();
    WorldInput::Clear();
    TimerManager::Instance().Init();
  }
  void TearDown() override {
    WorldInput::Clear();
    GlobalScripts::Forget();
    ResetSingletonsForTesting();
    // The static camera reference is dropped here, while the bed, a member of the fixture, still
    // exists.
    GameCamera::Instance = nullptr;
  }
  // A camera object "CameraRoot/MainCamera" with a camera component and the follow camera.
  GameCamera* MakeCamera() {
    GameObject* root = GameObject::Create("CameraRoot");
    GameObject* object = GameObject::Create("MainCamera", root->GetTransform());
    // 0.7 is the size from which the pinch tests count; the zoom limits they check, 0.5, 0.8 and
    // 1.0, lie on both sides of it.
    object->AddComponent<engine::Camera>()->orthographicSize = 0.7f;
    return object->AddComponent<GameCamera>();
  }

  engine::testing::TestBed bed;
};

TEST_F(WorldViewTest, TheCameraWakesAsInstanceAndFollowsNothingWithoutATarget) {
  GameCamera* camera = MakeCamera();
  EXPECT_EQ(GameCamera::Instance.Get(), camera);
  EXPECT_TRUE(camera->GetGameObject()->GetTransform()->Parent()->GetGameObject()->IsPersistent());
  bed.step(3);
  ExpectNear(camera->GetTransform()->Position(), {});
  // Later tests build on these defaults: 14 is the distance in their expected positions, and 40
  // the pitch the camera turns to.
  EXPECT_EQ(camera->distance, 14);
  EXPECT_EQ(camera->yAngel, 40);
  EXPECT_TRUE(camera->LockCam());
}

TEST_F(WorldViewTest, SetTargetRightNowJumpsBehindTheAimPointAndALockedTargetStays) {
  GameCamera* camera = MakeCamera();
  GameObject* hero = GameObject::Create("hero");
  hero->GetTransform()->SetLocalPosition({5, 0, 2});
  // With both angles at zero the camera looks straight along z, so distance, aim point and height
  // can be added per axis: z = 2 + 1 - 14 = -11.
  camera->xAngel = 0;
  camera->yAngel = 0;
  camera->UpDistance = 3;
  camera->SetTarget(hero->GetTransform(), true);
  // 14 behind, the aim point 1 ahead of the hero along its forward axis, 3 up.
  ExpectNear(camera->GetTransform()->Position(), {5, 3, 2 + 1 - 14});

  GameObject* other = GameObject::Create("other");
  // The lock outranks the request to jump at once: both the target and the camera position stay
  // with the hero.
  camera->bLockTarget = true;
  camera->SetTarget(other->GetTransform(), true);
  EXPECT_EQ(camera->m_LookTarget.Get(), hero->GetTransform());
  ExpectNear(camera->GetTransform()->Position(), {5, 3, -11});
}

TEST_F(WorldViewTest, FollowingWithDampingClosesTheGapByFrameTimeTimesDamping) {
  GameCamera* camera = MakeCamera();
  GameObject* hero = GameObject::Create("hero");
  camera->yAngel = 0;
  camera->SetTarget(hero->GetTransform(), false);
  // The hero stands at the origin, so the wanted z is 0 + 1 - 14 = -13. The first damped frame
  // covers 5/32 of that, about -2.03.
  const Vector3 wanted = camera->WantedPosition();
  ExpectNear(wanted, {0, 0, -13});
  bed.step();
  // One frame of 1/32 s at damping 5: 5/32 of the way.
  ExpectNear(camera->GetTransform()->Position(), wanted * (5.0f / 32.0f));
  // Each frame leaves 27/32 of the gap, so the camera nears its place without landing on it
  // exactly. From 13 units it takes about 43 frames to come within 0.01, hence the wider
  // tolerance.
  bed.run(5);
  ExpectNear(camera->GetTransform()->Position(), wanted, 1e-2f);

  // Following off (or the lock property off): the camera stays where it is.
  hero->GetTransform()->SetLocalPosition({10, 0, 0});
  // The hero is already 10 units away here, so a camera that still followed would show it within
  // these five frames.
  camera->SetLockCam(false);
  bed.step(5);
  ExpectNear(camera->GetTransform()->Position(), wanted, 1e-2f);
  camera->SetLockCam(true);
  // Without damping a single frame closes the whole gap, which is why the default tolerance is
  // enough again.
  camera->needDamping = false;
  bed.step();
  ExpectNear(camera->GetTransform()->Position(), {10, 0, -13});
}

TEST_F(WorldViewTest, TheCameraTurnsSmoothlyToItsPitchAndYaw) {
  GameCamera* camera = MakeCamera();
  GameObject* hero = GameObject::Create("hero");
  camera->xAngel = 30;
  camera->SetTarget(hero->GetTransform(), false);
  bed.run(6);
  // The angle names cross over: yAngel (40 by default) is the turn about the x axis, and xAngel
  // the turn about the y axis.
  const Vector3 euler = LookAtCamera::WorldEuler(camera->GetTransform());
  EXPECT_NEAR(euler.x, 40, 0.05f);
  EXPECT_NEAR(euler.y, 30, 0.05f);
}

TEST_F(WorldViewTest, TheWheelMovesTheCameraWithinItsLimitsAndSetDistanceAlwaysGivesEight) {
  GameCamera* camera = MakeCamera();
  camera->distance = 29;
  // A negative wheel value moves the camera away and a positive one brings it closer. CheckClick
  // is called twice so that the second call pushes against the limit, 30 on the way out and 6 on
  // the way in.
  WorldInput::wheel = -1;
  camera->CheckClick();
  camera->CheckClick();
  EXPECT_EQ(camera->distance, 30);
  camera->distance = 7;
  WorldInput::wheel = 1;
  camera->CheckClick();
  camera->CheckClick();
  EXPECT_EQ(camera->distance, 6);
  camera->SetDistance(20);
  EXPECT_EQ(camera->distance, 8);
}

TEST_F(WorldViewTest, CameraSettersReachTheCameraAndItsParent) {
  GameCamera* camera = MakeCamera();
  camera->SetFieldOfView(45);
  EXPECT_EQ(camera->GetCamera()->fieldOfView, 45);
  camera->SetCameraPos({1, 2, 3});
  // Position and rotation are written to the parent object, whereas the field of view goes to the
  // camera component itself.
  ExpectNear(camera->GetTransform()->Parent()->Position(), {1, 2, 3});
  camera->SetCameraRot({10, 20, 0});
  ExpectNear(LookAtCamera::WorldEuler(camera->GetTransform()->Parent()), {10, 20, 0});
}

TEST_F(WorldViewTest, BloomFollowsTheGlobalSwitchAndRadialBlurEndsAfterItsTime) {
  GameCamera* camera = MakeCamera();
  camera->SetBloomState(true);  // without the effect: nothing
  // Neither effect component has been added yet, so these two calls must get by without one.
  camera->ShowRadialBlur(1, 2);
  auto* bloom = camera->GetGameObject()->AddComponent<ImageEffect_MoblieBloom>();
  auto* blur = camera->GetGameObject()->AddComponent<ImageEffect_RadialBlur>();
  // Switched off first, so that only ShowRadialBlur can account for the blur being on later.
  blur->SetEnabled(false);

  // With the global switch off, even a request for true leaves the bloom disabled; both have to
  // agree.
  GlobalVariable::BBloom = false;
  camera->SetBloomState(true);
  EXPECT_FALSE(bloom->IsEnabled());
  GlobalVariable::BBloom = true;
  camera->SetBloomState(true);
  EXPECT_TRUE(bloom->IsEnabled());
  camera->SetBloomState(false);
  EXPECT_FALSE(bloom->IsEnabled());
  // Setting the values also turns the effect on again, although the line before had just switched
  // it off.
  camera->SetBloomValue({1, 0, 0, 1}, 0.2f, 1.5f, 3);
  EXPECT_TRUE(bloom->IsEnabled());
  EXPECT_EQ(bloom->colorMix, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(bloom->threshold, 0.2f);
  EXPECT_EQ(bloom->intensity, 1.5f);
  EXPECT_EQ(bloom->blurSize, 3);

  camera->ShowRadialBlur(0.5f, 0.7f);
  EXPECT_TRUE(blur->IsEnabled());
  EXPECT_EQ(blur->SampleStrength, 0.7f);
  // The timers are ticked by hand in steps of 0.04 s. Ten ticks make 0.4 s, short of the 0.5 s
  // asked for; three more make 0.52 s, and the blur has ended.
  for (int i = 0; i < 10; ++i) TimerManager::Instance().OnUpdate(0.04f);
  EXPECT_TRUE(blur->IsEnabled());
  for (int i = 0; i < 3; ++i) TimerManager::Instance().OnUpdate(0.04f);
  EXPECT_FALSE(blur->IsEnabled());
}

// Fixture for dragging and zooming the map. Its frames last 0.04 s, and the expected values depend
// on that: a pinch of 100 pixels gives 100 x 0.04 = 4. The screen starts at 1280 x 720, and single
// cases change the height.
class CameraMoveTest : public WorldViewTest {
 protected:
  CameraMoveTest() : WorldViewTest(0.04f) {}
  void SetUp() override {
    WorldViewTest::SetUp();
    camera = MakeCamera();
    map = GameObject::Create("map")->AddComponent<CameraMove>();
    map->GetTransform()->SetLocalPosition({0, 200, 0});
    GlobalScripts::g_Instance();  // its first use starts the screen caches afresh
    GlobalScripts::SetScreenWidth(1280);
    GlobalScripts::SetScreenHeight(720);
  }
  // Places two moving fingers evenly about x = 500, the given number of pixels apart, and runs one
  // frame. The zoom comes from the change between two such calls.
  void Pinch(float apart) {
    WorldInput::touches = {{{500 - apart / 2, 300}, true}, {{500 + apart / 2, 300}, true}};
    bed.step();
  }
  float Size() { return camera->GetCamera()->orthographicSize; }

  GameCamera* camera = nullptr;
  CameraMove* map = nullptr;
};

TEST_F(CameraMoveTest, APinchOfAHundredPixelsInAFrameEnlargesTheSizeByFourHundredths) {
  bed.step();  // a one-finger frame before the gesture
  Pinch(200);
  EXPECT_EQ(map->distance, 0) << "the first two-finger frame only records the points";
  EXPECT_FLOAT_EQ(Size(), 0.7f);
  Pinch(100);
  // The fingers close from 200 to 100 pixels: 100 x 0.04 s gives a distance of 4, and the size
  // grows by 0.04.
  EXPECT_NEAR(map->distance, 4, 1e-4f);
  EXPECT_NEAR(Size(), 0.74f, 1e-5f);
  // Fingers at rest: the zoom goes on at the last rate.
  WorldInput::touches[0].moved = WorldInput::touches[1].moved = false;
  bed.step();
  EXPECT_NEAR(Size(), 0.78f, 1e-5f);
}

TEST_F(CameraMoveTest, ZoomStopsAtOneOnWideScreensAtPointEightOnFourThreeAndAtHalf) {
  struct Case {
    float height;
    float from;
    float to;
    float expected;
  };
  // The limit for zooming out depends on height / width. 960 / 1280 is 0.75 and 990 / 1280 about
  // 0.773, both near enough to 0.75 for a limit of 0.8; 720 / 1280 is 0.5625 and allows 1.0.
  const Case cases[] = {
      {720, 200, 100, 1.0f},   // 16:9, out
      {960, 200, 100, 0.8f},   // 4:3, out
      {990, 200, 100, 0.8f},   // 0.773 is within 0.05 of 0.75
      {720, 100, 200, 0.5f},   // in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    GlobalScripts::SetScreenHeight(c.height);
    camera->GetCamera()->orthographicSize = 0.7f;
    WorldInput::Clear();
    // A frame without touches ends the previous case's gesture, so the next Pinch only records its
    // points and causes no zoom.
    bed.step();
    Pinch(c.from);
    // Only the first pass moves the fingers; the other 39 rest and keep zooming at the last rate.
    // At 0.04 a frame, 0.7 reaches 1.0 in 8 frames, so the size has to hold at its limit for the
    // remainder.
    for (int i = 0; i < 40; ++i) {
      WorldInput::touches[0].moved = WorldInput::touches[1].moved = false;
      if (i == 0) {
        Pinch(c.to);
      } else {
        bed.step();
      }
    }
    EXPECT_FLOAT_EQ(Size(), c.expected);
  }
}

TEST_F(CameraMoveTest, ADragMovesTheMapAgainstThePointerAndStopsAtItsLimits) {
  WorldInput::mousePosition = {500, 300};
  WorldInput::mouseDown = WorldInput::mouseHeld = true;
  // The frame of the press only fixes the starting point; the drag is measured from there in the
  // next one.
  bed.step();
  WorldInput::mouseDown = false;
  WorldInput::mousePosition = {400, 310};
  bed.step();
  // (100, -10) x 0.04 s x 0.1
  ExpectNear(map->GetTransform()->LocalPosition(), {0.4f, 199.96f, 0});
  EXPECT_EQ(map->mx, 0);

  map->GetTransform()->SetLocalPosition({1714, 200, 5});
  // The pointer goes from 400 to -10000: 10400 x 0.004 = 41.6 would carry x to 1755.6, but it
  // stops at 1715. The z of 5 set above comes back as 0, since a drag writes a flat position.
  WorldInput::mousePosition = {-10000, 310};
  bed.step();
  ExpectNear(map->GetTransform()->LocalPosition(), {1715, 200, 0});
  // Only y changes this time: (310 - 100000) x 0.004 is about -399, far below the lower limit, so
  // y stops at 110.
  WorldInput::mousePosition = {-10000, 100000};
  bed.step();
  EXPECT_EQ(map->GetTransform()->LocalPosition().y, 110);
}

TEST_F(CameraMoveTest, NothingMovesWhileThePointerIsOnAWidget) {
  WorldInput::pointerOnWidget = true;
  WorldInput::mousePosition = {500, 300};
  WorldInput::mouseDown = WorldInput::mouseHeld = true;
  bed.step();
  // Off a widget this drag of 500 pixels would have moved the map by 500 x 0.004 = 2 units in x.
  WorldInput::mousePosition = {0, 300};
  bed.step();
  ExpectNear(map->GetTransform()->LocalPosition(), {0, 200, 0});
}

TEST_F(WorldViewTest, MapSettingAppliesOnItsFirstFrameAndKeepsApplyingOnlyInTheEditor) {
  auto* setting = GameObject::Create("map")->AddComponent<MapSetting>();
  setting->Fog = true;
  setting->FogColor = {0.1f, 0.2f, 0.3f, 1};
  setting->Fogmode = engine::FogMode::Linear;
  setting->FogDensity = 0.05f;
  setting->LinearFogStart = 10;
  setting->LinearFogEnd = 50;
  setting->AmbientLight = {0.4f, 0.4f, 0.4f, 1};
  setting->SkyboxMaterial = std::make_shared<engine::Material>(nullptr, "sky");
  setting->HaloStrength = 0.3f;
  setting->FlareStrength = 0.6f;
  setting->FlareFadeSpeed = 2;
  bed.step();
  EXPECT_TRUE(engine::RenderSettings::fog);
  EXPECT_EQ(engine::RenderSettings::fogColor, setting->FogColor);
  EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::Linear);
  EXPECT_EQ(engine::RenderSettings::fogDensity, 0.05f);
  EXPECT_EQ(engine::RenderSettings::fogStartDistance, 10);
  EXPECT_EQ(engine::RenderSettings::fogEndDistance, 50);
  EXPECT_EQ(engine::RenderSettings::ambientLight, setting->AmbientLight);
  EXPECT_EQ(engine::RenderSettings::skybox, setting->SkyboxMaterial);
  EXPECT_EQ(engine::RenderSettings::haloStrength, 0.3f);
  EXPECT_EQ(engine::RenderSettings::flareStrength, 0.6f);
  EXPECT_EQ(engine::RenderSettings::flareFadeSpeed, 2);

  // A value changed after the first frame is not picked up until IsEditor is set; from then on the
  // next frame applies it.
  setting->FogDensity = 0.07f;
  bed.step();
  EXPECT_EQ(engine::RenderSettings::fogDensity, 0.05f);
  setting->IsEditor = true;
  bed.step();
  EXPECT_EQ(engine::RenderSettings::fogDensity, 0.07f);
  // The render settings are static and the fixture does not reset them, so the fog and the skybox
  // are put back here for later tests.
  engine::RenderSettings::fog = false;
  engine::RenderSettings::skybox = nullptr;
}

TEST(MeshOverlayScroll, OffsetsWrapToTheOtherEnd) {
  struct Case {
    float offset, delta, expected;
  };
  // Passing an end jumps to the opposite end and drops the excess: 0.95 + 0.06 = 1.01 gives 0, not
  // 0.01, and 0.02 - 0.06 gives 1. Landing exactly on 0 or 1 does not wrap.
  const Case cases[] = {{0.95f, 0.06f, 0}, {0.5f, 0.06f, 0.56f}, {0.02f, -0.06f, 1}, {1, 0, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    const Vector2 out = MeshOverlay::Scroll({c.offset, c.offset}, {c.delta, c.delta});
    EXPECT_FLOAT_EQ(out.x, c.expected) << c.offset << " + " << c.delta;
    EXPECT_FLOAT_EQ(out.y, c.expected);
  }
}

TEST(WorldViewFixed, AFrameOfPointTwoSecondsScrollsPointNineFiveToZero) {
  engine::testing::TestBed bed(0.2f);
  GameObject* rock = GameObject::Create("rock");
  // A layer other than the default shows that the overlay child takes over its parent's layer.
  rock->SetLayer(5);
  auto mesh = std::make_shared<engine::Mesh>();
  rock->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
  auto* overlay = rock->AddComponent<MeshOverlay>();
  auto material = std::make_shared<engine::Material>(nullptr, "water");
  material->SetTextureOffset({0.95f, 0.5f});
  overlay->overlayMaterial = material;
  // The offsets count in thousandths on top of a scale of 1: 10 gives 1.01, 20 gives 1.02 and 0
  // leaves 1.
  overlay->meshScaleOffest = {10, 20, 0};
  // One frame of 0.2 s scrolls by 0.06, which is 0.3 a second at the overlay's default speed.
  bed.step();
  GameObject* child = rock->FindChild("rock(Overlay)");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Layer(), 5);
  ExpectNear(child->GetTransform()->LocalScale(), {1.01f, 1.02f, 1});
  auto* filter = child->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->sharedMesh, mesh);
  ASSERT_EQ(overlay->overlayRenders.size(), 1u);
  engine::MeshRenderer* renderer = overlay->overlayRenders[0].Get();
  EXPECT_FALSE(renderer->castShadows);
  EXPECT_FALSE(renderer->receiveShadows);
  // The first frame already scrolled once: 0.95 + 0.06 passes 1 and wraps to 0.
  const Vector2 offset = renderer->GetMaterial()->GetTextureOffset();
  EXPECT_FLOAT_EQ(offset.x, 0);
  EXPECT_FLOAT_EQ(offset.y, 0.56f);
  EXPECT_EQ(material->GetTextureOffset(), (Vector2{0.95f, 0.5f})) << "the shared material is left alone";
}

TEST_F(WorldViewTest, TheCircleIsDrawnAroundTheObjectAndRedrawnOnlyWhenItMoves) {
  GameObject* ring = GameObject::Create("ring");
  auto* circle = ring->AddComponent<LineRender_Circle>();
  // Four points put the corners 360 / 4 = 90 degrees apart. With loop set the line closes by
  // itself, so the first point is not repeated.
  circle->pointNum = 4;
  bed.step();
  engine::LineRenderer* line = circle->line.Get();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->loop);
  EXPECT_TRUE(line->useWorldSpace);
  EXPECT_EQ(line->startWidth, 0.03f);
  EXPECT_EQ(circle->angle, 90);
  ASSERT_EQ(line->PositionCount(), 4);
  // The points lie 2 units from the object, starting along its forward axis and turning towards
  // its left.
  ExpectNear(line->GetPosition(0), {0, 0, 2});
  ExpectNear(line->GetPosition(1), {-2, 0, 0});
  ExpectNear(line->GetPosition(2), {0, 0, -2});

  ring->GetTransform()->SetLocalEulerAngles({0, 90, 0});
  bed.step();
  ExpectNear(line->GetPosition(0), {0, 0, 2});  // a rotation alone does not redraw
  ring->GetTransform()->SetLocalPosition({1, 0, 0});
  bed.step();
  // The move triggers a redraw that also takes in the earlier rotation: forward is now +x, so the
  // first point is 1 + 2 = 3 and the second lies 2 along z from the new centre.
  ExpectNear(line->GetPosition(0), {3, 0, 0});
  ExpectNear(line->GetPosition(1), {1, 0, 2});
}

TEST_F(WorldViewTest, ACircleOfNoPointsDrawsNothing) {
  auto* circle = GameObject::Create("ring")->AddComponent<LineRender_Circle>();
  // Zero points would mean dividing 360 by zero; the angle is 0 instead, and the line renderer
  // still exists but holds no positions.
  circle->pointNum = 0;
  bed.step(2);
  EXPECT_EQ(circle->angle, 0);
  EXPECT_TRUE(circle->pointList.empty());
  EXPECT_EQ(circle->line.Get()->PositionCount(), 0);
  // The map behaviour is added with nothing configured and only has to get through a frame.
  GameObject::Create("loop")->AddComponent<LoopMapBehaviour>();
  bed.step();
}

}  // namespace
