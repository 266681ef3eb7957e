/*
 * Drives the resource update from end to end: version replies, the comparison of local and server
 * lists, package unzipping and the first unpack. A test lays out files and routes, calls an entry
 * point of UpdateManager, lets frames run, and then reads the data folder, the log and the
 * server's request record. Names from a list are fetched as UpdateResUrl plus the name plus ".gz",
 * so that address has to be set before the comparison starts. The fixture pumps TimerManager from
 * a component on AppMain, so timers advance with the frames.
 */
#include "core/dormant/UpdateManager.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "TestHttpServer.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/dormant/DownLoadHelper.h"
#include "core/ServiceSettings.h"
#include "core/resources/FilePath.h"
#include "core/dormant/UpdataDataManger.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"
#include "sdk/AndroidPackage.h"

namespace fs = std::filesystem;

namespace {

// Stands in for AppMain's frame step: runs the timer pass every frame.
class TimerPump : public engine::Behaviour {
 protected:
  void Update() override { TimerManager::Instance().OnUpdate(); }
};

// Each call overwrites scratch, so nothing may rely on its content between calls.
std::string Md5(const std::string& text, const fs::path& scratch) {
  std::ofstream(scratch, std::ios::binary) << text;
  return *VersionList::Md5OfFile(scratch.string());
}

class UpdateFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    // A static flag belongs to no instance, so it is set by hand here and not left to what an
    // earlier test did.
    UpdateManager::isShowSuggestUpdata = true;
    engine::GameObject* appMain = engine::GameObject::Create("AppMain");
    appMain->AddComponent<TimerPump>();
    TimerManager::Instance().Init();
    DownLoadHelper::GetInstance()->timeoutMs = 400;
    fs::create_directories(Data(""));
  }
  void TearDown() override { ResetSingletonsForTesting(); }

  static std::string Data(const std::string& name) { return FilePath::GetDataFilePath(name); }
  void Write(const std::string& name, const std::string& text) {
    // Names such as "Version/ResourceData.bytes" carry a folder, which an ofstream would not
    // create by itself.
    fs::create_directories(fs::path(Data(name)).parent_path());
    std::ofstream(Data(name), std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    auto text = engine::ReadWholeFile(Data(name));
    return text ? *text : "<missing>";
  }
  void RunFrames(int frames) { bed_.step(frames); }

  engine::testing::TestBed bed_;
  TestHttpServer server_;
};

TEST_F(UpdateFlow, TheVersionListComparisonFetchesExactlyTheChangedEntries) {
  fs::path scratch = bed_.dataPath() / "scratch";
  std::string a = "alpha", bOld = "beta", bNew = "beta 2", c = "gamma", e = "epsilon";
  Write("a.txt", a);
  Write("b.txt", bOld);
  // c.txt is listed but not written to disk, so it must be fetched although both lists agree on
  // its checksum. b.txt differs between the lists, and e/e.txt stands only in the server's.
  Write("Version/ResourceData.bytes", "a.txt:" + Md5(a, scratch) + "#b.txt:" + Md5(bOld, scratch) +
                                          "#c.txt:" + Md5(c, scratch));
  Write("Version/ResourceData.bytesserver",
        "a.txt:" + Md5(a, scratch) + "#b.txt:" + Md5(bNew, scratch) + "#c.txt:" + Md5(c, scratch) +
            "#e/e.txt:" + Md5(e, scratch) + "#../evil.txt:00#");
  // The routes serve gzip data while the lists hold checksums of the plain contents, so the
  // comparison has to come after unpacking.
  server_.SetRoute("/a.txt.gz", {Gzip(a)});
  server_.SetRoute("/b.txt.gz", {Gzip(bNew)});
  server_.SetRoute("/c.txt.gz", {Gzip(c)});
  server_.SetRoute("/e/e.txt.gz", {Gzip(e)});

  UpdateManager& update = UpdateManager::Instance();
  update.UpdateResUrl = server_.Url("");
  update.CheckClientWithServerAssetBundle(Data("Version/ResourceData.bytesserver"));
  RunFrames(200);

  std::vector<std::string> fetched;
  for (auto& request : server_.Requests()) fetched.push_back(request.first);
  // Each file: one length request and one transfer.
  EXPECT_EQ(fetched, (std::vector<std::string>{"/b.txt.gz", "/b.txt.gz", "/c.txt.gz", "/c.txt.gz",
                                               "/e/e.txt.gz", "/e/e.txt.gz"}));
  EXPECT_EQ(Read("b.txt"), bNew);
  EXPECT_EQ(Read("c.txt"), c);
  EXPECT_EQ(Read("e/e.txt"), e);
  // Data files live in the "android" folder below dataPath(), so "../evil.txt" would have landed
  // exactly here.
  EXPECT_FALSE(fs::exists(bed_.dataPath() / "evil.txt"));
  EXPECT_TRUE(bed_.log().Contains("CheckClientWithServerAssetBundle refused the name ../evil.txt"));
  // The local list ends up equal to the server's, minus the refused entry and the trailing '#'.
  EXPECT_EQ(Read("Version/ResourceData.bytes"),
            "a.txt:" + Md5(a, scratch) + "#b.txt:" + Md5(bNew, scratch) + "#c.txt:" +
                Md5(c, scratch) + "#e/e.txt:" + Md5(e, scratch));
}

