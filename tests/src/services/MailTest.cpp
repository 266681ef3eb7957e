/*
 * Checks mail sending from the SMTP dialogue up to the feedback form's text helpers. The transport
 * tests run CurlMailTransport against a local SmtpTestServer whose options choose the TLS mode,
 * the certificate and the misbehaviour, and then compare what the client reports with what the
 * server saw. The background tests put a transport in place through SetMailTransport, queue sends,
 * wait for the worker and run a service frame before they look at the callbacks. That transport
 * setting outlives a test, so tests that set it finish by setting it to null.
 */
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "SmtpTestServer.h"
#include "engine/core/Log.h"
#include "sdk/MailTransport.h"
#include "sdk/ServiceFrame.h"
#include "services/FeedbackMail.h"

namespace {

using services_test::SmtpTestServer;

constexpr const char* kUser = "feedback@example.test";
constexpr const char* kPassword = "qwertyuiopasdfgh";  // 16 lowercase letters, as the account's code

std::string Cert(const std::string& name) { return std::string(QUESSEL_TEST_CERTS) + "/" + name; }

// The prefix picks the certificate pair: "" gives server.pem and server.key, "other-" gives
// other-server.pem and other-server.key. The login stays the same, so only the certificate differs
// between two such servers.
SmtpTestServer::Options ServerOptions(SmtpTestServer::Security security, const std::string& prefix = "") {
  return {security, Cert(prefix + "server.pem"), Cert(prefix + "server.key"), kUser, kPassword};
}

sdk::SmtpAccount AccountAt(int port, sdk::SmtpAccount::Security security) {
  sdk::SmtpAccount account;
  account.host = "127.0.0.1";
  account.port = port;
  account.security = security;
  account.user = kUser;
  account.password = kPassword;
  // The client checks the server's certificate against this authority, which is why the "other-"
  // server must be turned away.
  account.caFile = Cert("ca.pem");
  account.connectTimeoutSeconds = 5;
  account.totalTimeoutSeconds = 15;
  return account;
}

sdk::SmtpAccount Account(const SmtpTestServer& server, sdk::SmtpAccount::Security security) {
  return AccountAt(server.Port(), security);
}

sdk::MailMessage Message(const std::string& subject, const std::string& body) {
  return {kUser, kUser, subject, body};
}

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The zeroed port lets the kernel choose a free one. The socket never listens and is closed
  // before the number is returned, so a connect to it is refused.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

TEST(MailTransport, AGoodSendArrivesWithItsSubjectAndBodyOverEitherKindOfTls) {
  // The subject tries to add a header; the encoding keeps it inside the subject.
  const std::string subject = "卡关了 hello\r\nBcc: someone@example.test";
  // A line holding a single dot ends the message in SMTP, so this body arrives whole only if the
  // dot is encoded or escaped on the way. The Chinese text and the 300 x's must survive the same
  // trip, as the comparison with DecodedBody shows.
  const std::string body = "第一行\r\n.\r\nline with a lone dot above, and a long one: " + std::string(300, 'x');
  for (auto security : {SmtpTestServer::Security::StartTls, SmtpTestServer::Security::ImplicitTls}) {
    SmtpTestServer server(ServerOptions(security));
    ASSERT_TRUE(server.Ok());
    sdk::CurlMailTransport transport;
    // Server and client each have their own Security enum, so the value has to be translated
    // rather than passed on.
    const auto client = security == SmtpTestServer::Security::StartTls ? sdk::SmtpAccount::Security::StartTls
                                                                       : sdk::SmtpAccount::Security::ImplicitTls;
    const sdk::MailResult result = transport.Send(Account(server, client), Message(subject, body));
    ASSERT_TRUE(result.ok) << result.error;
    const auto mails = server.WaitForMails(1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, std::string("<") + kUser + ">");
    EXPECT_EQ(mails[0].to, std::vector<std::string>{std::string("<") + kUser + ">"});
    EXPECT_EQ(services_test::DecodeHeaderWords(services_test::HeaderValue(mails[0].data, "Subject")), subject);
    // An empty value means that no such header exists: the line break in the subject did not start
    // a new one.
    EXPECT_EQ(services_test::HeaderValue(mails[0].data, "Bcc"), "");
    EXPECT_EQ(services_test::DecodedBody(mails[0].data), body);
    for (const std::string& line : server.PlainLines()) {
      // rfind with position 0 can match only at the start, so this asks whether the line begins
      // with AUTH without searching the rest.
      EXPECT_EQ(line.rfind("AUTH", 0), std::string::npos) << "logged in before TLS: " << line;
    }
  }
}

TEST(MailTransport, ABadPasswordAnotherAuthorityAndNoServerFailWithoutTheSecret) {
  SmtpTestServer good(ServerOptions(SmtpTestServer::Security::StartTls));
  SmtpTestServer stranger(ServerOptions(SmtpTestServer::Security::StartTls, "other-"));
  ASSERT_TRUE(good.Ok());
  ASSERT_TRUE(stranger.Ok());
  sdk::SmtpAccount badPassword = Account(good, sdk::SmtpAccount::Security::StartTls);
  // As long as the right password but different. The loop below searches each error text for the
  // password of its own case, so this one is looked for as well.
  badPassword.password = "zzzzzzzzzzzzzzzz";
  sdk::SmtpAccount otherAuthority = Account(stranger, sdk::SmtpAccount::Security::StartTls);
  sdk::SmtpAccount noServer = Account(good, sdk::SmtpAccount::Security::StartTls);
  noServer.port = ClosedPort();
  sdk::SmtpAccount wrongName = Account(good, sdk::SmtpAccount::Security::StartTls);
  wrongName.host = "127.0.0.2";  // the certificate names 127.0.0.1 and localhost only

  struct Case {
    const char* what;
    sdk::SmtpAccount account;
  };
  const Case cases[] = {{"bad password", badPassword},
                        {"another authority", otherAuthority},
                        {"no server", noServer},
                        {"host name not in the certificate", wrongName}};
  sdk::CurlMailTransport transport;
  for (const Case& c : cases) {
    const sdk::MailResult result = transport.Send(c.account, Message("subject", "body"));
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_FALSE(result.error.empty()) << c.what;
    EXPECT_EQ(result.error.find(c.account.password), std::string::npos) << c.what;
  }
  // Exactly one login was tried and refused, the one with the bad password. The case with the
  // wrong host name uses the same port, so a count of 2 would mean that it had got as far as
  // sending the password.
  EXPECT_EQ(good.FailedLogins(), 1);
  EXPECT_TRUE(good.WaitForMails(1, std::chrono::milliseconds(10)).empty());
  EXPECT_TRUE(stranger.WaitForMails(1, std::chrono::milliseconds(10)).empty());
}

TEST(MailTransport, AServerWithoutStartTlsIsRefusedBeforeTheLogin) {
  SmtpTestServer::Options options = ServerOptions(SmtpTestServer::Security::StartTls);
  // The client asks for STARTTLS and the server doesn't offer it. Going on in plain text would put
  // the login on the wire, so the send has to fail before AUTH and before MAIL.
  options.offerStartTls = false;
  SmtpTestServer plain(options);
  ASSERT_TRUE(plain.Ok());
  sdk::CurlMailTransport transport;
  const sdk::MailResult result = transport.Send(Account(plain, sdk::SmtpAccount::Security::StartTls),
                                                Message("subject", "body"));
  EXPECT_FALSE(result.ok);
  for (const std::string& line : plain.PlainLines()) {
    EXPECT_EQ(line.rfind("AUTH", 0), std::string::npos) << line;
    EXPECT_EQ(line.rfind("MAIL", 0), std::string::npos) << line;
  }
  EXPECT_TRUE(plain.WaitForMails(1, std::chrono::milliseconds(10)).empty());
}

// Hostile peers: one that takes the whole message and never answers it, one that drips its
// replies a byte at a time. Every phase stays within the account's total time-out.
TEST(MailTransport, ASilentOrSlowServerFailsWithinTheTotalTimeOut) {
  struct Case {
    const char* what;
    bool silentAfterData;
    int dripMilliseconds;
  };
  // At 300 ms a byte, the 3 second limit below leaves room for only about ten bytes of replies. A
  // time-out that started afresh with each byte would never fire here.
  const Case cases[] = {{"silent after the message", true, 0}, {"slow drip", false, 300}};
  for (const Case& c : cases) {
    SmtpTestServer::Options options = ServerOptions(SmtpTestServer::Security::StartTls);
    options.silentAfterData = c.silentAfterData;
    options.dripMilliseconds = c.dripMilliseconds;
    SmtpTestServer server(options);
    ASSERT_TRUE(server.Ok());
    sdk::SmtpAccount account = Account(server, sdk::SmtpAccount::Security::StartTls);
    account.connectTimeoutSeconds = 10;  // longer than the whole: the whole wins
    account.totalTimeoutSeconds = 3;
    sdk::CurlMailTransport transport;
    const auto start = std::chrono::steady_clock::now();
    const sdk::MailResult result = transport.Send(account, Message("subject", "body"));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.ok) << c.what;
    // Two seconds of slack over the 3 second limit, for slow machines, yet still well under the 10
    // second connect time-out.
    EXPECT_LT(took, std::chrono::milliseconds(5000)) << c.what;
    EXPECT_EQ(result.error.find(kPassword), std::string::npos) << c.what;
    if (c.silentAfterData) {
      // The server holds the message, so the failure came while waiting for the final answer and
      // not at an earlier step.
      EXPECT_EQ(server.WaitForMails(1, std::chrono::milliseconds(10)).size(), 1u);
    }
  }
}

