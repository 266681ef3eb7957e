/*
 * Drives the ad buff panel and the feedback mail screen in a booted game and checks what the
 * player sees and what is saved, mailed, linked and logged. One fixture finds screens, labels and
 * icons by path; a second builds on it with the mail settings, typing, sending and waiting. The
 * mail tests run against a real SMTP server on the loopback address or swap in a transport that
 * blocks or records. A mail is sent while frames go on, so a test steps until Sending() turns
 * false before it looks at links or screens.
 */
#include <gtest/gtest.h>
#include "QuesselPaths.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ServicesFixture.h"
#include "SmtpTestServer.h"
#include "core/resources/FilePath.h"
#include "core/resources/FileUtils.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "services/AdManager.h"
#include "services/AdMediationManager.h"
#include "services/FeedbackMail.h"
#include "services/ServiceComponents.h"
#include "services/screens/EmailUI.h"
#include "services/screens/GetAdBuffUI.h"

namespace {

using services_test::SmtpTestServer;

constexpr const char* kMailbox = "feedback@example.test";
// ExpectNoCodeLogged searches for this text, so it has to be something that no log line or link
// would hold by chance.
constexpr const char* kAuthCode = "qwertyuiopasdfgh";

// The client gets ca.pem to check servers with; the test servers load the certificate and key
// pairs.
std::string Cert(const std::string& name) { return std::string(QUESSEL_TEST_CERTS) + "/" + name; }

class ServiceScreensTest : public ServicesFixture {
 public:
  // Steps up to 20 frames until the screen exists. Returns null when it never came up, so callers
  // assert on the result; a screen that is already there costs no frame.
  engine::GameObject* Built(const std::string& screen) {
    for (int i = 0; i < 20 && Screen(screen) == nullptr; ++i) bed.step();
    return Screen(screen);
  }
  // Gives "(none)" for a missing object as well as for one without a Label, so a wrong path shows
  // up as a readable mismatch and not as a null access.
  std::string Label(const std::string& path) {
    engine::GameObject* go = bed.find(std::string(kLayer) + path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "(none)";
  }
  // The path starts at the panel, while Label's starts at kLayer. A missing panel or child counts
  // as not shown, so only a case that expects an icon to be visible proves its path.
  bool Shown(const std::string& path) {
    engine::GameObject* go = Screen("GetAdBuffUI");
    engine::Transform* child = go != nullptr ? go->GetTransform()->Find(path) : nullptr;
    return child != nullptr && child->GetGameObject()->ActiveSelf();
  }
};

// ---- the ad buff panel ------------------------------------------------------------------

TEST_F(ServiceScreensTest, TheBuffPanelShowsItsBoostByType) {
  struct Case {
    int type;
    std::string title, icon, value, button;
  };
  // Type 7 runs right after type 3 and still expects sudu and x2, so the table also shows that
  // nothing of the former opening stays on the panel.
  const Case cases[] = {
      {1, "获得双倍速度", "sudu", "x2", "+10分钟"},
      {2, "获得金币x2", "jinbi", "x2", "观看视频"},
      {3, "英雄攻击+50%", "attack", "+50%", "观看视频"},
      {7, "获得双倍速度", "sudu", "x2", "观看视频"},  // an unknown type changes nothing
  };
  for (const Case& c : cases) {
    GetAdBuffUI::Instance().Open(c.type);
    ASSERT_NE(Built("GetAdBuffUI"), nullptr) << c.type;
    EXPECT_EQ(Label("GetAdBuffUI/titleLabel"), c.title) << c.type;
    // Looks at all three icons each time: for type 2, jinbi must be active and both sudu and
    // attack inactive.
    for (const char* icon : {"sudu", "jinbi", "attack"}) {
      EXPECT_EQ(Shown(std::string("info/info/") + icon), icon == c.icon) << c.type << " " << icon;
    }
    EXPECT_EQ(Label("GetAdBuffUI/info/info/Label"), c.value) << c.type;
    EXPECT_EQ(Label("GetAdBuffUI/info/btn/Button/Label"), c.button) << c.type;
    GetAdBuffUI::Instance().CloseUI();
    // The old panel has to be gone before the next Open, or Built would find that one at once and
    // the checks would read it.
    bed.run(1);
    ASSERT_EQ(Screen("GetAdBuffUI"), nullptr);
  }
}

TEST_F(ServiceScreensTest, AWatchedVideoStartsTheBoostSavesAndClosesThePanel) {
  ServiceComponents::Attach();
  bed.step();
  ads->ready = true;
  // Starting above zero tells adding from overwriting: 100 has to become 701, not 601.
  GameData::Instance().DoubleSpeedTime = 100;
  // Without this check, finding the save file after the reward would prove nothing.
  ASSERT_FALSE(FileUtils::FileExists(FilePath::GetDataFilePath(GameData::FileName)));
  GetAdBuffUI::Instance().Open(1);
  ASSERT_NE(Built("GetAdBuffUI"), nullptr);
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "GetAdBuffUI/info/btn/Button"));
  EXPECT_EQ(ads->Count("ShowAuto"), 1);
  // The test raises the reward itself, so it decides when, and how often, the video counts as
  // watched.
  ads->RaiseReward(kPlacement);
  bed.step();
  EXPECT_EQ(GameData::Instance().DoubleSpeedTime, 701);
  EXPECT_TRUE(FileUtils::FileExists(FilePath::GetDataFilePath(GameData::FileName)));  // saved
  bed.run(1);
  EXPECT_EQ(Screen("GetAdBuffUI"), nullptr);
  ads->RaiseReward(kPlacement);  // reported again: no second grant
  bed.step();
  EXPECT_EQ(GameData::Instance().DoubleSpeedTime, 701);
}