TEST_F(UpdateFlow, AFileThatDoesNotMatchItsChecksumIsNotInstalled) {
  fs::path scratch = bed_.dataPath() / "scratch";
  Write("a.txt", "old");
  Write("Version/ResourceData.bytes", "a.txt:" + Md5("old", scratch));
  Write("server", "a.txt:" + Md5("new", scratch) + "#z.txt:" + Md5("z", scratch));
  server_.SetRoute("/a.txt.gz", {Gzip("tampered")});
  server_.SetRoute("/z.txt.gz", {Gzip("z")});
  UpdateManager& update = UpdateManager::Instance();
  update.UpdateResUrl = server_.Url("");
  update.CheckClientWithServerAssetBundle(Data("server"));
  RunFrames(100);
  // The old file must survive and the partial ".new" file must be gone. The local list keeps the
  // old checksum, so it still differs from the server's and a later comparison can find a.txt
  // changed again.
  EXPECT_EQ(Read("a.txt"), "old");
  EXPECT_FALSE(fs::exists(Data("a.txt.new")));
  EXPECT_EQ(Read("Version/ResourceData.bytes"), "a.txt:" + Md5("old", scratch));
  EXPECT_TRUE(bed_.log().Contains("checksum mismatch " + server_.Url("/a.txt.gz")));
  EXPECT_EQ(server_.CountFor("/z.txt.gz"), 0);  // the chain stops as after a failed transfer
}

TEST_F(UpdateFlow, ADuplicateNameInAListIsAnError) {
  // Only the local list repeats a name; the server's is valid. The exception comes out of the call
  // itself, before a frame has run.
  Write("Version/ResourceData.bytes", "a:1#a:2");
  Write("server", "b:1");
  EXPECT_THROW(UpdateManager::Instance().CheckClientWithServerAssetBundle(Data("server")),
               std::runtime_error);
}

TEST_F(UpdateFlow, VersionRepliesByTheirVerdict) {
  UpdateManager& update = UpdateManager::Instance();
  update.CheckBack(R"({"ret":2,"version":5,"url":"u"})");
  EXPECT_EQ(update.clientRet, 2);
  EXPECT_EQ(update.serverResVersion, 5);
  EXPECT_EQ(update.serverUrl, "u");
  EXPECT_TRUE(bed_.log().Contains("checkBack info={\"ret\":2"));
  EXPECT_TRUE(bed_.log().Contains("clientRet=2"));

  update.CheckBack(R"({"ret":1,"version":9})");
  EXPECT_EQ(update.serverUrl, "u");  // a reply without "url" keeps the previous one
  // "ret" must be present and must be a number: leaving it out and giving the text "1" both throw
  // std::invalid_argument. For input that is not JSON the kind of exception is left open.
  EXPECT_THROW(update.CheckBack(R"({"version":1})"), std::invalid_argument);
  EXPECT_THROW(update.CheckBack(R"({"ret":"1"})"), std::invalid_argument);
  EXPECT_ANY_THROW(update.CheckBack("not json"));

  // "ret" 3 stops the first time; the second time the version package is fetched.
  Zip(bed_.dataPath() / "pkg.zip", {{"ResTxt/new.bytes", "table"}});
  server_.SetRoute("/pkg.zip", {*engine::ReadWholeFile(bed_.dataPath() / "pkg.zip")});
  std::string reply = R"({"ret":3,"version":7,"url":")" + server_.Url("/pkg.zip") + "\"}";
  update.CheckBack(reply);
  RunFrames(20);
  EXPECT_EQ(server_.CountFor("/pkg.zip"), 0);
  update.UpdateResUrl = server_.Url("");
  update.CheckBack(reply);
  RunFrames(60);
  // The client version moves to 7 once the package is in. Packages are named after the version, as
  // with 0.zip below, so 7.zip is the name that must be gone after unpacking.
  EXPECT_EQ(update.clientResVersion, 7);
  EXPECT_EQ(Read("ResTxt/new.bytes"), "table");
  EXPECT_FALSE(fs::exists(Data("7.zip")));
  EXPECT_TRUE(bed_.log().Contains("backInfo"));

  // "ret" 4 ignores "version" and unzips only a leftover package of version 0.
  UpdateManager::Instance().clientResVersion = 0;
  // With the client version back at 0, "0.zip" is the leftover package to be found; it is put
  // there by hand because this verdict downloads nothing.
  Zip(Data("0.zip"), {{"left.txt", "over"}});
  update.CheckBack(R"({"ret":4,"version":12})");
  EXPECT_EQ(update.serverResVersion, 0);
  RunFrames(30);
  EXPECT_EQ(Read("left.txt"), "over");
  EXPECT_FALSE(fs::exists(Data("0.zip")));
}