// A transport that counts how many sends run at once.
class CountingTransport : public sdk::MailTransport {
 public:
  sdk::MailResult Send(const sdk::SmtpAccount&, const sdk::MailMessage&) override {
    const int now = ++running_;
    int seen = most_.load();
    // Raises the maximum without a lock. A failed exchange reloads seen: if now is 2 and another
    // thread has just stored 3, seen becomes 3 and the loop ends without lowering it.
    while (now > seen && !most_.compare_exchange_weak(seen, now)) {
    }
    // Keeps the send open for a moment, so that sends running side by side would overlap and be
    // counted.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    --running_;
    ++sent_;
    return {false, "closed"};
  }
  int Most() const { return most_; }
  int Sent() const { return sent_; }

 private:
  std::atomic<int> running_{0}, most_{0}, sent_{0};
};

// Each line of the maps file is one mapped region of the process, so thread stacks that were never
// released show up as extra lines.
int Mappings() {
  std::ifstream maps("/proc/self/maps");
  int lines = 0;
  for (std::string line; std::getline(maps, line);) ++lines;
  return lines;
}

TEST(BackgroundMail, SendsTakeTurnsOnOneWorkerThatKeepsNothingPerSend) {
  auto transport = std::make_shared<CountingTransport>();
  sdk::SetMailTransport(transport);
  // Lets work from earlier tests finish, so that it is not mixed into the baseline taken next.
  sdk::WaitForBackgroundMail();
  const int before = Mappings();
  int results = 0;
  for (int i = 0; i < 300; ++i) {
    sdk::SendMailInBackground({}, {}, [&results](const sdk::MailResult&) { ++results; });
  }
  sdk::WaitForBackgroundMail();
  // Runs after the wait, when all 300 sends have ended, so every result has had its chance to
  // reach its callback before the counts are compared.
  sdk::RunServiceFrame();
  EXPECT_EQ(transport->Sent(), 300);
  EXPECT_EQ(results, 300);
  EXPECT_EQ(transport->Most(), 1) << "one send at a time";
  // A thread per send would keep a stack (and its guard) for each until the process ends.
  EXPECT_LT(Mappings() - before, 40);
  sdk::SetMailTransport(nullptr);
}