// ---- the feedback screen ----------------------------------------------------------------

class EmailScreenTest : public ServiceScreensTest {
 public:
  // Takes only the port from the server. A test that wants another code or port sets it after this
  // call, because the call writes all the mail settings anew.
  void SetMailAccount(const SmtpTestServer& server) {
    ServiceSettings::Set("mail.mailbox", kMailbox);
    ServiceSettings::Set("mail.account", kMailbox);
    ServiceSettings::Set("mail.authCode", kAuthCode);
    ServiceSettings::Set("mail.server", "127.0.0.1");
    ServiceSettings::Set("mail.port", std::to_string(server.Port()));
    ServiceSettings::Set("mail.caFile", Cert("ca.pem"));
    ServiceSettings::Set("mail.connectTimeout", "5");
    ServiceSettings::Set("mail.totalTimeout", "15");
  }
  // ASSERT_NE leaves only this helper: it prevents the null access below but doesn't stop the
  // calling test.
  void Type(const std::string& input, const std::string& text) {
    engine::GameObject* go = bed.find(std::string(kLayer) + "EmailUI/info/" + input + "/Input");
    ASSERT_NE(go, nullptr);
    go->GetComponent<engine::ui::InputField>()->SetValue(text);
  }
  void Send() { ASSERT_TRUE(bed.tap(std::string(kLayer) + "EmailUI/info/Sprite1/Button")); }
  // Frames until the send's result came back (at most 20 s of real time).
  void WaitForResult() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (EmailUI::Instance().Sending() && std::chrono::steady_clock::now() < end) {
      bed.step();
      // Keeps the loop from racing through frames while the send takes real time.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(EmailUI::Instance().Sending());
    // One frame more, so that callers look at the state after the result has been handled.
    bed.step();
  }
  // Sees only what has been logged and opened so far, so it belongs at the end of a test.
  void ExpectNoCodeLogged() {
    for (const engine::LogMessage& message : bed.log().Messages()) {
      EXPECT_EQ(message.text.find(kAuthCode), std::string::npos) << message.text;
    }
    for (const std::string& url : engine::Application::OpenedUrls()) EXPECT_EQ(url.find(kAuthCode), std::string::npos);
  }
  // The list of opened links is static and may hold some from earlier tests, so tests compare with
  // this count and not with zero.
  size_t urlsBefore = engine::Application::OpenedUrls().size();
};

