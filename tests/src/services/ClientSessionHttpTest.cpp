/*
 * Sends the session's HTTP requests to a server on the loopback address and compares the records
 * that come back, byte for byte. A test first captures the reply id, then starts a request, then
 * pumps the session until the record lands in the fixture's got map. Records stay there until
 * cleared, so a second request in the same test needs got emptied first. The later tests cover
 * what goes out on the wire, requests that fail to start, an installed cipher key and a session
 * destroyed in mid-request.
 */
#include <gtest/gtest.h>

#include <optional>

#include "LoopbackServer.h"
#include "SessionFixture.h"
#include "services/net/HttpReplyRecord.h"
#include "services/net/LittleEndian.h"

namespace {

using namespace services_test;

constexpr uint16_t kReplyId = 120;

// Four bytes, lowest first: 200 becomes C8 00 00 00.
std::vector<uint8_t> Int(int32_t value) {
  std::vector<uint8_t> out;
  varn::le::PutI32(out, value);
  return out;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Adds no length; a text record's length prefix is written out by the expectation itself.
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The port is read before the server is destroyed on return, so the caller gets a number that was
// just in use and now has no listener.
int ClosedPort() {
  LoopbackServer gone;
  return gone.Port();
}

class SessionHttp : public SessionFixture {
 protected:
  // Waits for the one reply and checks that no second one follows.
  std::optional<std::vector<uint8_t>> Reply(std::chrono::milliseconds wait = 5000ms) {
    // An empty result means the wait ran out; callers assert on it before they read the record.
    if (!Pump([&] { return !got[kReplyId].empty(); }, wait)) return std::nullopt;
    // A duplicate would come after the first record, so the session is pumped a little longer
    // before counting.
    PumpFor(30ms);
    EXPECT_EQ(got[kReplyId].size(), 1u) << "exactly one reply per request";
    return got[kReplyId].front();
  }
};

TEST_F(SessionHttp, ReplyRecordsByteForByte) {
  enum class Kind { Get, Post };
  const std::string silent;  // the server holds the connection and never answers
  struct Case {
    const char* name;
    Kind kind;
    bool binary;
    // Absent and empty differ: without user data the record starts at the status, while empty user
    // data still puts a length of 0 in front.
    std::optional<std::vector<uint8_t>> userData;
    std::string response;  // raw; "refused": nothing listens
    std::vector<uint8_t> expected;
    // Only the rows that end in 100 lower the limit, so that their 500-byte bodies exceed it.
    size_t maxBody = ClientSession::kHttpMaxBody;
  };
  const std::vector<uint8_t> ud = {0xAA, 0xBB, 0xCC};
  const std::string longText(200, 'x');
  // A record is the user data with its length, if given, then the status, then the body. Text
  // carries a length prefix of seven bits per byte, low bits first: 200 is 0x48 plus the
  // continuation bit, C8, then 01. Binary has no prefix. A body that can't be delivered is
  // replaced by 417 after the 200. Error statuses from the server arrive as 404 with no body, even
  // a 503; a refused connection gives 404 for a get but 503 for a post.
  const Case cases[] = {
      {"text with user data", Kind::Get, false, ud, HttpTestServer::Response(200, "ok"),
       Join({Int(3), ud, Int(200), {2, 'o', 'k'}})},
      {"text longer than 127 bytes", Kind::Get, false, std::nullopt, HttpTestServer::Response(200, longText),
       Join({Int(200), {0xC8, 0x01}, Bytes(longText)})},
      {"empty user data still has its length", Kind::Get, false, std::vector<uint8_t>{},
       HttpTestServer::Response(201, ""), Join({Int(0), Int(201), {0}})},
      {"binary with its declared length", Kind::Get, true, std::nullopt,
       HttpTestServer::Response(200, std::string("\0\1\2\3\4", 5)), Join({Int(200), {0, 1, 2, 3, 4}})},
      {"binary without a declared length", Kind::Get, true, std::nullopt,
       HttpTestServer::Response(200, "abc", false), Join({Int(200), Int(417)})},
      {"binary declared above the limit", Kind::Get, true, std::nullopt,
       HttpTestServer::Response(200, std::string(500, 'z')), Join({Int(200), Int(417)}), 100},
      {"text above the limit", Kind::Get, false, ud, HttpTestServer::Response(200, std::string(500, 'z'), false),
       Join({Int(3), ud, Int(200), Int(417)}), 100},
      {"404 status", Kind::Get, false, ud, HttpTestServer::Response(404, "missing"), Join({Int(3), ud, Int(404)})},
      {"server error status", Kind::Get, true, std::nullopt, HttpTestServer::Response(503, "busy"), Int(404)},
      {"nothing listens", Kind::Get, false, ud, "refused", Join({Int(3), ud, Int(404)})},
      {"post, binary", Kind::Post, true, std::nullopt, HttpTestServer::Response(200, "pb"),
       Join({Int(200), Bytes("pb")})},
      {"post, error status", Kind::Post, false, std::nullopt, HttpTestServer::Response(500, ""), Int(404)},
      {"post, nothing listens", Kind::Post, false, std::nullopt, "refused", Int(503)},
      {"post never answered", Kind::Post, false, std::nullopt, silent, Int(404)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a fresh session. The framework has already run SetUp once and runs TearDown
    // again after the loop, so both have to bear being repeated.
    SetUp();
    // The short time limit lets the post that is never answered give up well within Reply's wait
    // of 5000 ms.
    session->SetHttpLimits(400, c.maxBody);
    Capture(kReplyId);
    HttpTestServer server([&](const HttpSeen&) { return c.response; });
    // "refused" is a marker and not a response: the server above still runs, but the request goes
    // to a port with no listener.
    const std::string url = c.response == "refused" ? "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x"
                                                     : server.Url("/x");
    const std::vector<uint8_t> body = {'b', 'o', 'd', 'y'};
    bool started = false;
    if (c.kind == Kind::Get) {
      started = session->HttpGet(url, kReplyId, c.binary, c.userData ? &*c.userData : nullptr);
    } else {
      started = session->HttpPost(url, body.data(), static_cast<uint32_t>(body.size()), kReplyId, c.binary);
    }
    ASSERT_TRUE(started);
    std::optional<std::vector<uint8_t>> reply = Reply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(*reply, c.expected);
    TearDown();
    // Otherwise the next row's Reply would return at once with this row's record.
    got.clear();
  }
}

TEST_F(SessionHttp, RequestsCarryTheirHeadersAndBody) {
  Capture(kReplyId);
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(200, "ok"); });

  ASSERT_TRUE(session->HttpGet(server.Url("/get?a=1"), kReplyId, false, nullptr));
  ASSERT_TRUE(Reply().has_value());
  // The leading zero and the two bytes beyond the given size show that the size alone decides what
  // is sent, not a terminator or the vector's length.
  const std::vector<uint8_t> post = {0, 1, 2, 'x', 0xFF};
  got.clear();
  ASSERT_TRUE(session->HttpPost(server.Url("/post"), post.data(), 3, kReplyId, false));  // the first 3 bytes
  ASSERT_TRUE(Reply().has_value());

  const std::vector<HttpSeen> seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  // The post was started only after the get's reply had come, so the order of the requests is
  // fixed.
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, "/get?a=1");
  EXPECT_TRUE(seen[0].HasHeader("User-Agent: ma32"));
  EXPECT_TRUE(seen[0].HasHeader("Content-Type: application/x-www-form-urlencoded"));
  EXPECT_EQ(seen[1].method, "POST");
  EXPECT_TRUE(seen[1].HasHeader("User-Agent: ma32"));
  EXPECT_TRUE(seen[1].HasHeader("Accept: */*"));
  EXPECT_TRUE(seen[1].HasHeader("Content-Type: multipart/form-data; boundary=----------ThIs_Is_tHe_bouNdaRY_$"));
  EXPECT_EQ(seen[1].body, (std::vector<uint8_t>{0, 1, 2}));
}