TEST(BackgroundMail, StoppingCancelsASendUnderWayWithinTheBound) {
  SmtpTestServer::Options options = ServerOptions(SmtpTestServer::Security::StartTls);
  options.silentAfterData = true;
  SmtpTestServer server(options);
  ASSERT_TRUE(server.Ok());
  sdk::SmtpAccount account = Account(server, sdk::SmtpAccount::Security::StartTls);
  // Far longer than the test may take, so a quick stop below can only come from the cancellation
  // and not from the send's own time-out.
  account.totalTimeoutSeconds = 60;
  bool called = false;
  sdk::SendMailInBackground(account, Message("s", "b"), [&called](const sdk::MailResult&) { called = true; });
  ASSERT_EQ(server.WaitForMails(1).size(), 1u);  // the send now waits for the answer
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sdk::StopBackgroundMail(std::chrono::seconds(3)));
  // Below the 3 seconds allowed to the stop: the send was really broken off, and the call did not
  // just sit out its bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  // Gives a stray result the chance to be delivered; without this frame the check of called could
  // pass too early.
  sdk::RunServiceFrame();
  EXPECT_FALSE(called) << "a cancelled send reports nothing";
  // A later send starts a new worker.
  auto recording = std::make_shared<sdk::RecordingMailTransport>();
  sdk::SetMailTransport(recording);
  sdk::SendMailInBackground({}, Message("again", "b"), nullptr);
  sdk::WaitForBackgroundMail();
  EXPECT_EQ(recording->Sent().size(), 1u);
  sdk::SetMailTransport(nullptr);
}