TEST_F(EmailScreenTest, AGoodSendArrivesClosesTheScreenAndThanksASecondLater) {
  SmtpTestServer server({SmtpTestServer::Security::StartTls, Cert("server.pem"), Cert("server.key"), kMailbox, kAuthCode});
  ASSERT_TRUE(server.Ok());
  SetMailAccount(server);
  EmailUI::Instance().Open();
  ASSERT_NE(Built("EmailUI"), nullptr);
  Type("zhuti", "卡关了");
  Type("neirong", "第三关打不过\n怎么办");
  Send();
  EXPECT_TRUE(EmailUI::Instance().Sending());  // the frame goes on while the mail is sent
  WaitForResult();
  // The server stores a mail before it confirms it, so after a good send this has nothing left to
  // wait for.
  const auto mails = server.WaitForMails(1);
  ASSERT_EQ(mails.size(), 1u);
  // The subject isn't plain ASCII and travels as encoded words, so it is decoded before it is
  // compared.
  EXPECT_EQ(services_test::DecodeHeaderWords(services_test::HeaderValue(mails[0].data, "Subject")),
            "卡关了 Vantrel 安卓" + engine::Application::Version());
  EXPECT_EQ(services_test::DecodedBody(mails[0].data), "第三关打不过\n怎么办");
  bed.step();
  EXPECT_EQ(Screen("EmailUI"), nullptr);
  EXPECT_TRUE(ToastTexts().empty());
  // The thanks come about a second after the screen has closed: no toast right after closing, one
  // after another 1.1 seconds.
  bed.run(1.1f);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{Language::GetLanguage(Language::fasongchenggong)});
  // The mail link is the way out for a failed send and must stay unopened here.
  EXPECT_EQ(engine::Application::OpenedUrls().size(), urlsBefore);
  ExpectNoCodeLogged();
}

TEST_F(EmailScreenTest, AFailedSendOpensTheMailLinkAndKeepsTheScreen) {
  SmtpTestServer good({SmtpTestServer::Security::StartTls, Cert("server.pem"), Cert("server.key"), kMailbox, kAuthCode});
  SmtpTestServer stranger(
      {SmtpTestServer::Security::StartTls, Cert("other-server.pem"), Cert("other-server.key"), kMailbox, kAuthCode});
  ASSERT_TRUE(good.Ok());
  ASSERT_TRUE(stranger.Ok());
  struct Case {
    const char* what;
    const SmtpTestServer* server;
    std::string authCode;
    bool closed;
  };
  // Each row breaks one thing: the code, the authority behind the server's certificate, or the
  // port.
  const Case cases[] = {{"bad password", &good, "zzzzzzzzzzzzzzzz", false},
                        {"another authority", &stranger, kAuthCode, false},
                        {"no server", &good, kAuthCode, true}};
  // Opened and filled in once for all three sends, so the later rows also show that a failed send
  // leaves the text in its fields.
  EmailUI::Instance().Open();
  ASSERT_NE(Built("EmailUI"), nullptr);
  Type("zhuti", "hi there");
  Type("neirong", "a b+c");
  for (const Case& c : cases) {
    SetMailAccount(*c.server);
    // Has to follow SetMailAccount, which has just put the right code in.
    ServiceSettings::Set("mail.authCode", c.authCode);
    if (c.closed) ServiceSettings::Set("mail.port", "1");  // nothing listens there
    const size_t before = engine::Application::OpenedUrls().size();
    Send();
    WaitForResult();
    ASSERT_EQ(engine::Application::OpenedUrls().size(), before + 1) << c.what;
    // A space becomes %20 and a typed plus %2B, so "a b+c" turns into a%20b%2Bc; a bare plus could
    // be read as a space.
    EXPECT_EQ(engine::Application::OpenedUrls().back(),
              std::string("mailto:") + kMailbox + "?subject=hi%20there%20Orlimb&body=a%20b%2Bc")
        << c.what;
    EXPECT_NE(Screen("EmailUI"), nullptr) << c.what;
    EXPECT_TRUE(bed.log().Contains("SendEmailUrl")) << c.what;
    EXPECT_TRUE(bed.log().Contains("EmailUI: the mail was not sent: ")) << c.what;
    bed.run(0.5f);  // past the buttons' guard
  }
  // All sends have ended by now, so a very short wait is enough to show that no mail got through.
  EXPECT_TRUE(good.WaitForMails(1, std::chrono::milliseconds(10)).empty());
  ExpectNoCodeLogged();
}

