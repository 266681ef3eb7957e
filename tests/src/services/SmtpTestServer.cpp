/*
 * Runs a small SMTP server with TLS on a free loopback port and offers helpers that read the mails
 * it took. Its one thread accepts a client, answers its commands until the session ends, and then
 * takes the next. The command loop is the same for plain and TLS connections, because the
 * connection class picks the way the bytes go. Stored mails and plain lines are shared with the
 * test's thread under a mutex, and a condition variable tells a waiting test that a mail is in.
 */
#include "SmtpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <thread>
#include <cstring>

namespace services_test {

namespace {

// Drops whitespace first, because a mail body is broken into lines. Bad input gives an empty
// string, just as empty input does. Example: "aGk=" is one block of four, which decodes to three
// bytes; its one '=' takes one off and leaves "hi".
std::string Base64Decode(const std::string& text) {
  std::string clean;
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
  }
  if (clean.empty() || clean.size() % 4 != 0) return {};
  std::string out(clean.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
  if (n < 0) return {};
  out.resize(static_cast<size_t>(n));
  // EVP_DecodeBlock decodes '=' as zero bits and counts those bytes in, so the padding has to be
  // taken off by hand.
  size_t padding = 0;
  while (padding < 2 && clean[clean.size() - 1 - padding] == '=') ++padding;
  out.resize(out.size() - padding);
  return out;
}

// One connection: plain, then maybe TLS; reads lines with a bounded wait.
class Connection {
 public:
  // Owns the descriptor from here on, but not the context. The five second limits apply to each
  // blocking read or write, so a silent client can't hold the server's thread for good.
  Connection(int fd, SSL_CTX* context) : fd_(fd), context_(context) {
    timeval timeout{5, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  }
  ~Connection() {
    if (ssl_ != nullptr) {
      SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
    // SSL_set_fd leaves the socket to its caller, so SSL_free doesn't close it; the TLS goodbye
    // has to go out before this.
    close(fd_);
  }
  bool StartTls() {
    ssl_ = SSL_new(context_);
    SSL_set_fd(ssl_, fd_);
    if (SSL_accept(ssl_) != 1) {
      // OpenSSL keeps its errors per thread, and the next connection is served on this same one,
      // so a refused handshake must leave nothing in the queue.
      ERR_clear_error();
      return false;
    }
    return true;
  }
  bool Secure() const { return ssl_ != nullptr; }
  // Sends `text` a byte at a time, `gap` apart; false when `stop` is set or the write fails.
  bool Drip(const std::string& text, std::chrono::milliseconds gap, const std::atomic<bool>& stop) {
    for (char c : text) {
      // stop is looked at before each byte, so shutting down needn't wait for the rest of the
      // reply.
      if (stop || !Write(std::string(1, c))) return false;
      std::this_thread::sleep_for(gap);
    }
    return true;
  }
  // Holds the connection without a word until the peer closes it or `stop` is set.
  void HoldSilent(const std::atomic<bool>& stop) {
    // The waiting is done in poll and not in a read, so the receive timeout doesn't end the hold,
    // and stop is looked at about every 50 ms. Bytes that come in are read and dropped.
    while (!stop) {
      pollfd wait{fd_, POLLIN, 0};
      if (poll(&wait, 1, 50) <= 0) continue;
      char chunk[256];
      const int n = ssl_ != nullptr ? SSL_read(ssl_, chunk, sizeof chunk)
                                    : static_cast<int>(recv(fd_, chunk, sizeof chunk, 0));
      if (n <= 0) return;
    }
  }
  bool Write(const std::string& text) {
    if (ssl_ != nullptr) return SSL_write(ssl_, text.data(), static_cast<int>(text.size())) > 0;
    // MSG_NOSIGNAL turns writing to a client that has gone into an error; SIGPIPE would end the
    // whole test program. A partial write counts as failed.
    return send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }
  // A line without its CRLF; false at the end of the stream, on an error or after the wait.
  bool ReadLine(std::string& line) {
    while (true) {
      // One read may bring several lines or part of one: from "NOOP\r\nQU" the caller gets "NOOP",
      // and "QU" stays in the buffer until its rest arrives.
      const size_t end = buffer_.find("\r\n");
      if (end != std::string::npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 2);
        return true;
      }
      // Text that still has no line end beyond 4 MiB (1 << 22 bytes) is treated as an error, which
      // bounds the buffer.
      if (buffer_.size() > (1u << 22)) return false;
      char chunk[4096];
      const int n = ssl_ != nullptr ? SSL_read(ssl_, chunk, sizeof chunk)
                                    : static_cast<int>(recv(fd_, chunk, sizeof chunk, 0));
      if (n <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  int fd_;
  SSL_CTX* context_;
  SSL* ssl_ = nullptr;
  std::string buffer_;
};

std::string Upper(std::string text) {
  // toupper is defined only for unsigned char values and EOF, so bytes above 127 need the inner
  // cast.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Each early return leaves ok_ unset and no thread running, so a test has to check Ok() before it
// uses the port.
SmtpTestServer::SmtpTestServer(Options options) : options_(std::move(options)) {
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  context_ = context;
  if (context == nullptr || SSL_CTX_use_certificate_chain_file(context, options_.certFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context, options_.keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
    return;
  }
  listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) return;
  int yes = 1;
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listenFd_, 8) != 0) return;
  // The port was left at zero, so the system picked a free one and several servers can run side by
  // side; getsockname tells which it is.
  socklen_t length = sizeof address;
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  ok_ = true;
  // Started last, because the thread reads the listening socket and the context without a lock.
  thread_ = std::thread([this] { Serve(); });
}

// The thread has to be joined before the socket and the context go, as it uses both until it ends.
// An idle server notices stop_ within about 50 ms; a session waiting for a line may first run into
// its read timeout.
SmtpTestServer::~SmtpTestServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) close(listenFd_);
  SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

void SmtpTestServer::Serve() {
  while (!stop_) {
    pollfd wait{listenFd_, POLLIN, 0};
    if (poll(&wait, 1, 50) <= 0) continue;
    const int fd = accept(listenFd_, nullptr, nullptr);
    // Served in place, so a second client waits in the listen queue until this session is over.
    if (fd >= 0) Session(fd);
  }
}

void SmtpTestServer::Session(int fd) {
  // Closes fd on every way out of this method.
  Connection plain(fd, static_cast<SSL_CTX*>(context_));
  // Every reply, slowly when the server drips.
  struct Replies {
    Connection& connection;
    const Options& options;
    const std::atomic<bool>& stop;
    bool Write(const std::string& text) {
      if (options.dripMilliseconds <= 0) return connection.Write(text);
      // The 26 bytes of the greeting, sent 100 ms apart, take 2.6 seconds.
      return connection.Drip(text, std::chrono::milliseconds(options.dripMilliseconds), stop);
    }
    bool StartTls() { return connection.StartTls(); }
    bool Secure() const { return connection.Secure(); }
    bool ReadLine(std::string& line) { return connection.ReadLine(line); }
  } connection{plain, options_, stop_};
  // With implicit TLS the handshake comes before the greeting; otherwise the greeting goes out in
  // the clear.
  if (options_.security == Security::ImplicitTls && !connection.StartTls()) return;
  if (!connection.Write("220 localhost ESMTP test\r\n")) return;
  bool authed = false;
  Mail mail;
  std::string line;
  while (!stop_ && connection.ReadLine(line)) {
    {
      std::lock_guard lock(mutex_);
      // Lets a test see what a client said before TLS. Lines that AUTH and DATA read for
      // themselves are not recorded.
      if (!connection.Secure()) plainLines_.push_back(line);
    }
    const std::string command = Upper(line.substr(0, line.find(' ')));
    if (command == "EHLO" || command == "HELO") {
      std::string reply = "250-localhost\r\n";
      if (!connection.Secure() && options_.offerStartTls) reply += "250-STARTTLS\r\n";
      // AUTH is held back while STARTTLS is still on offer, so a client learns of it only from a
      // second EHLO after the handshake.
      if (connection.Secure() || !options_.offerStartTls) reply += "250-AUTH PLAIN LOGIN\r\n";
      reply += "250 8BITMIME\r\n";
      connection.Write(reply);
    } else if (command == "STARTTLS" && !connection.Secure() && options_.offerStartTls) {
      connection.Write("220 Ready to start TLS\r\n");
      if (!connection.StartTls()) return;
    } else if (command == "AUTH") {
      if (!connection.Secure() && options_.offerStartTls) {
        connection.Write("530 Must issue a STARTTLS command first\r\n");
        continue;
      }
      std::string user, password;
      const std::string rest = line.size() > 5 ? line.substr(5) : "";
      if (Upper(rest.substr(0, 5)) == "PLAIN") {
        std::string encoded = rest.size() > 6 ? rest.substr(6) : "";
        // The login data may follow on the same line or come after an empty 334 prompt; both ways
        // end in encoded.
        if (encoded.empty()) {
          connection.Write("334 \r\n");
          if (!connection.ReadLine(encoded)) return;
        }
        const std::string decoded = Base64Decode(encoded);
        // The text is an identity, which is ignored, then the user and the password, parted by NUL
        // bytes. In "\0me\0pw" the NULs are at 0 and 3, which gives "me" and "pw". With fewer than
        // two, both stay empty.
        const size_t first = decoded.find('\0');
        const size_t second = first == std::string::npos ? first : decoded.find('\0', first + 1);
        if (second != std::string::npos) {
          user = decoded.substr(first + 1, second - first - 1);
          password = decoded.substr(second + 1);
        }
      } else if (Upper(rest.substr(0, 5)) == "LOGIN") {
        std::string encoded;
        connection.Write("334 VXNlcm5hbWU6\r\n");
        if (!connection.ReadLine(encoded)) return;
        user = Base64Decode(encoded);
        connection.Write("334 UGFzc3dvcmQ6\r\n");
        if (!connection.ReadLine(encoded)) return;
        password = Base64Decode(encoded);
      } else {
        connection.Write("504 Unrecognized authentication type\r\n");
        continue;
      }
      // Set anew at each attempt, so a failed login also ends an earlier good one.
      authed = user == options_.user && password == options_.password;
      if (!authed) ++failedLogins_;
      connection.Write(authed ? "235 Authentication successful\r\n" : "535 Authentication credentials invalid\r\n");
    } else if (command == "MAIL") {
      if (!authed) {
        connection.Write("530 Authentication required\r\n");
        continue;
      }
      // Starts afresh, so the recipients of an earlier mail on this connection don't carry over.
      mail = Mail{};
      // Keeps all that follows the colon, angle brackets included. Without a colon npos + 1 is 0,
      // and the whole line is kept.
      mail.from = line.substr(line.find(':') + 1);
      connection.Write("250 OK\r\n");
    } else if (command == "RCPT") {
      mail.to.push_back(line.substr(line.find(':') + 1));
      connection.Write("250 OK\r\n");
    } else if (command == "DATA") {
      connection.Write("354 End data with <CR><LF>.<CR><LF>\r\n");
      std::string data;
      while (true) {
        if (!connection.ReadLine(line)) return;
        if (line == ".") break;
        // A sender doubles a dot at the start of a line, since a lone dot ends the mail; "..x" is
        // stored as ".x".
        data += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
      }
      mail.data = data;
      {
        std::lock_guard lock(mutex_);
        mails_.push_back(mail);
      }
      arrived_.notify_all();
      // The mail is already stored but never confirmed, so the client waits for an answer that
      // doesn't come.
      if (options_.silentAfterData) return plain.HoldSilent(stop_);
      connection.Write("250 OK: queued\r\n");
    } else if (command == "RSET" || command == "NOOP") {
      connection.Write("250 OK\r\n");
    } else if (command == "QUIT") {
      connection.Write("221 Bye\r\n");
      return;
    } else {
      connection.Write("502 Command not implemented\r\n");
    }
  }
}

// After a timeout this returns what has arrived, which may be fewer than count, so callers check
// the size. The result is a copy made under the lock.
std::vector<SmtpTestServer::Mail> SmtpTestServer::WaitForMails(size_t count, std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  arrived_.wait_for(lock, wait, [&] { return mails_.size() >= count; });
  return mails_;
}

std::vector<std::string> SmtpTestServer::PlainLines() const {
  std::lock_guard lock(mutex_);
  return plainLines_;
}

// Replaces each =?charset?encoding?payload?= word by its decoded bytes and keeps the rest. The
// charset is skipped, not converted. Example: "=?UTF-8?Q?a_b=21?= x" gives "a b! x", as '_' stands
// for a space and =21 for '!'.
std::string DecodeHeaderWords(const std::string& value) {
  std::string out;
  size_t at = 0;
  bool lastWasWord = false;
  while (at < value.size()) {
    const size_t start = value.find("=?", at);
    if (start == std::string::npos) {
      out += value.substr(at);
      break;
    }
    const std::string between = value.substr(at, start - at);
    // Blanks between two encoded words are not part of the text.
    const bool blank = between.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!(lastWasWord && blank)) out += between;
    const size_t charsetEnd = value.find('?', start + 2);
    const size_t encodingEnd = charsetEnd == std::string::npos ? charsetEnd : value.find('?', charsetEnd + 1);
    // The search starts behind the second '?'; from the '?' itself, a payload that begins with '='
    // would look like the closing mark.
    const size_t end = encodingEnd == std::string::npos ? encodingEnd : value.find("?=", encodingEnd + 1);
    if (end == std::string::npos) {
      // A word that is never closed is kept as it stands.
      out += value.substr(start);
      break;
    }
    const char encoding = static_cast<char>(std::toupper(static_cast<unsigned char>(value[charsetEnd + 1])));
    const std::string payload = value.substr(encodingEnd + 1, end - encodingEnd - 1);
    if (encoding == 'B') {
      out += Base64Decode(payload);
    } else {
      for (size_t i = 0; i < payload.size(); ++i) {
        if (payload[i] == '_') {
          out += ' ';
        } else if (payload[i] == '=' && i + 2 < payload.size()) {
          out += static_cast<char>(std::stoi(payload.substr(i + 1, 2), nullptr, 16));
          i += 2;
        } else {
          out += payload[i];
        }
      }
    }
    lastWasWord = true;
    at = end + 2;
  }
  return out;
}

// Finds the first header of that name, whatever its case, and joins its folded lines: "Subject:
// a\r\n b" gives "a b". A missing header gives an empty string. Without a blank line the whole
// message is taken as headers.
std::string HeaderValue(const std::string& message, const std::string& name) {
  const size_t headersEnd = message.find("\r\n\r\n");
  const std::string headers = message.substr(0, headersEnd);
  std::string value;
  bool inside = false;
  size_t at = 0;
  while (at < headers.size()) {
    size_t end = headers.find("\r\n", at);
    if (end == std::string::npos) end = headers.size();
    const std::string line = headers.substr(at, end - at);
    at = end + 2;
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      if (inside) value += line;
      continue;
    }
    if (inside) break;
    const size_t colon = line.find(':');
    if (colon != std::string::npos && Upper(line.substr(0, colon)) == Upper(name)) {
      inside = true;
      value = line.substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.erase(value.begin());
    }
  }
  return value;
}

// Undoes Base64 only; a body in another transfer encoding comes back as it was sent. A message
// without a blank line after its headers gives an empty string.
std::string DecodedBody(const std::string& message) {
  const size_t headersEnd = message.find("\r\n\r\n");
  if (headersEnd == std::string::npos) return {};
  const std::string body = message.substr(headersEnd + 4);
  if (Upper(HeaderValue(message, "Content-Transfer-Encoding")) == "BASE64") return Base64Decode(body);
  return body;
}

}  // namespace services_test
