#include "core/dormant/DownLoadHelper.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "TestHttpServer.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestBed.h"

namespace fs = std::filesystem;

namespace {

std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return bytes;
}

class DownLoadHelperTasks : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("AppMain");
    helper_ = DownLoadHelper::GetInstance();
    ASSERT_NE(helper_, nullptr);
    helper_->timeoutMs = 400;
  }

  std::string Path(const std::string& name) const { return (bed_.dataPath() / name).string(); }

  DownLoadHelper::CompleteCallback Done() {
    return [this](bool success) {
      ++reports_;
      success_ = success;
    };
  }
  DownLoadHelper::ProgressCallback Progress() {
    return [this](const std::string& text, float fraction) { progress_.emplace_back(text, fraction); };
  }
  // Steps frames until the task has reported (bounded).
  void RunUntilReported(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && (reports_ == 0 || helper_->RunningTaskCount() > 0); ++i) {
      bed_.step();
    }
  }

  engine::testing::TestBed bed_;
  TestHttpServer server_;
  DownLoadHelper* helper_ = nullptr;
  int reports_ = 0;
  bool success_ = false;
  std::vector<std::pair<std::string, float>> progress_;
};

TEST_F(DownLoadHelperTasks, GetInstanceIsTheOneOnAppMain) {
  EXPECT_EQ(DownLoadHelper::GetInstance(), helper_);
  EXPECT_EQ(helper_->GetGameObject()->Name(), "AppMain");
}

TEST_F(DownLoadHelperTasks, PlainDownloadReportsSuccessBeforeItsLastText) {
  std::string body = Pattern(3 * 1048576 + 1234);
  server_.SetRoute("/data.bin", {body});
  helper_->StartDownload(server_.Url("/data.bin"), Path("data.bin"), Path("unused"), Done(),
                         Progress());
  RunUntilReported();
  ASSERT_EQ(reports_, 1);
  EXPECT_TRUE(success_);
  EXPECT_EQ(*engine::ReadWholeFile(Path("data.bin")), body);
  ASSERT_FALSE(progress_.empty());
  EXPECT_EQ(progress_.back().first, "下载完成");
  EXPECT_FLOAT_EQ(progress_.back().second, 1.0f);
}

TEST_F(DownLoadHelperTasks, AnInterruptedDownloadResumesWithAByteRange) {
  std::string body = Pattern(200000);
  TestHttpServer::Route cut{body};
  cut.cutAfter = 80000;
  server_.SetRoute("/big.bin", cut);
  helper_->StartDownload(server_.Url("/big.bin"), Path("big.bin"), Path("unused"), Done(), {});
  RunUntilReported();
  ASSERT_EQ(reports_, 1);
  EXPECT_FALSE(success_);
  int64_t partial = static_cast<int64_t>(fs::file_size(Path("big.bin")));
  EXPECT_GT(partial, 0);
  EXPECT_LT(partial, 200000);

  server_.SetRoute("/big.bin", {body});
  reports_ = 0;
  helper_->StartDownload(server_.Url("/big.bin"), Path("big.bin"), Path("unused"), Done(), {});
  RunUntilReported();
  ASSERT_EQ(reports_, 1);
  EXPECT_TRUE(success_);
  EXPECT_EQ(*engine::ReadWholeFile(Path("big.bin")), body);
  auto requests = server_.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().second, std::to_string(partial) + "-");
}

TEST_F(DownLoadHelperTasks, AServerThatIgnoresTheRangeStartsTheCopyAgain) {
  std::string body = Pattern(50000);
  std::ofstream(Path("whole.bin"), std::ios::binary) << body.substr(0, 1000);
  TestHttpServer::Route route{body};
  route.ranges = false;
  server_.SetRoute("/whole.bin", route);
  helper_->StartDownload(server_.Url("/whole.bin"), Path("whole.bin"), Path("unused"), Done(), {});
  RunUntilReported();
  EXPECT_TRUE(success_);
  EXPECT_EQ(*engine::ReadWholeFile(Path("whole.bin")), body);
}

