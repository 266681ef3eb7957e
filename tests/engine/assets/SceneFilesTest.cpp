/*
 * Boots the project's real scenes through the engine and checks which objects they build and which
 * survive a change of scene. The fixture points the store at the project's assets and installs the
 * scene files, so a test can boot by name straight away. Boot comes first and loads the persistent
 * roots; later loads are asynchronous and need a step of the bed. Renaming an object in those
 * scenes therefore breaks these tests.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"

namespace {

using engine::GameObject;

class SceneFilesTest : public ::testing::Test {
 protected:
  // Members are made in the order of their declaration, so the bed and its engine exist before the
  // roots are switched and the scene files installed.
  SceneFilesTest() : roots_(engine::testing::ProjectAssetRoots()) {
    engine::RegisterAudioComponents();
    engine::SceneFiles::Install(bed.engine());
  }
  engine::testing::TestBed bed;

 private:
  // Declared after the bed and so destroyed before it.
  engine::testing::ScopedAssetRoots roots_;
};

TEST_F(SceneFilesTest, TheBootSceneHoldsThePersistentRoots) {
  ASSERT_TRUE(bed.engine().Boot("Boot"));
  for (const char* path : {"/AppMain", "/UIRoot_uipkg/Camera/UIParent", "/UIRoot_uipkg/Camera/UITips",
                           "/UIRoot_uipkg/Camera/normalUIEffect", "/UIRoot_uipkg/Camera/action",
                           "/UIRoot_uipkg/Camera/EffectObject", "/CameraRoot/MainCamera"}) {
    GameObject* object = bed.find(path);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_TRUE(object->IsPersistent()) << path;
  }
  EXPECT_EQ(bed.find("/UIRoot_uipkg/Camera/UIParent")->Layer(), engine::Layers::NameToLayer("UI"));
  // Nine numbered sources are expected, 0 to 8 inclusive.
  for (int i = 0; i <= 8; ++i) {
    const std::string path = "/AudioTools/SoundSource" + std::to_string(i);
    ASSERT_NE(bed.find(path), nullptr) << path;
    EXPECT_NE(bed.find(path)->GetComponent<engine::AudioSource>(), nullptr) << path;
  }
  ASSERT_NE(bed.find("/AudioTools/MusicSource"), nullptr);
  EXPECT_NE(bed.find("/AudioTools/MusicSource")->GetComponent<engine::AudioSource>(), nullptr);
  EXPECT_EQ(bed.log().CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(SceneFilesTest, PersistentRootsLiveAcrossALoadOfMainScene) {
  ASSERT_TRUE(bed.engine().Boot("Boot"));
  // Taken before the load and tested after it: finding an object at the same path would not show
  // whether it was kept or built anew.
  engine::Ref<GameObject> ui = bed.find("/UIRoot_uipkg");
  engine::Ref<GameObject> music = bed.find("/AudioTools/MusicSource");
  engine::Ref<GameObject> camera = bed.find("/CameraRoot/MainCamera");
  engine::Ref<GameObject> app = bed.find("/AppMain");

  auto load = bed.engine().LoadSceneAsync("MainScene");
  ASSERT_NE(load, nullptr);
  // The load is finished by this one step, not by the call that started it.
  bed.step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(bed.engine().ActiveSceneName(), "MainScene");
  EXPECT_TRUE(ui && music && camera && app);
  EXPECT_EQ(bed.find("/UIRoot_uipkg"), ui.Get());
  GameObject* effects = bed.find("/MainRoot/EffectRoot");
  ASSERT_NE(effects, nullptr);
  // The main scene's own objects must not persist, or the return to the boot scene would leave
  // them behind.
  EXPECT_FALSE(effects->IsPersistent());

  // Back to the boot scene: the kept roots are not built twice, the main scene's are gone.
  bed.engine().LoadSceneAsync("Boot");
  bed.step();
  int audio = 0;
  // Roots already marked as destroyed are left out, so a leftover in the list is not taken for a
  // second copy.
  for (auto& root : bed.engine().Roots()) audio += root->Name() == "AudioTools" && !root->IsDestroyed();
  EXPECT_EQ(audio, 1);
  EXPECT_EQ(bed.find("/AudioTools/MusicSource"), music.Get());
  EXPECT_EQ(bed.find("/MainRoot"), nullptr);
}

TEST_F(SceneFilesTest, AnUnknownOrUnsafeSceneNameIsNotInTheBuild) {
  // "Boot" alone loads in the tests above; with a path in front it is treated like an unknown
  // scene, because a scene is asked for by name and not by path.
  for (const char* name : {"NoSuchScene", "../scenes/Boot", "scenes/Boot"}) {
    EXPECT_FALSE(bed.engine().Boot(name)) << name;
    EXPECT_TRUE(bed.log().Contains(std::string("Scene '") + name + "' couldn't be loaded")) << name;
  }
}

}  // namespace
