/*
 * Checks that JSON templates can name the game's own components, and that screen measurements are
 * taken from the UI root. In the template cases the Register call comes before the load, so that
 * the "type" names in the JSON can be resolved. Templates are written into the fixture's temporary
 * store, except for the floating text, which is read from the source tree's assets.
 */
#include <string>
#include "QuesselPaths.h"

#include "ResourceFixture.h"
#include "battle/BattleComponents.h"
#include "core/CoreComponents.h"
#include "core/GlobalFunction.h"
#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "core/resources/AudioTools.h"
#include "core/resources/ResourceComponents.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"

namespace {

TEST_F(ResourceTest, CoreComponentsAreNamedForTemplates) {
  RegisterCoreComponents();
  // "#star" refers to the child declared at the end of the same template, after the components
  // that point to it.
  Write("BuildResData/ResEffect/EffectPKG/reward_effectpkg.json", R"({
    "name": "reward",
    "components": [
      {"type": "ShowWaitTime", "WaitTime": 0.3},
      {"type": "HideWaitTime", "WaitTime": 2},
      {"type": "DelayShowBehaviour", "WaitTime": 0.5, "obj": "#star"},
      {"type": "FollowTarget", "Target": "#star"},
      {"type": "LookAtCamera"},
      {"type": "LookAtCameraY"}
    ],
    "children": [{"name": "star"}]
  })");
  EXPECT_EQ(ResourceManager::Instance().CreateResource("reward_effectpkg") > 0, true);
  Frame();
  EXPECT_NE(ResourceManager::Instance().GetResourceAs<engine::ObjectTemplate>("reward_effectpkg"),
            nullptr);

  // The key is "Wait" where the component takes "WaitTime". One unknown key fails the whole
  // template, and the request gives 0.
  Write("BuildResData/ResEffect/EffectPKG/bad_effectpkg.json", R"({
    "name": "bad", "components": [{"type": "HideWaitTime", "Wait": 2}]})");
  EXPECT_EQ(ResourceManager::Instance().CreateResource("bad_effectpkg"), 0);
}

TEST_F(ResourceTest, AudioToolsInASceneFileBindsItsChannels) {
  RegisterResourceComponents();
  std::string children;
  // Nine children, SoundSource0 to SoundSource8, so m_SoundPlayer[8] below is the last channel.
  // Each may end in a comma because MusicSource follows them.
  for (int i = 0; i < 9; ++i) {
    children += R"({"name": "SoundSource)" + std::to_string(i) +
                R"(", "components": [{"type": "AudioSource"}]},)";
  }
  children += R"({"name": "MusicSource", "components": [{"type": "AudioSource"}]})";
  Write("BuildResData/ResUI/UIPKG/AudioRig_uipkg.json",
        R"({"name": "AudioTools", "components": [{"type": "AudioTools"}], "children": [)" +
            children + "]}");
  auto rig = engine::Resources::Load<engine::ObjectTemplate>("BuildResData/ResUI/UIPKG/AudioRig_uipkg");
  ASSERT_NE(rig, nullptr);
  // The channels are looked up by child name while the rig is built, and the result is read
  // through static members afterwards.
  ASSERT_NE(engine::BuildTemplateNode(rig->Root(), rig->File(), nullptr), nullptr);
  EXPECT_FALSE(bed.log().Contains("sound init error"));
  ASSERT_NE(AudioTools::m_MusicPlayer, nullptr);
  EXPECT_TRUE(AudioTools::m_MusicPlayer->audioSource);
  EXPECT_TRUE(AudioTools::m_SoundPlayer[8]->audioSource);
}

TEST_F(ResourceTest, TheFloatingTextTemplateShips) {
  RegisterBattleComponents();  // the template carries the floating-text component
  // Replaces the fixture's temporary root for this test; TearDown clears the roots again.
  engine::Resources::SetRoots({std::filesystem::path(QUESSEL_SOURCE_DIR) / "assets"});
  EXPECT_GT(ResourceManager::Instance().CreateResource(GlobalVariable::HeadTextName), 0);
  Frame();
  EXPECT_NE(ResourceManager::Instance().GetResourceAs<engine::ObjectTemplate>(
                GlobalVariable::HeadTextName),
            nullptr);
}

TEST_F(ResourceTest, ScreenSizeComesFromTheUiRoot) {
  // Drops sizes that an earlier test may have left behind. The call at the end does the same for
  // the tests that follow.
  GlobalScripts::Forget();
  engine::Application::SetScreenSize(1080, 2340);
  auto* root = engine::GameObject::Create("UIRoot_uipkg");
  auto* uiRoot = root->AddComponent<engine::ui::UiRoot>();
  float adjustment = uiRoot->PixelSizeAdjustment();
  ASSERT_GT(adjustment, 0.0f);
  EXPECT_FLOAT_EQ(GlobalScripts::ScreenWidth(), adjustment * 1080);
  EXPECT_FLOAT_EQ(GlobalScripts::ScreenHeight(), adjustment * 2340);
  // 1080 by 2340 is about 2.17 to 1, a ratio tall enough for this check.
  EXPECT_TRUE(GlobalFunction::IsIphoneX());
  // Computed once: a later change of resolution is not followed.
  engine::Application::SetScreenSize(720, 1280);
  EXPECT_FLOAT_EQ(GlobalScripts::ScreenWidth(), adjustment * 1080);
  GlobalScripts::Forget();
}

}  // namespace
