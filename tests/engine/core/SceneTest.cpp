/*
 * Tests how scenes are registered, booted and loaded. A scene is a name with a builder function
 * that creates its objects. Boot runs the builder at once, while LoadAsync only accepts the
 * request and the next frame carries it out: old objects go, new ones wake, then the level-loaded
 * calls are made. The journal shared by the Recorders shows that order.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Application.h"
#include "engine/testing/TestBed.h"

using engine::GameObject;
using engine::testing::Recorder;
using engine::testing::TestBed;
using Journal = std::vector<std::string>;

namespace {

// The builders hold the journal by reference, so it must outlive the engine. The order of
// registration sets the indices: Boot is 0 and MainScene is 1.
void RegisterTwoScenes(engine::Engine& engine, Journal& journal) {
  engine.RegisterScene("Boot", [&journal] {
    GameObject* app = GameObject::Create("AppMain");
    GameObject::DontDestroyOnLoad(app);
    app->AddComponent<Recorder>(&journal, "app");
    GameObject::Create("BootOnly")->AddComponent<Recorder>(&journal, "boot");
  });
  engine.RegisterScene("MainScene", [&journal] {
    GameObject::Create("MainRoot")->AddComponent<Recorder>(&journal, "main");
  });
}

}  // namespace

TEST(Scenes, LoadKeepsPersistentObjectsAndCallsLevelLoadedAfterNewObjectsWoke) {
  Journal journal;  // outlives the bed, whose teardown still writes to it
  TestBed bed;
  RegisterTwoScenes(bed.engine(), journal);
  ASSERT_TRUE(bed.engine().Boot("Boot"));
  EXPECT_EQ(engine::Scenes::ActiveName(), "Boot");
  bed.step();
  // From here the journal holds only what the load causes.
  journal.clear();

  auto load = engine::Scenes::LoadAsync("MainScene");
  ASSERT_NE(load, nullptr);
  EXPECT_TRUE(engine::Scenes::IsLoading());
  EXPECT_FALSE(load->isDone);
  bed.step();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(engine::Scenes::IsLoading());
  EXPECT_EQ(engine::Scenes::ActiveIndex(), 1);

  auto at = [&](const std::string& entry) {
    // An entry that is absent gives journal.size(), which is never less than another position, so
    // a missing left-hand entry fails the EXPECT_LT checks below.
    return std::find(journal.begin(), journal.end(), entry) - journal.begin();
  };
  // The boot-only object went; the new scene's object woke before any level-loaded call.
  EXPECT_LT(at("boot.OnDestroy"), at("main.Awake"));
  EXPECT_LT(at("main.Awake"), at("app.OnLevelWasLoaded"));
  EXPECT_LT(at("main.OnEnable"), at("main.OnLevelWasLoaded"));
  EXPECT_NE(bed.find("AppMain"), nullptr);
  EXPECT_EQ(bed.find("BootOnly"), nullptr);
  EXPECT_NE(bed.find("MainRoot"), nullptr);
  // The persistent object is told the index of the new scene, though it was made by the old one.
  EXPECT_EQ(bed.find("AppMain")->GetComponent<Recorder>()->levelLoaded, 1);
  // The new scene's Start comes in the next frame.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "main.Start"), 0);
  bed.step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "main.Start"), 1);
}

TEST(Scenes, UnknownSceneIsRefusedWithALog) {
  TestBed bed;
  EXPECT_EQ(engine::Scenes::LoadAsync("Nowhere"), nullptr);
  EXPECT_FALSE(engine::Scenes::IsLoading());
  EXPECT_TRUE(bed.log().Contains("Nowhere"));
  EXPECT_FALSE(bed.engine().Boot("Nowhere"));
}

TEST(Scenes, ResolverSuppliesScenesNotRegisteredInCode) {
  TestBed bed;
  bed.engine().SetSceneResolver([](const std::string& name) -> engine::SceneBuilder {
    // An empty builder means that the resolver does not know the name.
    if (name != "FromFile") return {};
    return [] { GameObject::Create("Loaded"); };
  });
  ASSERT_NE(engine::Scenes::LoadAsync("FromFile"), nullptr);
  bed.step();
  EXPECT_NE(bed.find("Loaded"), nullptr);
  EXPECT_EQ(engine::Scenes::ActiveName(), "FromFile");
}

TEST(Scenes, BootBuilderMayRegisterScenesWhileItRuns) {
  // A boot builder (or an Awake it triggers) that registers further scenes, as resolving a scene
  // file does, grows the scene list under the running builder; the builder must stay intact.
  TestBed bed;
  int built = 0;
  // The pointer is stored in the closure itself. If registering scenes moved or freed the running
  // builder, the increment after the loop would read a dead capture.
  int* counter = &built;
  bed.engine().RegisterScene("Boot", [counter] {
    for (int i = 0; i < 16; ++i) {
      engine::Engine::Get().RegisterScene("Extra" + std::to_string(i), [] {});
    }
    ++*counter;
    GameObject::Create("BootRoot");
  });
  ASSERT_TRUE(bed.engine().Boot("Boot"));
  EXPECT_EQ(built, 1);
  EXPECT_NE(bed.find("BootRoot"), nullptr);
  // Boot has index 0 and Extra0 has 1, so Extra15 has 16.
  EXPECT_EQ(bed.engine().SceneIndex("Extra15"), 16);
}

TEST(Scenes, BootBuilderMayReplaceItselfWhileItRuns) {
  TestBed bed;
  // The name is owned through the capture and read only after the builder has registered its own
  // replacement, so the running closure must stay alive until it returns.
  auto name = std::make_shared<std::string>("FirstRoot");
  bed.engine().RegisterScene("Boot", [name] {
    engine::Engine::Get().RegisterScene("Boot", [] { GameObject::Create("SecondRoot"); });
    GameObject::Create(*name);
  });
  ASSERT_TRUE(bed.engine().Boot("Boot"));
  // The builder that was running finishes its work, in spite of the replacement.
  EXPECT_NE(bed.find("FirstRoot"), nullptr);
}
