/*
 * Runs the data file update against a local HTTP server and checks what was requested, what
 * reached the disk and which checksum list was written. A list is text of name:md5 entries joined
 * by '#', and CheckUpdataFile gets the server's list first and the local one second. UpdateURL is
 * set before that call, as the address the names are fetched from. Downloads need frames to run,
 * so their results are checked after bed_.step.
 */
#include "core/dormant/UpdataDataManger.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TestHttpServer.h"
#include "core/Singleton.h"
#include "core/dormant/DownLoadHelper.h"
#include "core/resources/FilePath.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"

namespace fs = std::filesystem;

namespace {

class DataFileUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before GetInstance, so that the short timeout lands on the instance the test
    // will use.
    ResetSingletonsForTesting();
    engine::GameObject::Create("AppMain");
    DownLoadHelper::GetInstance()->timeoutMs = 400;
    fs::create_directories(Data(""));
  }
  void TearDown() override { ResetSingletonsForTesting(); }

  static std::string Data(const std::string& name) {
    return FilePath::GetDataFilePath("ResTxt/" + name);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(Data(name), std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    auto text = engine::ReadWholeFile(Data(name));
    return text ? *text : "<missing>";
  }
  // Md5OfFile works on files, so the text goes through a scratch file. The stream is a temporary
  // that closes at the end of its statement, which puts the bytes on disk before they are hashed.
  std::string Md5(const std::string& text) {
    fs::path scratch = bed_.dataPath() / "scratch";
    std::ofstream(scratch, std::ios::binary) << text;
    return *VersionList::Md5OfFile(scratch.string());
  }
  // Collapses repeated requests in a row, so /a, /a, /b becomes /a, /b. A path asked for again
  // later would still show twice.
  std::vector<std::string> Fetched() {
    std::vector<std::string> out;
    for (auto& request : server_.Requests()) {
      if (out.empty() || out.back() != request.first) out.push_back(request.first);
    }
    return out;
  }
  void Serve(const std::string& name, const std::string& body) { server_.SetRoute("/" + name, {body}); }

  engine::testing::TestBed bed_;
  TestHttpServer server_;
};

TEST_F(DataFileUpdate, WithoutAServerListTheCheckStops) {
  UpdataDataManger::Instance().StartCheckDataUpdate("http://127.0.0.1:1/data");
  EXPECT_TRUE(bed_.log().Contains(" httperror   url=http://127.0.0.1:1/data"));
  EXPECT_TRUE(fs::is_directory(Data("")));
}

TEST_F(DataFileUpdate, WithoutALocalListEveryTwoPartEntryIsFetched) {
  Serve("x.bytes", "x");
  Serve("a.txt", "a");
  Serve("b.txt", "b");
  UpdataDataManger& update = UpdataDataManger::Instance();
  update.UpdateURL = server_.Url("");
  // The b.txt entry has three parts, name, checksum and "extra", and is therefore skipped. The
  // trailing '#' adds no entry.
  update.CheckUpdataFile("x.bytes:" + Md5("x") + "#a.txt:" + Md5("a") + "#b.txt:" + Md5("b") +
                             ":extra#",
                         "");
  bed_.step(60);
  EXPECT_EQ(Fetched(), (std::vector<std::string>{"/x.bytes", "/a.txt"}));
  EXPECT_EQ(Read("x.bytes"), "x");
  EXPECT_EQ(Read("md5_list.txt"), "x.bytes:" + Md5("x") + "#a.txt:" + Md5("a"));
}

TEST_F(DataFileUpdate, WithALocalListOnlyChangedMissingOrNewTablesAreFetched) {
  Write("same.txt", "same");
  Write("old.txt", "old");
  // same.txt matches, old.txt will differ from the server's checksum, and gone.txt is listed with
  // the right checksum but has no file on disk, which alone must cause a fetch.
  std::string local = "same.txt:" + Md5("same") + "#old.txt:" + Md5("old") + "#gone.txt:" + Md5("gone");
  Serve("old.txt", "new");
  Serve("gone.txt", "gone");
  Serve("ItemConfig_txtpkg.bytes", "table");
  Serve("other.bytes", "not a table");
  UpdataDataManger& update = UpdataDataManger::Instance();
  update.UpdateURL = server_.Url("");
  // Two entries are new to the local list, yet only the _txtpkg one is fetched; other.bytes is
  // left alone although the server has it. The ../ name would lead out of the data folder and is
  // refused before a request goes out.
  update.CheckUpdataFile("same.txt:" + Md5("same") + "#old.txt:" + Md5("new") + "#gone.txt:" +
                             Md5("gone") + "#ItemConfig_txtpkg.bytes:" + Md5("table") +
                             "#other.bytes:" + Md5("not a table") + "#../escape.txt:00",
                         local);
  bed_.step(100);
  EXPECT_EQ(Fetched(), (std::vector<std::string>{"/old.txt", "/gone.txt", "/ItemConfig_txtpkg.bytes"}));
  EXPECT_EQ(Read("old.txt"), "new");
  EXPECT_EQ(Read("gone.txt"), "gone");
  EXPECT_EQ(Read("ItemConfig_txtpkg.bytes"), "table");
  EXPECT_FALSE(fs::exists(Data("other.bytes")));
  EXPECT_TRUE(bed_.log().Contains("CheckUpdataFile refused the name ../escape.txt"));
}

TEST_F(DataFileUpdate, AFailedOrMismatchedFileKeepsThePlaceholderChecksum) {
  Serve("bad.txt", "tampered");
  UpdataDataManger& update = UpdataDataManger::Instance();
  update.UpdateURL = server_.Url("");
  // The listed checksum belongs to "good" while the server sends "tampered", so the download
  // succeeds and the comparison fails.
  update.CheckUpdataFile("bad.txt:" + Md5("good") + "#next.txt:" + Md5("n"), "");
  bed_.step(60);
  EXPECT_FALSE(fs::exists(Data("bad.txt")));
  // The list gets a placeholder of eight characters, which cannot equal the 32 digits of a real
  // MD5.
  EXPECT_EQ(Read("md5_list.txt"), "bad.txt:12121211");
  EXPECT_TRUE(bed_.log().Contains("DownLoadData   checksum mismatch " + server_.Url("/bad.txt")));
  // A failed file ends the chain, so the entry after it is not requested.
  EXPECT_EQ(server_.CountFor("/next.txt"), 0);

  // The list written by the first pass goes in as the local one, so its entry is kept and the new
  // one is added after a '#'. missing.txt has no route and gets a 404.
  update.CheckUpdataFile("missing.txt:" + Md5("m"), Read("md5_list.txt"));
  bed_.step(60);
  EXPECT_TRUE(bed_.log().Contains("DownLoadData   error " + server_.Url("/missing.txt")));
  EXPECT_EQ(Read("md5_list.txt"), "bad.txt:12121211#missing.txt:12121211");
}

}  // namespace
