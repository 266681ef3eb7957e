/*
 * Tests three pieces of UI drawing against the engine's test bed: capturing cameras into a blurred
 * snapshot texture, the widget helper that shows such a snapshot while it is enabled, and the
 * component that hands a render queue and sorting order down an object tree. The capture tests
 * borrow live cameras, so much of the checking is that targets, masks and aspects are as they were
 * afterwards, also when a render throws. Textures are tracked by a live count and by IsCreated,
 * because a test may still hold the handle of a released one. The helper tests build on the
 * capture fixture and act by switching the widget on and off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "ui/DrezUIBlur.h"
#include "ui/DrezUIBlurHelper.h"
#include "ui/RVUIRenderQueue.h"
#include "ui/WidgetComponents.h"

using engine::Camera;
using engine::GameObject;
using engine::RenderTexture;

namespace {
bool Has(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}
}  // namespace

// The bed is a member, so it exists before the constructor body registers components and is
// destroyed after the destructor body has cleared the material. That material is static and would
// otherwise carry over into the next test.
class BlurTest : public ::testing::Test {
 protected:
  BlurTest() {
    RegisterWidgetComponents();
    DrezUIBlur::DefineShader();
    engine::Application::SetScreenSize(720, 1280);
  }
  ~BlurTest() override { DrezUIBlur::mat = nullptr; }
  Camera* MakeCamera(const std::string& name, float depth, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    auto* camera = go->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
  }
  engine::testing::TestBed bed;
};

// The list passed in mixes cameras that must render with entries that must be skipped: a null, a
// disabled camera, one that already has its own target, and main a second time. Main still renders
// once.
TEST_F(BlurTest, CapturesTheChosenCamerasAndRestoresThem) {
  Camera* main = MakeCamera("main", 0);
  Camera* off = MakeCamera("off", 1);
  off->SetEnabled(false);
  Camera* own = MakeCamera("own", 2);
  auto ownTexture = RenderTexture::Create(64, 64, 0);
  own->targetTexture = ownTexture;
  own->cullingMask = 1;
  Camera* wide = MakeCamera("wide", 3);
  wide->SetAspect(2.0f);
  // 0x21 is bits 0 and 5. A mask other than the default shows that the old value is put back, not
  // simply reset to -1.
  wide->cullingMask = 0x21;
  // Main's mask of -1 includes this layer, so the bar stays out of the picture only if the capture
  // itself excludes it.
  GameObject::Create("bar")->SetLayer(engine::Layers::NameToLayer("HeadBar"));

  auto snapshot = DrezUIBlur::CaptureScreenshot({main, nullptr, off, own, main, wide}, 128, 128, 0);
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->Width(), 128);
  EXPECT_EQ(snapshot->DepthBits(), 24);
  EXPECT_EQ(snapshot->wrapMode, RenderTexture::Wrap::Clamp);
  EXPECT_EQ(snapshot->filterMode, RenderTexture::Filter::Bilinear);
  EXPECT_EQ(main->RenderCount(), 1);
  EXPECT_EQ(wide->RenderCount(), 1);
  EXPECT_EQ(off->RenderCount(), 0);
  EXPECT_EQ(own->RenderCount(), 0);
  EXPECT_TRUE(Has(snapshot->drawn, "main"));
  EXPECT_FALSE(Has(snapshot->drawn, "bar"));  // head bars are left out
  EXPECT_EQ(snapshot->softness, 0);           // no blur passes

  // Restoring covers the kind of aspect as well as its value: main goes back to following the
  // screen, while wide keeps its fixed 2.0.
  EXPECT_EQ(main->targetTexture, nullptr);
  EXPECT_EQ(main->cullingMask, -1);
  EXPECT_TRUE(main->FollowsScreenAspect());
  EXPECT_EQ(wide->cullingMask, 0x21);
  EXPECT_FLOAT_EQ(wide->Aspect(), 2.0f);
  EXPECT_FALSE(wide->FollowsScreenAspect());
  EXPECT_EQ(own->targetTexture, ownTexture);
  EXPECT_EQ(own->cullingMask, 1);
  // Releasing frees the texture behind the handle. The handle itself stays valid here, so it can
  // still be asked whether it is created.
  DrezUIBlur::ReleaseRenderTexture(snapshot);
  EXPECT_FALSE(snapshot->IsCreated());
}

TEST_F(BlurTest, BlurPassesEndInTheSnapshot) {
  Camera* main = MakeCamera("main", 0);
  // Taken after the camera is made, so the difference counts just what the capture leaves alive:
  // the snapshot and no working texture.
  const int before = RenderTexture::LiveCount();
  auto snapshot = DrezUIBlur::CaptureScreenshot({main}, 32, 16, 3);
  ASSERT_NE(snapshot, nullptr);
  // Three passes give a softness of 6, two for each pass; the test above gets 0 for no passes.
  EXPECT_EQ(snapshot->softness, 6);
  EXPECT_TRUE(Has(snapshot->drawn, "main"));
  EXPECT_EQ(RenderTexture::LiveCount(), before + 1);  // the temporary one is gone
}

TEST_F(BlurTest, AFailedRenderPutsEveryCameraBack) {
  Camera* first = MakeCamera("first", 0);
  Camera* second = MakeCamera("second", 1);
  second->SetAspect(1.5f);
  second->cullingMask = 0x1ff;
  // The second camera fails, so by then the first has had its turn. The exception must not leave
  // CaptureScreenshot: the caller gets null and a log line.
  second->onPreRender = [](Camera&) { throw std::runtime_error("device lost"); };
  const int before = RenderTexture::LiveCount();
  EXPECT_EQ(DrezUIBlur::CaptureScreenshot({first, second}, 128, 128, 1), nullptr);
  EXPECT_TRUE(bed.log().Contains("DrezUIBlur CaptureScreenshot render failed: device lost"));
  for (Camera* camera : {first, second}) EXPECT_EQ(camera->targetTexture, nullptr);
  EXPECT_TRUE(first->FollowsScreenAspect());
  EXPECT_FLOAT_EQ(second->Aspect(), 1.5f);
  EXPECT_EQ(second->cullingMask, 0x1ff);
  // Back to the starting count: a failed capture gives up its snapshot texture too.
  EXPECT_EQ(RenderTexture::LiveCount(), before);
}

TEST_F(BlurTest, MissingShaderGivesNoTexture) {
  // The material is cleared along with the shader, so neither is at hand when a texture is asked
  // for.
  DrezUIBlur::mat = nullptr;
  engine::Shader::Forget(DrezUIBlur::kShaderName);
  Camera* main = MakeCamera("main", 0);
  EXPECT_EQ(DrezUIBlur::CaptureScreenshot({main}, 128, 128, 3), nullptr);
  EXPECT_EQ(DrezUIBlur::CreateRenderTexture(8, 8), nullptr);
  // One line from each of the two calls: CaptureScreenshot reports under CreateRenderTexture's
  // name because it gets its texture there. That happens before any camera is touched, hence
  // main's render count of 0.
  EXPECT_EQ(bed.log().Count("DrezUIBlur CreateRenderTexture  Shader.Find(Drez/DrezUIBlur) =null "), 2);
  EXPECT_EQ(main->RenderCount(), 0);
  DrezUIBlur::DefineShader();
}

// Adds a UI root, three cameras at depths -1, 5 and 9, and a widget with a texture and the helper.
class BlurHelperTest : public BlurTest {
 protected:
  BlurHelperTest() {
    root = GameObject::Create("UIRoot");
    root->AddComponent<engine::ui::UiRoot>();
    back = MakeCamera("back", -1);
    ui = MakeCamera("ui", 5);
    top = MakeCamera("top", 9);
    widgetObject = GameObject::Create("frost");
    // Switched off before the components are added, so a test can still set the helper's fields;
    // the capture runs when the object becomes active.
    widgetObject->SetActive(false);
    texture = widgetObject->AddComponent<engine::ui::Texture>();
    texture->width = 720;
    texture->height = 1280;
    helper = widgetObject->AddComponent<DrezUIBlurHelper>();
  }
  GameObject* root = nullptr;
  Camera *back = nullptr, *ui = nullptr, *top = nullptr;
  GameObject* widgetObject = nullptr;
  engine::ui::Texture* texture = nullptr;
  DrezUIBlurHelper* helper = nullptr;
};

// The snapshot lives as long as the helper is enabled: disabling releases it and empties the
// widget's texture name, and enabling again captures a new one.
TEST_F(BlurHelperTest, EnablingShowsASnapshotAndReplacesTheLastOne) {
  widgetObject->SetActive(true);
  auto first = helper->Shown();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(texture->mainTexture, first->Name());
  EXPECT_EQ(first->Width(), 128);
  EXPECT_EQ(first->Height(), 128);
  EXPECT_EQ(texture->width, 720);  // shown at the widget's own size
  EXPECT_EQ(first->softness, 6);
  // Three renders in total for the three cameras.
  EXPECT_EQ(back->RenderCount() + ui->RenderCount() + top->RenderCount(), 3);

  helper->SetEnabled(false);
  EXPECT_FALSE(first->IsCreated());
  EXPECT_EQ(texture->mainTexture, "");
  helper->SetEnabled(true);
  auto second = helper->Shown();
  ASSERT_NE(second, nullptr);
  helper->SetEnabled(false);
  helper->SetEnabled(true);
  EXPECT_FALSE(second->IsCreated());
  ASSERT_NE(helper->Shown(), nullptr);
  engine::Ref<GameObject> ref = widgetObject;
  // Keeps a handle of its own, since the helper goes with the widget and could not be asked
  // afterwards.
  auto last = helper->Shown();
  engine::Destroy(widgetObject);
  bed.step();
  EXPECT_FALSE(last->IsCreated());
}

// The owner's depth of 5 is the limit and is itself left out: back at -1 is captured, ui at 5 and
// top at 9 are not. The fields are set before the widget is activated because that is when they
// are read.
TEST_F(BlurHelperTest, OwnerCameraLimitsTheCaptureToCamerasBelowIt) {
  helper->UseAllCamerasCapture = false;
  helper->OwnerCamera = ui;
  helper->blurTimes = 0;
  helper->width = 64;
  widgetObject->SetActive(true);
  EXPECT_EQ(back->RenderCount(), 1);
  EXPECT_EQ(ui->RenderCount(), 0);
  EXPECT_EQ(top->RenderCount(), 0);
  ASSERT_NE(helper->Shown(), nullptr);
  EXPECT_EQ(helper->Shown()->Width(), 64);
  EXPECT_EQ(helper->Shown()->softness, 0);

  helper->OwnerCamera = nullptr;  // none: every camera
  helper->SetEnabled(false);
  helper->SetEnabled(true);
  EXPECT_EQ(top->RenderCount(), 1);
}

// The plain object is active from the start, so adding the helper wakes and enables it at once,
// and both messages are there without a step.
TEST_F(BlurHelperTest, WithoutTextureOrRootNothingIsCaptured) {
  GameObject* plain = GameObject::Create("plain");
  plain->AddComponent<DrezUIBlurHelper>();
  EXPECT_EQ(bed.log().Count("Can't find UITexture."), 2);  // when it wakes and when enabled
  engine::Destroy(root);
  bed.step();
  widgetObject->SetActive(true);
  EXPECT_TRUE(bed.log().Contains("Can't find UIRoot."));
  EXPECT_EQ(helper->Shown(), nullptr);
  EXPECT_EQ(back->RenderCount(), 0);
}

class RenderQueueTest : public ::testing::Test {
 protected:
  engine::testing::TestBed bed;
};

// The layer comes from the parent of the object holding the component, while the queue and order
// come from the component's own fields. All three reach grandchildren as well.
TEST_F(RenderQueueTest, TreeTakesTheParentLayerQueueAndOrder) {
  GameObject* parent = GameObject::Create("screen");
  parent->SetLayer(5);
  GameObject* effect = GameObject::Create("effect", parent->GetTransform());
  GameObject* child = GameObject::Create("spark", effect->GetTransform());
  GameObject* deep = GameObject::Create("trail", child->GetTransform());
  auto shared = engine::Material::Named("glow");
  auto own = std::make_shared<engine::Material>(nullptr, "own");
  auto trailMaterial = std::make_shared<engine::Material>(nullptr, "trail");
  effect->AddComponent<engine::Renderer>()->sharedMaterials = {shared};
  // The null entry is an empty material slot, which has to be passed over.
  child->AddComponent<engine::ParticleRenderer>()->sharedMaterials = {own, nullptr};
  deep->AddComponent<engine::TrailRenderer>()->sharedMaterials = {trailMaterial};
  GameObject* elsewhere = GameObject::Create("elsewhere");
  // Asking for "glow" by name again gives the same material object. The queue is stored in the
  // material, so it changes here too; the sorting order belongs to each renderer, so this one,
  // outside the tree, keeps 0.
  elsewhere->AddComponent<engine::Renderer>()->sharedMaterials = {engine::Material::Named("glow")};

  auto* queue = effect->AddComponent<RVUIRenderQueue>();
  queue->renderQueue = 3100;
  queue->sortingOrder = 7;
  bed.step(2);
  for (GameObject* go : {effect, child, deep}) EXPECT_EQ(go->Layer(), 5);
  for (auto& m : {shared, own, trailMaterial}) EXPECT_EQ(m->renderQueue, 3100);
  EXPECT_EQ(elsewhere->GetComponent<engine::Renderer>()->sharedMaterials[0]->renderQueue, 3100);  // shared
  EXPECT_EQ(elsewhere->GetComponent<engine::Renderer>()->sortingOrder, 0);
  EXPECT_EQ(effect->GetComponent<engine::Renderer>()->sortingOrder, 7);
  EXPECT_EQ(child->GetComponent<engine::Renderer>()->sortingOrder, 7);
  EXPECT_EQ(deep->GetComponent<engine::Renderer>()->sortingOrder, 7);
}

// The name filter applies to the plain renderer's materials: "fire" keeps fire_add and drops
// smoke. The renderer's materials come before the trail's in the result, and a null object gives
// an empty list.
TEST_F(RenderQueueTest, GatheringFiltersRendererMaterialsByName) {
  GameObject* go = GameObject::Create("fx");
  auto a = std::make_shared<engine::Material>(nullptr, "fire_add");
  auto b = std::make_shared<engine::Material>(nullptr, "smoke");
  auto t = std::make_shared<engine::Material>(nullptr, "smoke_trail");
  go->AddComponent<engine::Renderer>()->sharedMaterials = {a, b};
  go->AddComponent<engine::TrailRenderer>()->sharedMaterials = {t};
  auto fire = RVUIRenderQueue::GatherMaterials(go, "fire");
  ASSERT_EQ(fire.size(), 2u);
  EXPECT_EQ(fire[0], a);
  EXPECT_EQ(fire[1], t);  // trail materials are all taken
  EXPECT_EQ(RVUIRenderQueue::GatherMaterials(go, "").size(), 3u);
  EXPECT_TRUE(RVUIRenderQueue::GatherMaterials(nullptr, "").empty());
}
