/*
 * Checks, builds and sends the player's feedback mail, reading the account from the settings at
 * each send. Send fills the account through Account and hands the message to a background
 * transport; the outcome goes to the callback, not to a return value. MailtoLink is independent of
 * that path and adds its own ending to the subject.
 */
#include "services/FeedbackMail.h"

#include <charconv>

#include "core/ServiceSettings.h"
#include "sdk/ServiceFrame.h"
#include "services/ServiceSdk.h"

namespace FeedbackMail {

int RefusalText(const std::string& subject, const std::string& text) {
  // The subject is checked first, so two empty fields give 2020.
  if (subject.empty()) return 2020;
  if (text.empty()) return 2021;
  return 0;
}

std::string SubjectLine(const std::string& subject, const std::string& version) {
  return subject + " Vantrel 安卓" + version;
}

std::string MyEscapeURL(std::string_view text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Works on bytes, not characters: "é" in UTF-8 (C3 A9) becomes "%C3%A9". The cast matters
    // where char is signed, since a negative value would index outside kHex.
    const unsigned char u = static_cast<unsigned char>(c);
    const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                            u == '_' || u == '.' || u == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string MailtoLink(const std::string& mailbox, const std::string& subject, const std::string& text) {
  return "mailto:" + mailbox + "?subject=" + MyEscapeURL(subject + " Orlimb") + "&body=" + MyEscapeURL(text);
}

std::string Mailbox() { return ServiceSettings::Get("mail.mailbox"); }

namespace {
long Seconds(const std::string& key, long fallback) {
  const std::string text = ServiceSettings::Get(key);
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one positive number: "30" gives 30, while "30s", "0", "-5", an empty or
  // an overflowing text gives the fallback.
  return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}
}  // namespace

bool Account(sdk::SmtpAccount& account) {
  if (!ServiceSdk::HaveSettings("FeedbackMail", {"mail.mailbox", "mail.account", "mail.authCode", "mail.server"},
                                "the feedback mail")) {
    return false;
  }
  account.host = ServiceSettings::Get("mail.server");
  account.port = static_cast<int>(Seconds("mail.port", 0));
  // Only the exact text "implicit" selects TLS from the start of the connection; every other
  // value, an unset one included, means STARTTLS.
  account.security = ServiceSettings::Get("mail.security") == "implicit" ? sdk::SmtpAccount::Security::ImplicitTls
                                                                          : sdk::SmtpAccount::Security::StartTls;
  account.user = ServiceSettings::Get("mail.account");
  account.password = ServiceSettings::Get("mail.authCode");
  account.caFile = ServiceSettings::Get("mail.caFile");
  account.connectTimeoutSeconds = Seconds("mail.connectTimeout", 10);
  account.totalTimeoutSeconds = Seconds("mail.totalTimeout", 30);
  return true;
}

void Send(const std::string& subject, const std::string& text, const std::string& version,
          std::function<void(const sdk::MailResult&)> done) {
  sdk::SmtpAccount account;
  if (!Account(account)) {
    // Posted instead of called here, so that the caller never gets its callback while it is still
    // inside Send.
    sdk::PostToMainThread([done] {
      if (done) done({false, "the feedback mail is not set up"});
    });
    return;
  }
  const std::string mailbox = Mailbox();
  sdk::SendMailInBackground(std::move(account), {mailbox, mailbox, SubjectLine(subject, version), text},
                            std::move(done));
}

}  // namespace FeedbackMail
