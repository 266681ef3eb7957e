/*
 * Drives the resource manager, the asset cache beneath it and the dependent-load manager on the
 * fixture's temporary store. A successful request returns a positive id at once, and its callback
 * waits for the asset pump that Frame() runs after the engine step. Requests raise a reference
 * count on the cache record and releases lower it. At zero the record is marked Delete but stays
 * cached until the timed sweep or a forced removal drops it, so a new request can still revive it.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "core/resources/DependResourceManager.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "core/GlobalVariable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// One recorded callback run. A param of -1 means that the payload held no int.
struct Delivery {
  std::string what;
  int id;
  int param;
};

// Makes a keyed completion callback that appends to `out`. It captures `out` by reference, so the
// vector has to live until the last delivery. The pointer form of any_cast gives null for a
// payload of another type instead of throwing.
AssetLoadFinish Record(std::vector<Delivery>& out, std::string what) {
  return AssetLoadFinish::Keyed(&out, what, [&out, what](int id, const std::any& param) {
    const int* value = std::any_cast<int>(&param);
    out.push_back({what, id, value != nullptr ? *value : -1});
  });
}

// Looks the singleton up on every call and keeps no reference, since the fixture resets the
// singletons around each test.
ResourceManager& Registry() { return ResourceManager::Instance(); }
AssetManager& Cache() { return AssetManager::Instance(); }

TEST_F(ResourceTest, TwoRequestsInOneFrameArriveNextFrameInRequestOrder) {
  std::vector<Delivery> got;
  int first = Registry().CreateResource("LoadingUI_uipkg", Record(got, "a"), 10);
  int second = Registry().CreateResource("LoadingUI_uipkg", Record(got, "b"), 20);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(Registry().GetResource("LoadingUI_uipkg"), nullptr);  // not delivered yet

  Frame();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].what, "a");
  EXPECT_EQ(got[0].id, first);
  EXPECT_EQ(got[0].param, 10);
  EXPECT_EQ(got[1].what, "b");
  EXPECT_EQ(got[1].id, second);
  EXPECT_EQ(got[1].param, 20);
  EXPECT_NE(Registry().GetResource("LoadingUI_uipkg"), nullptr);
  // Both requests share one record, so its count is 2 and it takes two releases to give the asset
  // back.
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg")->RefCount(), 2);

  Registry().ReleaseResource("LoadingUI_uipkg");
  // The first release takes the count from 2 to 1 and the object is still served. The second takes
  // it to 0, which hides the object from GetResource although the cache record remains.
  EXPECT_NE(Registry().GetResource("LoadingUI_uipkg"), nullptr);
  Registry().ReleaseResource("LoadingUI_uipkg");
  EXPECT_EQ(Registry().GetResource("LoadingUI_uipkg"), nullptr);
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg")->LoadStatus(), ELoadStatus::Delete);
}

TEST_F(ResourceTest, AnAssetLoadedLongBeforeStillArrivesInTheNextPump) {
  std::vector<Delivery> got;
  Registry().CreateResource("LoadingUI_uipkg", Record(got, "a"));
  Frame();
  Registry().CreateResource("LoadingUI_uipkg", Record(got, "b"));
  // Even for a finished asset the callback does not run inside CreateResource: the size stays 1
  // until the next pump. Callers can rely on having the returned id before they are called.
  EXPECT_EQ(got.size(), 1u);
  Frame();
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(ResourceTest, ARequestFromACallbackArrivesInTheSamePass) {
  std::vector<Delivery> got;
  Registry().CreateResource(
      "LoadingUI_uipkg", AssetLoadFinish::Keyed(&got, "outer", [&](int, const std::any&) {
        // Pushed before the nested requests, so the marker holds index 0 and the nested deliveries
        // are looked for at 1 and 2.
        got.push_back({"outer", 0, 0});
        // This joins the name whose callbacks are being run at this moment, while the next line
        // asks for an asset that has not been requested before. Both have to arrive before the
        // pass ends.
        Registry().CreateResource("LoadingUI_uipkg", Record(got, "same"));
        Registry().CreateResource("MainUI_uipkg", Record(got, "other"));
      }));
  Frame();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].what, "same");
  EXPECT_EQ(got[2].what, "other");
  // One more frame shows that the nested requests were used up and are not delivered twice.
  Frame();
  EXPECT_EQ(got.size(), 3u);
}

// A callback that gives its name back and asks for it again (a sound channel that takes the
// same sound once more) still gets its new request delivered in the same pass.
TEST_F(ResourceTest, ARequestAfterGivingTheNameBackInACallbackArrivesInTheSamePass) {
  std::vector<Delivery> got;
  Registry().CreateResource(
      "LoadingUI_uipkg", AssetLoadFinish::Keyed(&got, "outer", [&](int, const std::any&) {
        got.push_back({"outer", 0, 0});
        // The count goes from 1 to 0 here and back to 1 with the next request, which is why
        // RefCount() is 1 below. The new callback has to survive this passage through zero.
        Registry().ReleaseResource("LoadingUI_uipkg");
        Registry().CreateResource("LoadingUI_uipkg", Record(got, "again"), 7);
      }));
  Frame();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].what, "again");
  EXPECT_EQ(got[1].param, 7);
  EXPECT_NE(Registry().GetResource("LoadingUI_uipkg"), nullptr);
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg")->RefCount(), 1);
  Frame();
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(ResourceTest, RefusedKindsAndMissingAssets) {
  std::vector<Delivery> got;
  // An empty name and the music, movie and unrecognised kinds are refused with -1, before any
  // request exists.
  EXPECT_EQ(Registry().CreateResource("", Record(got, "empty")), -1);
  EXPECT_EQ(Registry().CreateResource("bgm_musicpkg", Record(got, "music")), -1);
  EXPECT_TRUE(bed.log().Contains("资源加载出错  name=bgm_musicpkg"));
  EXPECT_EQ(Registry().CreateResource("intro_moviepkg"), -1);
  EXPECT_EQ(Registry().CreateResource("icon_12"), -1);
  Registry().ReleaseResource("bgm_musicpkg");
  EXPECT_TRUE(bed.log().Contains("ReleaseResource   type null  name=bgm_musicpkg"));

  // A supported kind whose file is absent gives 0, not -1. Callers that only want to know whether
  // a delivery will come have to test for a positive id.
  EXPECT_EQ(Registry().CreateResource("Nothing_uipkg", Record(got, "missing")), 0);
  EXPECT_TRUE(
      bed.log().Contains("BuildResData/ResUI/UIPKG/Nothing_uipkg: Load resource error!!!"));
  // The failed load still leaves a registry entry, so the name has to be released like a loaded
  // one; the entry is gone only after that.
  EXPECT_NE(Registry().GetResource(EAssetType::UI, "Nothing_uipkg"), nullptr);
  Frame(2);
  EXPECT_TRUE(got.empty());
  Registry().ReleaseResource("Nothing_uipkg");
  EXPECT_EQ(Registry().GetResource(EAssetType::UI, "Nothing_uipkg"), nullptr);
  EXPECT_EQ(Cache().LoadLocalResource(EAssetType::UI, "", {}, {}, {}), std::nullopt);
  EXPECT_TRUE(bed.log().Contains("LoadLocalResource failed asset name is null"));
}

TEST_F(ResourceTest, ReleaseBeforeThePumpAndReleaseOfOneOfTwo) {
  std::vector<Delivery> got;
  Registry().CreateResource("LoadingUI_uipkg", Record(got, "gone"));
  // Giving back the sole reference before the pump drops the callback that was waiting on it.
  Registry().ReleaseResource("LoadingUI_uipkg");
  Frame();
  EXPECT_TRUE(got.empty());
  EXPECT_NE(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg"), nullptr);  // still cached

  // A release names no request: both pending callbacks still run.
  Registry().CreateResource("MainUI_uipkg", Record(got, "a"));
  Registry().CreateResource("MainUI_uipkg", Record(got, "b"));
  // The count goes from 2 to 1. As a reference remains, nothing that is pending gets dropped.
  Registry().ReleaseResource("MainUI_uipkg");
  Frame();
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(ResourceTest, AThrowingCallbackIsLoggedAndTheOthersAreStillDelivered) {
  std::vector<Delivery> got;
  Registry().CreateResource("LoadingUI_uipkg", Record(got, "a"));
  Registry().CreateResource("LoadingUI_uipkg",
                            AssetLoadFinish::Keyed(&got, "throw", [](int, const std::any&) {
                              throw std::runtime_error("boom");
                            }));
  Registry().CreateResource("LoadingUI_uipkg", Record(got, "c"));
  // The failing progress callback sits on the same name as the failing completion, so both kinds
  // of callback are shown to be caught one by one.
  Registry().CreateResource(
      "LoadingUI_uipkg", {}, 0,
      AssetLoadProgress::Keyed(&got, "p", [](int, const std::any&, float) {
        throw std::runtime_error("progress");
      }));
  // A second name behind the failing one shows that the exceptions do not end the pass for other
  // assets either.
  Registry().CreateResource("MainUI_uipkg", Record(got, "other"));
  Frame();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].what, "a");
  EXPECT_EQ(got[1].what, "c");
  EXPECT_EQ(got[2].what, "other");
  // The exception text is appended straight to the asset name, so "boom" follows LoadingUI_uipkg
  // with no separator.
  EXPECT_TRUE(bed.log().Contains("资源加载回调出错 name=LoadingUI_uipkgboom"));
  EXPECT_TRUE(bed.log().Contains("资源加载回调出错 name=LoadingUI_uipkgprogress"));
}

TEST_F(ResourceTest, ProgressSeesOneTwiceThenTheCompletion) {
  std::vector<float> progress;
  // The completion callback is left empty, so a request may carry progress alone.
  Registry().CreateResource(
      "LoadingUI_uipkg", {}, 5,
      AssetLoadProgress::Keyed(&progress, "p", [&](int, const std::any& param, float value) {
        EXPECT_EQ(std::any_cast<int>(param), 5);
        progress.push_back(value);
      }));
  Frame();
  // Both reports come from the same pump and both say 1: this load shows no fraction in between.
  // The next frame adds no third report.
  EXPECT_EQ(progress, (std::vector<float>{1.0f, 1.0f}));
  Frame();
  EXPECT_EQ(progress.size(), 2u);
}

// A caller that can be destroyed before its delivery.
class Listener : public engine::Behaviour {
 public:
  void OnLoaded(int, const std::any&) { ++calls; }
  int calls = 0;
};

TEST_F(ResourceTest, ACallerDestroyedBeforeDeliveryIsNotCalled) {
  auto* object = engine::GameObject::Create("listener");
  auto* listener = object->AddComponent<Listener>();
  auto* keeper = engine::GameObject::Create("keeper")->AddComponent<Listener>();
  // Bound to a component and not to a key, so the delivery can tell that its target has gone. With
  // the keyed form above, the captured objects have to outlive the request.
  Registry().CreateResource("LoadingUI_uipkg", AssetLoadFinish(listener, &Listener::OnLoaded));
  Registry().CreateResource("LoadingUI_uipkg", AssetLoadFinish(keeper, &Listener::OnLoaded));
  engine::Destroy(object);
  Frame();  // the frame releases the listener, then the pump delivers
  EXPECT_EQ(keeper->calls, 1);
  // Two requests were made, so two releases balance them, the destroyed listener's included.
  Registry().ReleaseResource("LoadingUI_uipkg");
  Registry().ReleaseResource("LoadingUI_uipkg");
}

TEST_F(ResourceTest, TextAssetsGiveTheirBytes) {
  // Asking for bytes loads nothing by itself: the result stays empty until a request has been made
  // and a pump has run.
  EXPECT_EQ(Registry().GetBytesResource("ItemConfig_txtpkg"), std::nullopt);
  Registry().CreateResource("ItemConfig_txtpkg");
  Frame();
  EXPECT_EQ(Registry().GetBytesResource("ItemConfig_txtpkg"), "table-bytes");
  EXPECT_EQ(Registry().GetBytesResource("LoadingUI_uipkg"), std::nullopt);
}

TEST_F(ResourceTest, AReleasedAssetIsRevivedWithinTheKeepTime) {
  Registry().CreateResource("LoadingUI_uipkg");
  Frame();
  // Kept for the identity check further down: getting the same object back proves that the cached
  // asset was reused.
  ResObject first = Registry().GetResource("LoadingUI_uipkg");
  Registry().ReleaseResource("LoadingUI_uipkg");
  // Ten seconds stays below the 30 s after which the sweep may unload a released asset.
  bed.run(10.0f);
  std::vector<Delivery> got;
  Registry().CreateResource("LoadingUI_uipkg", Record(got, "again"));
  Frame();
  EXPECT_EQ(got.size(), 1u);
  LoadAssetInfo* info = Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->RefCount(), 1);
  EXPECT_EQ(info->LoadStatus(), ELoadStatus::Finish);
  EXPECT_EQ(Registry().GetResource("LoadingUI_uipkg"), first);  // not reloaded
  // At 1/32 s a frame this is 40 s, past the keep time. The record has to stay because the second
  // request holds a reference again.
  Frame(40 * 32);
  EXPECT_NE(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg"), nullptr);
}

TEST_F(ResourceTest, TheSweepUnloadsOneExpiredAssetEveryTwoSeconds) {
  // All three are requested and released together, so they expire together and the spacing
  // measured below comes from the sweep alone.
  for (int i = 0; i < 3; ++i) Registry().CreateResource("fx" + std::to_string(i) + "_effectpkg");
  Frame();
  for (int i = 0; i < 3; ++i) Registry().ReleaseResource("fx" + std::to_string(i) + "_effectpkg");
  std::string path = "BuildResData/ResEffect/EffectPKG/fx0_effectpkg";
  // The store reports at least one holder while the asset is loaded and -1 once it has let go of
  // it, which the end of the test checks.
  EXPECT_GE(engine::Resources::Holders(path), 1);

  // Frozen time: nothing advances, nothing goes.
  engine::Time::SetTimeScale(0);
  float frozen = Cache().SweepClock();
  Frame(40 * 32);
  EXPECT_EQ(Cache().CachedCount(), 3u);
  EXPECT_EQ(Cache().SweepClock(), frozen);
  // Time has to run again before the loop below. With a scale of 0 neither the cached count nor
  // the game time would change, and the loop would never end.
  engine::Time::SetTimeScale(1);

  // The first sweep at or after 30 s of game time takes one asset; the next two follow, one
  // per sweep, two seconds apart.
  size_t count = 3;
  std::vector<double> unloadTimes;
  // The 60 s bound ends the loop if the sweep stops taking assets; the size check after it then
  // fails.
  while (count > 0 && engine::Time::GameTime() < 60) {
    Frame();
    if (Cache().CachedCount() < count) {
      // Two assets leaving in the same frame would fail here.
      EXPECT_EQ(Cache().CachedCount(), count - 1);
      count = Cache().CachedCount();
      unloadTimes.push_back(engine::Time::GameTime());
    }
  }
  ASSERT_EQ(unloadTimes.size(), 3u);
  EXPECT_GE(unloadTimes[0], 30.0);
  // The upper bound is the 30 s keep time plus one sweep interval of about 2.03 s, with a small
  // margin.
  EXPECT_LT(unloadTimes[0], 32.2);
  // 2.03125 is 65/32: the sweep fires 65 frames apart at 1/32 s a frame, one frame more than the
  // 64 that make exactly two seconds.
  EXPECT_NEAR(unloadTimes[1] - unloadTimes[0], 2.03125, 1e-6);
  EXPECT_NEAR(unloadTimes[2] - unloadTimes[1], 2.03125, 1e-6);
  EXPECT_EQ(engine::Resources::Holders(path), -1);  // released by the store too

  // With nothing cached the sweep clock stands still.
  float clock = Cache().SweepClock();
  Frame(10);
  EXPECT_EQ(Cache().SweepClock(), clock);
}

TEST_F(ResourceTest, RequestIdsKeepIncreasingAcrossNames) {
  // Starting from 0 also requires the first id to be positive, which sets it apart from the 0 and
  // -1 of failed requests.
  int last = 0;
  // LoadingUI_uipkg comes twice, so the ids have to grow per request and not per asset.
  for (const char* name : {"LoadingUI_uipkg", "MainUI_uipkg", "LoadingUI_uipkg", "fx1_effectpkg"}) {
    int id = Registry().CreateResource(name);
    EXPECT_GT(id, last);
    last = id;
  }
  // No frame has run yet: the references are counted when the request is made, not when it is
  // delivered.
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg")->RefCount(), 2);
}

TEST_F(ResourceTest, DependentLoadsRequestTheAssetAndGiveItBack) {
  int calls = 0;
  // The same key is used for two loads. They are not merged: one frame gives two calls and two
  // references.
  auto back = DependResource::Back::Keyed(&calls, "back", [&] { ++calls; });
  DependResourceManager::Instance().CreateResource("LoadingUI_uipkg", back);
  DependResourceManager::Instance().CreateResource("LoadingUI_uipkg", back);
  EXPECT_EQ(calls, 0);
  Frame();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg")->RefCount(), 2);
  DependResourceManager::Instance().ReleaseResource("LoadingUI_uipkg");
  EXPECT_EQ(DependResourceManager::Instance().LoadCount(), 1u);
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg")->RefCount(), 1);
  // Releasing a name that was never loaded leaves the other loads alone.
  DependResourceManager::Instance().ReleaseResource("Unknown_uipkg");
  EXPECT_EQ(DependResourceManager::Instance().LoadCount(), 1u);
}

TEST_F(ResourceTest, ADependentLoadGivenBackBeforeItsAssetArrivesIsNotCalled) {
  int calls = 0;
  auto back = DependResource::Back::Keyed(&calls, "back", [&] { ++calls; });
  DependResourceManager::Instance().CreateResource("LoadingUI_uipkg", back);
  DependResourceManager::Instance().CreateResource("LoadingUI_uipkg", back);
  // Unlike a plain release, this one takes a particular dependent load away together with its
  // callback, so one call remains of the two.
  DependResourceManager::Instance().ReleaseResource("LoadingUI_uipkg");
  Frame();
  EXPECT_EQ(calls, 1);
  // A dependent load of an asset that does not exist stays silent: the count remains 1.
  DependResourceManager::Instance().CreateResource("Missing_uipkg", back);
  Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(ResourceTest, TheDependencyTableIsReadFromTheDataFolder) {
  DependResourceManager::Instance().InitDependInfo();
  EXPECT_TRUE(bed.log().Contains("DependResourceManager   data==null"));
  // Entries are split by "$", a name ends at ":" and its dependencies are split by "#". The second
  // entry has no ":" and therefore gets an empty list, not a missing key.
  FileUtils::SaveStringFile(
      FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Depends_Name),
      "MainUI_uipkg:common_atlaspkg#main_fontpkg$LoadingUI_uipkg");
  DependResourceManager::Instance().InitDependInfo();
  const auto& table = DependResourceManager::Instance().DependsData();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("MainUI_uipkg"),
            (std::vector<std::string>{"common_atlaspkg", "main_fontpkg"}));
  EXPECT_TRUE(table.at("LoadingUI_uipkg").empty());
}

}  // namespace

namespace {

TEST_F(ResourceTest, HousekeepingOperations) {
  // Sounds lose one cache reference each, the tap effect's name excepted; records stay.
  Registry().CreateResource("s1_soundpkg");
  Registry().CreateResource("s2_soundpkg");
  Frame();
  Registry().ReleaseUselessResource();
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("s1_soundpkg")->LoadStatus(), ELoadStatus::Delete);
  // Only the cache reference is given up. The registry keeps its own entry, so the two can
  // disagree about whether a sound is in use.
  EXPECT_NE(Registry().GetResource(EAssetType::Sound, "s1_soundpkg"), nullptr);

  // A record given back entirely can be unloaded at once; a referenced one cannot.
  Registry().CreateResource("LoadingUI_uipkg");
  // The count is 1, so the removal is refused and the record stays.
  Cache().ForceRemoveResource("LoadingUI_uipkg");
  EXPECT_NE(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg"), nullptr);
  // This record's count fell to zero above, so it goes at once and does not wait for the keep
  // time.
  Cache().ForceRemoveResource("s1_soundpkg");
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("s1_soundpkg"), nullptr);

  // A synchronous read of a cached asset counts and calls back at once.
  int calls = 0;
  auto back = LoadLocalResourceCallback::Keyed(
      &calls, "sync", [&](EAssetType, const std::string&, const ResObject& obj, int, const std::any&) {
        EXPECT_NE(obj, nullptr);
        ++calls;
      });
  // No Frame() call stands between the request and this read: the record is usable already, and
  // the callback runs before the function returns.
  ASSERT_TRUE(Cache().LoadResourceSynchro("LoadingUI_uipkg", back).has_value());
  EXPECT_EQ(calls, 1);
  // One reference comes from the request and one from the synchronous read, so each of them needs
  // its own release.
  EXPECT_EQ(Cache().GetLocalAssetFinsishInfo("LoadingUI_uipkg")->RefCount(), 2);
  // Deleting an unknown name counts as success and only leaves a log line.
  EXPECT_TRUE(Cache().DeleteAsset("Never_uipkg", 3));
  EXPECT_TRUE(bed.log().Contains("Delete not exist asset : Never_uipkg"));
  // The record is among the finished ones already, so the list of running loads has none for this
  // name.
  EXPECT_EQ(Cache().GetLocalAssetLoadingInfo("LoadingUI_uipkg"), nullptr);
}

}  // namespace
