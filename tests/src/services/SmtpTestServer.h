#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

// A small SMTP server on 127.0.0.1 for the mail tests, on OpenSSL: STARTTLS (required before
// AUTH) or TLS from the first byte, AUTH PLAIN and LOGIN against one account, and the mails it
// was given. It serves one connection at a time on a thread of its own until it is destroyed.
class SmtpTestServer {
 public:
  enum class Security { StartTls, ImplicitTls };
  struct Options {
    Security security = Security::StartTls;
    std::string certFile;  // the server's certificate (PEM) and its key
    std::string keyFile;
    std::string user;
    std::string password;
    bool offerStartTls = true;  // false: a plain server that never offers STARTTLS
    // Hostile peers: takes the whole message, then never answers it (the connection stays open
    // until the client leaves or the server ends).
    bool silentAfterData = false;
    // Above 0: every reply goes out one byte at a time, this many milliseconds apart.
    int dripMilliseconds = 0;
  };
  struct Mail {
    std::string from;
    std::vector<std::string> to;
    std::string data;  // the message as sent, without the final "."
  };

  explicit SmtpTestServer(Options options);
  ~SmtpTestServer();
  SmtpTestServer(const SmtpTestServer&) = delete;
  SmtpTestServer& operator=(const SmtpTestServer&) = delete;

  bool Ok() const { return ok_; }
  int Port() const { return port_; }
  // Waits (bounded) until `count` mails have arrived; the mails so far.
  std::vector<Mail> WaitForMails(size_t count, std::chrono::milliseconds wait = std::chrono::seconds(10));
  int FailedLogins() const { return failedLogins_; }
  // Every line the clients sent (commands and, decoded, nothing else): for checking that no
  // secret went over as plain text before TLS.
  std::vector<std::string> PlainLines() const;

 private:
  void Serve();
  void Session(int fd);

  Options options_;
  int listenFd_ = -1;
  int port_ = 0;
  bool ok_ = false;
  void* context_ = nullptr;  // SSL_CTX
  std::atomic<bool> stop_{false};
  std::atomic<int> failedLogins_{0};
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<Mail> mails_;
  std::vector<std::string> plainLines_;
  std::thread thread_;
};

// RFC 2047 encoded words ("=?UTF-8?B?...?=" and "=?UTF-8?Q?...?=") of a header value, decoded.
std::string DecodeHeaderWords(const std::string& value);
// A header's value (unfolded) from a message text, "" when absent.
std::string HeaderValue(const std::string& message, const std::string& name);
// The message's body, decoded when it says base64.
std::string DecodedBody(const std::string& message);

}  // namespace services_test