// A transport whose send waits until the test lets it end, with the result it is given.
class GatedTransport : public sdk::MailTransport {
 public:
  sdk::MailResult Send(const sdk::SmtpAccount&, const sdk::MailMessage&) override {
    std::unique_lock lock(mutex_);
    // The predicate lets a Release that came before the wait count and ignores spurious wake-ups.
    // open_ is never set back, so later sends return at once.
    released_.wait(lock, [this] { return open_; });
    return result_;
  }
  // May be called again: a send that has already returned keeps its result, and later ones get the
  // new one.
  void Release(sdk::MailResult result) {
    {
      std::lock_guard lock(mutex_);
      result_ = std::move(result);
      open_ = true;
    }
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
  sdk::MailResult result_;
};

TEST_F(EmailScreenTest, ASendThatFailsAfterTheScreenClosedKeepsWhatThePlayerWrote) {
  auto transport = std::make_shared<GatedTransport>();
  sdk::SetMailTransport(transport);
  // Whatever fails below, the send ends, so the fixture's wait for it ends too.
  struct Releaser {
    // A plain reference will do, as the releaser is declared after the shared pointer and is
    // therefore destroyed before it.
    GatedTransport& transport;
    ~Releaser() { transport.Release({false, "the test ended"}); }
  } releaser{*transport};
  // Only lends its port to the settings; the gated transport takes the mail in place of the
  // network.
  SmtpTestServer unused({SmtpTestServer::Security::StartTls, Cert("server.pem"), Cert("server.key"), kMailbox, kAuthCode});
  SetMailAccount(unused);
  EmailUI::Instance().Open();
  ASSERT_NE(Built("EmailUI"), nullptr);
  Type("zhuti", "hi there");
  Type("neirong", "a b+c");
  Send();
  ASSERT_TRUE(EmailUI::Instance().Sending());
  bed.run(0.5f);
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "EmailUI/B/info/Sprite2/Button"));
  bed.run(0.5f);
  ASSERT_EQ(Screen("EmailUI"), nullptr);
  const size_t before = engine::Application::OpenedUrls().size();
  // The screen is already gone here, so the link can only be built from text that was kept when
  // the send began.
  transport->Release({false, "no connection"});
  WaitForResult();
  ASSERT_EQ(engine::Application::OpenedUrls().size(), before + 1);
  EXPECT_EQ(engine::Application::OpenedUrls().back(),
            std::string("mailto:") + kMailbox + "?subject=hi%20there%20Orlimb&body=a%20b%2Bc");
  // The log names the link, never the player's text.
  EXPECT_TRUE(bed.log().Contains(std::string("Open link: mailto:") + kMailbox));
  for (const engine::LogMessage& message : bed.log().Messages()) {
    EXPECT_EQ(message.text.find("a%20b%2Bc"), std::string::npos) << message.text;
    EXPECT_EQ(message.text.find("hi%20there"), std::string::npos) << message.text;
  }
  sdk::SetMailTransport(nullptr);
}

TEST_F(EmailScreenTest, AnEmptySubjectOrTextIsRefusedWithItsToast) {
  auto transport = std::make_shared<sdk::RecordingMailTransport>();
  sdk::SetMailTransport(transport);
  ServiceSettings::Set("mail.mailbox", kMailbox);
  EmailUI::Instance().Open();
  ASSERT_NE(Built("EmailUI"), nullptr);
  struct Case {
    std::string subject, text;
    int toast;
  };
  // The subject is checked first: with both fields empty the toast is 2020, and 2021 comes only
  // once there is a subject.
  const Case cases[] = {{"", "", 2020}, {"", "text", 2020}, {"subject", "", 2021}};
  for (const Case& c : cases) {
    bed.run(5);  // the toast of the case before is gone
    Type("zhuti", c.subject);
    Type("neirong", c.text);
    Send();
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{Language::GetLanguage(c.toast)}) << c.toast;
    EXPECT_NE(Screen("EmailUI"), nullptr);
  }
  EXPECT_TRUE(transport->Sent().empty());
  EXPECT_FALSE(EmailUI::Instance().Sending());
}

}  // namespace
