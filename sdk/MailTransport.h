#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// One plain-text mail. Addresses are single mailboxes ("name@host"); the subject and the body are
// UTF-8 text of any content (the message builder encodes both, so neither can add a header).
struct MailMessage {
  std::string from;
  std::string to;
  std::string subject;
  std::string body;
};

// The SMTP account a mail is sent through. The connection is always encrypted: STARTTLS required
// (the server must offer it) or TLS from the first byte, with the server's certificate and host
// name verified against the system's authorities or `caFile`.
struct SmtpAccount {
  enum class Security { StartTls, ImplicitTls };
  std::string host;
  int port = 0;  // 0: 587 with STARTTLS, 465 with implicit TLS
  Security security = Security::StartTls;
  std::string user;
  std::string password;  // the account's secret: never logged, never in a URL
  std::string caFile;    // empty: the system's authorities
  long connectTimeoutSeconds = 10;
  long totalTimeoutSeconds = 30;
};

struct MailResult {
  bool ok = false;
  std::string error;  // why it failed, free of the account's secret
};

// RFC 2047: `text` as encoded words ("=?UTF-8?B?...?=") of at most 75 characters each, joined by
// CRLF + space, split only between whole UTF-8 characters. "" for an empty text.
std::string EncodeHeaderText(std::string_view text);
// A mailbox safe to place in a header and an SMTP command: one "local@domain" without blanks,
// control characters, angle brackets, commas or quotes.
bool IsPlainMailbox(std::string_view address);
// The whole message (headers and a base64 body, CRLF line ends) for SMTP's DATA.
std::string BuildMailText(const MailMessage& message, std::string_view date);
// The current time as an RFC 5322 date ("Tue, 29 Dec 2026 09:30:00 +0000").
std::string MailDateNow();

// The mail client: sends one message, synchronously, bounded by the account's time-outs.
class MailTransport {
 public:
  virtual ~MailTransport() = default;
  virtual MailResult Send(const SmtpAccount& account, const MailMessage& message) = 0;
};

// SMTP on libcurl. libcurl's verbose trace stays off (it would show the login exchange).
class CurlMailTransport : public MailTransport {
 public:
  MailResult Send(const SmtpAccount& account, const MailMessage& message) override;
};

// For tests: keeps what it was asked to send and answers as told.
class RecordingMailTransport : public MailTransport {
 public:
  MailResult Send(const SmtpAccount& account, const MailMessage& message) override;
  void SetResult(MailResult result);
  std::vector<MailMessage> Sent() const;
  std::vector<SmtpAccount> Accounts() const;

 private:
  mutable std::mutex mutex_;
  MailResult result_{true, ""};
  std::vector<MailMessage> sent_;
  std::vector<SmtpAccount> accounts_;
};

MailTransport& GetMailTransport();
void SetMailTransport(std::shared_ptr<MailTransport> transport);

// Queues the send for the one mail worker thread, which hands the result to `done` on the main
// thread (through the main-thread queue of ServiceFrame.h), so the frame never waits for the
// network. Sends run one after another, each bounded by its account's total time-out. At the
// process's end the worker is stopped (a send under way is cancelled within about a second)
// before libcurl's and OpenSSL's clean-up.
void SendMailInBackground(SmtpAccount account, MailMessage message, std::function<void(const MailResult&)> done);
// Waits until every queued send has ended (tests).
void WaitForBackgroundMail();
// Drops the queued sends, cancels the one under way and ends the worker, waiting at most `wait`:
// true when it ended (its `done` is not called). A later send starts a new worker.
bool StopBackgroundMail(std::chrono::milliseconds wait);

}  // namespace sdk