TEST_F(SessionHttp, UploadVoicePostsTheMultipartBody) {
  Capture(kReplyId);
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(200, "stored"); });
  const std::vector<uint8_t> voice = {'#', '!', 'A', 'M', 'R', 0, 7};
  ASSERT_TRUE(session->UploadVoice(server.Url("/voice"), voice, kReplyId));
  std::optional<std::vector<uint8_t>> reply = Reply();
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(*reply, Join({Int(200), {6}, Bytes("stored")}));
  const std::vector<HttpSeen> seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  // Each boundary line in the body is the boundary named in the Content-Type header with two more
  // dashes in front. The voice bytes stand between them unchanged, including the zero byte.
  const std::vector<uint8_t> expected = Join({Bytes("------------ThIs_Is_tHe_bouNdaRY_$\r\nContent-Type:audio/amr\r\n\r\n"), voice,
                                              Bytes("\r\n------------ThIs_Is_tHe_bouNdaRY_$\r\n\r\n")});
  EXPECT_EQ(seen[0].body, expected);
}

TEST_F(SessionHttp, ARequestThatCannotStartQueuesNothing) {
  Capture(kReplyId);
  // The return value is the caller's only notice besides the log: no record follows under the
  // reply id, so code that waits for one must check it.
  EXPECT_FALSE(session->HttpGet("not a url", kReplyId, false, nullptr));
  EXPECT_FALSE(session->HttpPost("ftp://127.0.0.1/x", nullptr, 0, kReplyId, false));
  PumpFor(50ms);
  EXPECT_TRUE(got[kReplyId].empty());
  EXPECT_TRUE(log.Contains("HttpGet"));
  EXPECT_TRUE(log.Contains("HttpPost"));
}