// The process ends while a send waits inside libcurl for the answer to its message: the end
// waits only a short while, and libcurl's and OpenSSL's clean-up never runs under the send. The
// server runs in a process of its own, so nothing of it is torn down with the ending one.
void SendThenEndTheProcess() {
  // The server process sends two things through this pipe, in this order: its port as an int, then
  // a single byte once the mail is in. The parent must read them the same way.
  int pipeFds[2];
  // Each failure has its own exit code, 3 to 6, so a failed death test tells which step went
  // wrong; only 0 passes.
  if (pipe(pipeFds) != 0) std::_Exit(3);
  // Done before the send below starts any work in the background, because a forked child gets a
  // copy of the calling thread alone.
  const pid_t serverProcess = fork();
  if (serverProcess == 0) {
    // The kernel kills the server process when its parent ends, so the long sleep below never
    // leaves it behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    SmtpTestServer::Options options = ServerOptions(SmtpTestServer::Security::StartTls);
    options.silentAfterData = true;
    SmtpTestServer server(options);
    const int port = server.Port();
    if (write(pipeFds[1], &port, sizeof port) != sizeof port) std::_Exit(4);
    server.WaitForMails(1, std::chrono::seconds(60));
    const char arrived = 1;
    if (write(pipeFds[1], &arrived, 1) != 1) std::_Exit(4);
    std::this_thread::sleep_for(std::chrono::seconds(120));
    std::_Exit(0);
  }
  int port = 0;
  if (read(pipeFds[0], &port, sizeof port) != sizeof port || port == 0) std::_Exit(5);
  sdk::SmtpAccount account = AccountAt(port, sdk::SmtpAccount::Security::StartTls);
  account.totalTimeoutSeconds = 60;
  sdk::SendMailInBackground(account, Message("s", "b"), nullptr);
  char arrived = 0;
  // Blocks until the server has reported the mail. By then the message is delivered and the send
  // is waiting for an answer that doesn't come.
  if (read(pipeFds[0], &arrived, 1) != 1) std::_Exit(6);
  // std::exit and not std::_Exit: exit handlers and static destructors have to run here, since
  // they are what could collide with the send.
  std::exit(0);
}