TEST_F(UpdateFlow, AFailedVersionPackageIsLogged) {
  UpdateManager& update = UpdateManager::Instance();
  // The address has no route, so the server answers 404. The client version must then stay at 0,
  // since it may advance only for a package that arrived.
  update.CheckBack(R"({"ret":1,"version":3,"url":")" + server_.Url("/missing.zip") + "\"}");
  RunFrames(60);
  EXPECT_TRUE(bed_.log().Contains("CheckAssetBundleResourceFromServer   server data error " +
                                  server_.Url("/missing.zip")));
  EXPECT_EQ(update.clientResVersion, 0);
}

TEST_F(UpdateFlow, FirstUnpackCopiesUnzipsAndChecksTheVersion) {
  fs::path package = bed_.dataPath() / "package";
  fs::create_directories(package);
  // The package carries its own version list, which is how "x:1" reaches the data folder below.
  Zip(package / "Resource.zip",
           {{"Version/ResourceData.bytes", "x:1"}, {"ResIcon/icon.bytes", "icon"}});
  sdk::AndroidPackage::SetPackageFolder(package);
  UpdateManager& update = UpdateManager::Instance();
  // Nothing answers at port 1, but the address is not empty, so the flow goes on to the version
  // check and "backInfo" is logged once. The last test passes an empty address and sees no such
  // line.
  update.CheckResource("http://127.0.0.1:1");
  // run takes seconds of game time, whereas step counts frames; this flow waits on timers.
  bed_.run(2.5f);
  // Set through a static call, the folder could outlast this test, so it is pointed at "assets"
  // again before the checks.
  sdk::AndroidPackage::SetPackageFolder("assets");
  EXPECT_TRUE(update.reUnzip);
  EXPECT_TRUE(update.bPreLoad);
  EXPECT_EQ(Read("Version/ResourceData.bytes"), "x:1");
  EXPECT_EQ(Read("ResIcon/icon.bytes"), "icon");
  EXPECT_FALSE(fs::exists(Data("Resource.zip")));
  EXPECT_TRUE(bed_.log().Contains("DoAndroidPreDeCompression end"));
  EXPECT_EQ(bed_.log().Count("backInfo"), 1);
}

TEST_F(UpdateFlow, ServerAddressesAreSettingsEmptyByDefault) {
  // Both settings are cleared first, so that the empty results do not depend on what was
  // configured before.
  ServiceSettings::Set("dormant.resourceServer", "");
  ServiceSettings::Set("dormant.dataServer", "");
  EXPECT_EQ(UpdateManager::ServerAddress(), "");
  EXPECT_EQ(UpdataDataManger::ServerAddress(), "");
  ServiceSettings::Set("dormant.resourceServer", "http://res.example");
  ServiceSettings::Set("dormant.dataServer", "http://data.example");
  EXPECT_EQ(UpdateManager::ServerAddress(), "http://res.example");
  EXPECT_EQ(UpdataDataManger::ServerAddress(), "http://data.example");
  // Reloaded so that the addresses set above do not carry over into other tests.
  ServiceSettings::Reload();
}

TEST_F(UpdateFlow, AnUnpackedFolderSkipsTheCopyAndAnEmptyAddressStops) {
  // An existing version list is enough to mark the folder as unpacked, so the copy from the
  // package does not start.
  Write("Version/ResourceData.bytes", "x:1");
  UpdateManager::Instance().CheckResource("");
  bed_.run(2.0f);
  EXPECT_TRUE(UpdateManager::Instance().bPreLoad);
  EXPECT_FALSE(bed_.log().Contains("DoAndroidPreDeCompression in"));
  EXPECT_FALSE(bed_.log().Contains("backInfo"));
}

}  // namespace
