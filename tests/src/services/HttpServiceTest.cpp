/*
 * Exercises the two HTTP components, HttpService and HttpHelpBehaviour, against a small local
 * server. Requests make progress only while frames are stepped, so a test starts its loads, calls
 * StepUntil until its callbacks or log lines have come, and then compares what the server saw with
 * what the callbacks got. The callbacks write to local variables of the test, so a test has to
 * wait for them before it returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestBed.h"
#include "services/net/HttpHelpBehaviour.h"
#include "services/net/HttpService.h"

namespace {

using namespace services_test;

// Gives each test its own engine and an AppMain object, on which the service and the helper are
// found.
class HttpComponents : public ::testing::Test {
 protected:
  void SetUp() override { appMain = engine::GameObject::Create("AppMain"); }

  // Steps frames until done() holds; false after the wall-clock wait.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds wait = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + wait;
    // The condition is checked before the clock, so one that already holds takes no step. The
    // short sleep leaves the server time to answer; without it the loop would only spin.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      bed.step();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // As a member it exists before SetUp creates AppMain in it.
  engine::testing::TestBed bed;
  engine::GameObject* appMain = nullptr;
};

// Keeps copies made during the callback, so nothing has to be read from the request later. A
// hadRequest of false means that the callback was given a null request.
struct Completion {
  bool hadRequest = false;
  std::string text;
  std::string error;
  std::any param;
};

TEST_F(HttpComponents, TheServiceLivesOnAppMain) {
  HttpService* service = HttpService::Singleton();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(appMain->GetComponent<HttpService>(), service);
  EXPECT_EQ(HttpService::Singleton(), service);
}

TEST_F(HttpComponents, LoadsOfTheSameUrlInOneFrameShareOneRequest) {
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(200, "hello"); });
  HttpService* service = HttpService::Singleton();
  std::vector<Completion> done;
  auto callback = [&](WebRequest* request, const std::any& param) {
    done.push_back({request != nullptr, request ? request->text() : "", request ? request->error() : "", param});
  };
  // No frame is stepped between the two loads, so the second one finds the first still under way
  // and joins it.
  service->Load(server.Url("/same"), callback, std::any(1), 0);
  service->Load(server.Url("/same"), callback, std::any(2), 0);
  ASSERT_TRUE(StepUntil([&] { return done.size() == 2; }));
  EXPECT_EQ(server.RequestCount(), 1);
  for (size_t i = 0; i < done.size(); ++i) {
    EXPECT_TRUE(done[i].hadRequest);
    EXPECT_EQ(done[i].text, "hello");
    EXPECT_EQ(std::any_cast<int>(done[i].param), static_cast<int>(i + 1)) << "load order, own parameter";
  }
  // A finished request must leave the list, or later loads of its URL would find it there.
  EXPECT_TRUE(service->Requests().empty());
}

TEST_F(HttpComponents, ALoadInTheFrameItsUrlCompletesGetsAFreshRequest) {
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(200, "again"); });
  HttpService* service = HttpService::Singleton();
  int calls = 0;
  // A named std::function is used because the callback passes itself on. It is captured by
  // reference and so has to live until the second call.
  std::function<void(WebRequest*, const std::any&)> callback = [&](WebRequest*, const std::any&) {
    // Only the first call loads again, which ends the chain at two. Had the new load joined the
    // request that was just completing, the server would have counted one.
    if (++calls == 1) service->Load(server.Url("/a"), callback, std::any(), 0);
  };
  service->Load(server.Url("/a"), callback, std::any(), 0);
  ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
  EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(HttpComponents, AFailedLoadReachesItsCallbackWithTheError) {
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(404, "no"); });
  HttpService* service = HttpService::Singleton();
  std::vector<Completion> done;
  service->Load(
      server.Url("/missing"),
      [&](WebRequest* request, const std::any& param) {
        done.push_back({request != nullptr, "", request ? request->error() : "", param});
      },
      std::any(std::string("p")), 0);
  ASSERT_TRUE(StepUntil([&] { return done.size() == 1; }));
  // An HTTP error still hands over the request, unlike a time-out, so the callback can read the
  // error from it.
  EXPECT_TRUE(done[0].hadRequest);
  EXPECT_EQ(done[0].error, "404 Not Found");
  EXPECT_TRUE(bed.log().Contains("AppMain : 404 Not Found , " + server.Url("/missing")));
}

TEST_F(HttpComponents, ALoadWithProgressGivesUpAfterItsTimeOut) {
  HttpTestServer server([](const HttpSeen&) { return std::string(); });  // never answers
  HttpService* service = HttpService::Singleton();
  const std::string url = server.Url("/slow");
  std::vector<Completion> done;
  int progress = 0;
  service->Load(
      url,
      [&](WebRequest* request, const std::any& param) {
        done.push_back({request != nullptr, "", "", param});
      },
      [&](WebRequest*) { ++progress; }, std::any(5), 1);
  ASSERT_TRUE(StepUntil([&] { return done.size() == 1; }));
  EXPECT_FALSE(done[0].hadRequest) << "no web request after a time-out";
  // The integer 5 is not handed back in this case, so casting the parameter to int would throw.
  EXPECT_EQ(std::any_cast<std::string>(done[0].param), url) << "the URL instead of the parameter";
  EXPECT_GT(progress, 20);
  EXPECT_TRUE(bed.log().Contains("[Http Service]" + url + ", TIMEOUT"));
  EXPECT_GE(engine::Time::RealtimeSinceStartup(), 1.0);
}

TEST_F(HttpComponents, LoadChecksItsArguments) {
  HttpService* service = HttpService::Singleton();
  service->Load("", nullptr, std::any(), 0);
  EXPECT_TRUE(bed.log().Contains("[Http Service] URL is NULL"));
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(200, ""); });
  service->Load(server.Url("/logged"), nullptr, 0);  // no callback: one that does nothing
  EXPECT_TRUE(bed.log().Contains("[Http Service] " + server.Url("/logged")));
  // The server counts a request before the service has finished with it, so both conditions are
  // awaited.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1 && service->Requests().empty(); }));
}

TEST_F(HttpComponents, AFormLoadPostsItsFields) {
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(200, "posted"); });
  HttpService* service = HttpService::Singleton();
  auto form = std::make_shared<WebForm>();
  // The space and the ampersand have to be escaped, as a raw ampersand would split the value into
  // two fields. The value becomes a%20b%26c, and the fields keep the order in which they were
  // added.
  form->AddField("name", "a b&c");
  form->AddField("n", "1");
  std::string text;
  service->Load(
      server.Url("/form"), [&](WebRequest* request, const std::any&) { text = request->text(); }, form, std::any(),
      0);
  // The text is filled in only by the callback, so a non-empty text means that the load is done.
  ASSERT_TRUE(StepUntil([&] { return !text.empty(); }));
  EXPECT_EQ(text, "posted");
  const std::vector<HttpSeen> seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(std::string(seen[0].body.begin(), seen[0].body.end()), "name=a%20b%26c&n=1");
}

TEST_F(HttpComponents, TheHelperGetsTextAndReportsErrors) {
  HttpTestServer server([](const HttpSeen& request) {
    return request.target == "/ok" ? HttpTestServer::Response(200, "fine") : HttpTestServer::Response(404, "");
  });
  HttpHelpBehaviour* helper = HttpHelpBehaviour::GetInstance();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(HttpHelpBehaviour::GetInstance(), helper);
  EXPECT_TRUE(appMain->IsPersistent());

  std::string text, error;
  // Each call leaves out one of the two callbacks, so a missing one must be tolerated. The call
  // with the empty URL reports nothing and sends nothing, which the count of 2 requests confirms.
  helper->HttpRequest(server.Url("/ok"), [&](const std::string& t) { text = t; }, nullptr);
  helper->HttpRequest(server.Url("/bad"), nullptr, [&](const std::string& e) { error = e; });
  helper->HttpRequest("", [&](const std::string&) { text = "wrong"; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !text.empty() && !error.empty(); }));
  EXPECT_EQ(text, "fine");
  EXPECT_EQ(error, "404 Not Found");
  EXPECT_TRUE(bed.log().Contains("error is :404 Not Found url==" + server.Url("/bad")));
  EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(HttpComponents, TheHelperPostsTheKeyAndMessageForm) {
  // SendPostMsg is given no callback, so the server answers with an error on purpose: its log line
  // is the sign that the request has finished.
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(500, ""); });
  HttpHelpBehaviour* helper = HttpHelpBehaviour::GetInstance();
  helper->SendPostMsg(server.Url("/feedback"), "k1", "hello world");
  ASSERT_TRUE(StepUntil([&] { return bed.log().Contains("500 Internal Server Error"); }));
  const std::vector<HttpSeen> seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(std::string(seen[0].body.begin(), seen[0].body.end()), "key=k1&msg=hello%20world");
}

}  // namespace