TEST_F(DownLoadHelperTasks, ACompleteCopyIsNotFetchedAgainButATablePackageIs) {
  std::string body = Pattern(5000);
  server_.SetRoute("/done.bin", {body});
  server_.SetRoute("/x_txtpkg", {body});
  std::ofstream(Path("done.bin"), std::ios::binary) << body;
  std::ofstream(Path("x_txtpkg"), std::ios::binary) << "stale, longer than it should be......";
  helper_->StartDownload(server_.Url("/done.bin"), Path("done.bin"), "", Done(), {});
  RunUntilReported();
  EXPECT_TRUE(success_);
  EXPECT_EQ(server_.CountFor("/done.bin"), 1);  // the length request only

  reports_ = 0;
  helper_->StartDownload(server_.Url("/x_txtpkg"), Path("x_txtpkg"), "", Done(), {});
  RunUntilReported();
  EXPECT_TRUE(success_);
  EXPECT_EQ(*engine::ReadWholeFile(Path("x_txtpkg")), body);
  EXPECT_EQ(server_.Requests().back().second, "");
}

TEST_F(DownLoadHelperTasks, AGzDownloadFinishesUnpacked) {
  std::string plain = Pattern(2500000);
  server_.SetRoute("/list.bytes.gz", {Gzip(plain)});
  helper_->StartDownload(server_.Url("/list.bytes.gz"), Path("list.gz"), Path("list.bytes"), Done(),
                         Progress());
  RunUntilReported();
  ASSERT_EQ(reports_, 1);
  EXPECT_TRUE(success_);
  EXPECT_EQ(*engine::ReadWholeFile(Path("list.bytes")), plain);
  EXPECT_FALSE(fs::exists(Path("list.gz")));
}

TEST_F(DownLoadHelperTasks, AZipDownloadFinishesUnpackedAndDeletesThePackage) {
  std::string archive = Zip(bed_.dataPath() / "source.zip",
                            {{"Version/", ""}, {"Version/ResourceData.bytes", "a:1#b:2"},
                             {"ResTxt/big.bin", Pattern(1500000)}});
  server_.SetRoute("/7.zip", {archive});
  fs::create_directories(Path("out"));
  helper_->StartDownload(server_.Url("/7.zip"), Path("7.zip"), Path("out"), Done(), Progress());
  RunUntilReported();
  ASSERT_EQ(reports_, 1);
  EXPECT_TRUE(success_);
  EXPECT_EQ(*engine::ReadWholeFile(Path("out/Version/ResourceData.bytes")), "a:1#b:2");
  EXPECT_EQ(*engine::ReadWholeFile(Path("out/ResTxt/big.bin")), Pattern(1500000));
  EXPECT_FALSE(fs::exists(Path("7.zip")));
  bool sawReady = false;
  for (auto& [text, fraction] : progress_) sawReady |= text == "下载完成，准备解压";
  EXPECT_TRUE(sawReady);
  std::vector<std::string> closing{"正在计算狙击弹道", "正在擦拭手里剑", "正在起草杀手契约书"};
  EXPECT_EQ(progress_.back().first, closing[helper_->runIndex % 3]);
}

TEST_F(DownLoadHelperTasks, ZipEntriesThatWouldEscapeTheFolderAreRefused) {
  Zip(bed_.dataPath() / "evil.zip",
      {{"../escaped.txt", "bad"}, {"inner/../../escaped2.txt", "bad"}, {"/abs.txt", "bad"},
       {"inner/ok.txt", "good"}});
  fs::create_directories(Path("target"));
  helper_->StartUnZip(Path("evil.zip"), Path("target"), Done(), {}, false);
  RunUntilReported();
  EXPECT_TRUE(success_);
  EXPECT_EQ(*engine::ReadWholeFile(Path("target/inner/ok.txt")), "good");
  EXPECT_FALSE(fs::exists(Path("escaped.txt")));
  EXPECT_FALSE(fs::exists(Path("escaped2.txt")));
  EXPECT_FALSE(fs::exists("/abs.txt"));
  EXPECT_TRUE(fs::exists(Path("evil.zip")));
  EXPECT_TRUE(bed_.log().Contains("UnZip skipped an entry outside the target folder: ../escaped.txt"));
}

TEST_F(DownLoadHelperTasks, AnEmptyArchiveClosesWithOneOfTheThreeTexts) {
  Zip(bed_.dataPath() / "empty.zip", {});
  EXPECT_EQ(DownLoadHelper::GetDecompressedFileSize(Path("empty.zip"), ""), 0);
  helper_->StartUnZip(Path("empty.zip"), Path("t"), Done(), Progress(), true);
  RunUntilReported();
  EXPECT_TRUE(success_);
  ASSERT_EQ(progress_.size(), 1u);
  EXPECT_EQ(progress_[0].second, 1.0f);
  EXPECT_FALSE(fs::exists(Path("empty.zip")));
}