TEST_F(SessionHttp, AReplyUnderAnIdAbove50IsNotDecryptedWhileAKeyIsInstalled) {
  LoopbackServer tcp;
  session->Connect("127.0.0.1", tcp.Port(), "a", "k", "p", "c", 0);
  session->Update();
  ASSERT_TRUE(tcp.Accept());
  std::vector<uint8_t> key(32, 0x5A);
  ASSERT_TRUE(tcp.Write(Frame(S2C_Code, key)));
  // The request must not start before the key is in place, or the test would pass without the
  // cipher having been on.
  ASSERT_TRUE(Pump([&] { return session->CipherOn(); }));

  Capture(kReplyId);
  HttpTestServer server([](const HttpSeen&) { return HttpTestServer::Response(200, "ok"); });
  ASSERT_TRUE(session->HttpGet(server.Url("/"), kReplyId, true, nullptr));
  std::optional<std::vector<uint8_t>> reply = Reply();
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(*reply, Join({Int(200), Bytes("ok")}));
}

}  // namespace

namespace {

using namespace services_test;

TEST_F(SessionHttp, ASessionGoingAwayStopsItsRequestsPromptly) {
  HttpTestServer server([](const HttpSeen&) { return std::string(); });  // never answers
  // The limit lies far above the 3 seconds allowed below, so a timeout can't be what ends the
  // request.
  session->SetHttpLimits(60000, ClientSession::kHttpMaxBody);
  const std::vector<uint8_t> body = {1};
  ASSERT_TRUE(session->HttpPost(server.Url("/hang"), body.data(), 1, kReplyId, false));
  // Once the server has seen the request, the worker is really waiting for an answer when the
  // session is destroyed.
  ASSERT_TRUE(Pump([&] { return server.RequestCount() == 1; }));
  const auto start = std::chrono::steady_clock::now();
  ResetSingletonsForTesting();  // the session's destructor joins its workers
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

}  // namespace