TEST(BackgroundMailDeathTest, EndingTheProcessDuringASendIsQuickAndClean) {
  // In this style the child starts the test program afresh and runs only this test, so it doesn't
  // inherit a process whose other threads are gone.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EXIT(SendThenEndTheProcess(), ::testing::ExitedWithCode(0), "");
  // Well under the account's 60 second time-out, so the ending process can't have waited for the
  // send to run out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(MailTransport, AddressesThatCouldAddCommandsAreRefusedBeforeAnyConnection) {
  sdk::CurlMailTransport transport;
  sdk::SmtpAccount account;
  account.host = "127.0.0.1";
  account.port = ClosedPort();
  // In turn: a line break that would add a command, angle brackets, a blank, no @ at all, and two
  // addresses in one.
  for (const char* address : {"a@b\r\nRCPT TO:<x@y>", "<a@b>", "a b@c", "nobody", "a@b,c@d"}) {
    EXPECT_FALSE(sdk::IsPlainMailbox(address)) << address;
    const sdk::MailResult result = transport.Send(account, {address, "ok@example.test", "s", "b"});
    // Compares the exact text, because a connect to the closed port would fail as well and a bare
    // failure would prove nothing.
    EXPECT_EQ(result.error, "a mail address is not usable") << address;
  }
  EXPECT_TRUE(sdk::IsPlainMailbox("feedback@example.test"));
}

TEST(MailTransport, LongSubjectsAreSplitIntoWordsBetweenWholeCharacters) {
  const std::string subject(40, 'a');
  // 40 letters plus 12 characters of 3 bytes make 76 bytes, or 104 in base64. That is more than
  // one word can hold, so the text must be split.
  const std::string text = subject + "汉字汉字汉字汉字汉字汉字";
  const std::string encoded = sdk::EncodeHeaderText(text);
  size_t start = 0;
  while (start < encoded.size()) {
    size_t end = encoded.find("\r\n ", start);
    if (end == std::string::npos) end = encoded.size();
    const std::string word = encoded.substr(start, end - start);
    // 75 characters is the longest an encoded word may be in a mail header, counting its prefix
    // and its closing mark.
    EXPECT_LE(word.size(), 75u);
    EXPECT_EQ(word.rfind("=?UTF-8?B?", 0), 0u);
    // Skips the line break and the blank that continues the header. After the last word this lands
    // beyond the end and stops the loop.
    start = end + 3;
  }
  EXPECT_EQ(services_test::DecodeHeaderWords(encoded), text);
  EXPECT_EQ(sdk::EncodeHeaderText(""), "");
}

TEST(FeedbackMail, FieldsLinksAndTheSubjectLine) {
  // With both fields empty only the subject's code comes back, so the subject is judged before the
  // body; 0 means nothing to refuse.
  EXPECT_EQ(FeedbackMail::RefusalText("", ""), 2020);  // only the subject's refusal
  EXPECT_EQ(FeedbackMail::RefusalText("", "text"), 2020);
  EXPECT_EQ(FeedbackMail::RefusalText("s", ""), 2021);
  EXPECT_EQ(FeedbackMail::RefusalText("   ", "t"), 0);  // blanks count as filled
  EXPECT_EQ(FeedbackMail::SubjectLine("hello", "1.2"), "hello Vantrel 安卓1.2");
  // A blank becomes %20 and a real plus becomes %2B. In a mailto link a plus stands for itself, so
  // it can't be used for a blank.
  EXPECT_EQ(FeedbackMail::MyEscapeURL("a b+c"), "a%20b%2Bc");
  // Escaping works on UTF-8 bytes, so one Chinese character turns into three escapes. The
  // characters & = ? # must be escaped because they would otherwise cut the link's query apart.
  EXPECT_EQ(FeedbackMail::MyEscapeURL("汉&=?#\r\n"), "%E6%B1%89%26%3D%3F%23%0D%0A");
  EXPECT_EQ(FeedbackMail::MailtoLink("box@example.test", "hi there", "a b+c"),
            "mailto:box@example.test?subject=hi%20there%20Orlimb&body=a%20b%2Bc");
}

}  // namespace