TEST_F(DownLoadHelperTasks, FailuresAlwaysReportOnce) {
  // A time-out of the response.
  TestHttpServer::Route stall;
  stall.stall = true;
  server_.SetRoute("/slow", stall);
  helper_->StartDownload(server_.Url("/slow"), Path("slow"), "", Done(), {});
  RunUntilReported();
  EXPECT_EQ(reports_, 1);
  EXPECT_FALSE(success_);
  EXPECT_TRUE(bed_.log().Contains("Exception url=" + server_.Url("/slow") + " e="));

  // A missing archive, a damaged GZIP file and a target folder that does not exist.
  struct Case {
    const char* name;
    std::function<void()> start;
  };
  std::ofstream(Path("bad.gz"), std::ios::binary) << Gzip(Pattern(10000)).substr(0, 200);
  std::ofstream(Path("plain.gz"), std::ios::binary) << "not compressed at all";
  std::ofstream(Path("good.gz"), std::ios::binary) << Gzip("x");
  std::vector<Case> cases{
      {"missing archive", [&] { helper_->StartUnZip(Path("none.zip"), Path("o"), Done(), {}, true); }},
      {"damaged gzip", [&] { helper_->UnGZ(Path("bad.gz"), Path("bad.out"), Done(), Progress()); }},
      {"not gzip", [&] { helper_->UnGZ(Path("plain.gz"), Path("plain.out"), Done(), {}); }},
      {"missing folder", [&] { helper_->UnGZ(Path("good.gz"), Path("no/such/out"), Done(), {}); }},
      {"missing download folder",
       [&] {
         server_.SetRoute("/f", {"abc"});
         helper_->StartDownload(server_.Url("/f"), Path("no/such/f"), "", Done(), {});
       }},
      {"refused connection",
       [&] { helper_->StartDownload("http://127.0.0.1:1/x", Path("x"), "", Done(), {}); }},
  };
  for (const Case& c : cases) {
    reports_ = 0;
    success_ = true;
    c.start();
    RunUntilReported();
    EXPECT_EQ(reports_, 1) << c.name;
    EXPECT_FALSE(success_) << c.name;
  }
  EXPECT_TRUE(bed_.log().Contains("解压失败 不存在文件" + Path("none.zip")));
  EXPECT_FALSE(fs::exists(Path("bad.gz")));
  EXPECT_FALSE(fs::exists(Path("bad.out")));
  ASSERT_FALSE(progress_.empty());
  EXPECT_EQ(progress_.back().first, "解压错误");
}

TEST_F(DownLoadHelperTasks, AThrowingCallbackEndsOnlyItsOwnTask) {
  server_.SetRoute("/one", {Pattern(100)});
  server_.SetRoute("/two", {Pattern(200)});
  helper_->StartDownload(server_.Url("/one"), Path("one"), "",
                         [](bool) { throw std::runtime_error("callback failed"); }, {});
  helper_->StartDownload(server_.Url("/two"), Path("two"), "", Done(), {});
  RunUntilReported();
  EXPECT_EQ(reports_, 1);
  EXPECT_TRUE(success_);
  EXPECT_TRUE(bed_.log().Contains("callback failed"));
  EXPECT_EQ(helper_->RunningTaskCount(), 0);
}

TEST_F(DownLoadHelperTasks, ProgressTextsOfADownload) {
  std::string body = Pattern(6 * 1048576);
  server_.SetRoute("/p.bin", {body});
  helper_->StartDownload(server_.Url("/p.bin"), Path("p.bin"), "", Done(), Progress());
  RunUntilReported();
  ASSERT_TRUE(success_);
  ASSERT_GE(progress_.size(), 2u);
  const auto& [text, fraction] = progress_.front();
  EXPECT_EQ(text.rfind("已下载:", 0), 0u) << text;
  EXPECT_NE(text.find("kb /6144kb下载进度:"), std::string::npos) << text;
  EXPECT_GT(fraction, 0.0f);
  EXPECT_LE(fraction, 1.0f);
}

}  // namespace
