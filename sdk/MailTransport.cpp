#include "sdk/MailTransport.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <thread>

#include "sdk/CurrentInstance.h"
#include "sdk/ServiceFrame.h"

namespace sdk {

namespace {

std::string Base64(std::string_view bytes) {
  static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += i + 1 < bytes.size() ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

// The length of the UTF-8 character that begins with `lead` (1 for a stray byte).
size_t CharLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string EncodeHeaderText(std::string_view text) {
  // "=?UTF-8?B?" + "?=" is 12 characters; 63 left hold 45 bytes of text (60 base64 characters).
  constexpr size_t kBytesPerWord = 45;
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size()) {
      const size_t length = std::min(CharLength(static_cast<unsigned char>(text[end])), text.size() - end);
      if (end + length - start > kBytesPerWord) break;
      end += length;
    }
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64(text.substr(start, end - start)) + "?=";
    start = end;
  }
  return out;
}

bool IsPlainMailbox(std::string_view address) {
  const size_t at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= address.size() || address.size() > 254) return false;
  if (address.find('@', at + 1) != std::string_view::npos) return false;
  for (char c : address) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || std::strchr("<>,;:\"()[]\\", c) != nullptr) return false;
  }
  return true;
}

std::string BuildMailText(const MailMessage& message, std::string_view date) {
  std::string text;
  text += "Date: " + std::string(date) + "\r\n";
  text += "From: <" + message.from + ">\r\n";
  text += "To: <" + message.to + ">\r\n";
  text += "Subject: " + EncodeHeaderText(message.subject) + "\r\n";
  text += "MIME-Version: 1.0\r\n";
  text += "Content-Type: text/plain; charset=UTF-8\r\n";
  text += "Content-Transfer-Encoding: base64\r\n";
  text += "\r\n";
  const std::string body = Base64(message.body);
  for (size_t i = 0; i < body.size(); i += 76) text += body.substr(i, 76) + "\r\n";
  return text;
}

std::string MailDateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday % 7], utc.tm_mday,
                kMonths[utc.tm_mon % 12], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

// ---- libcurl ------------------------------------------------------------------------------

namespace {

struct Upload {
  std::string text;
  size_t offset = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const size_t room = size * count;
  const size_t left = upload->text.size() - upload->offset;
  const size_t n = std::min(room, left);
  std::memcpy(buffer, upload->text.data() + upload->offset, n);
  upload->offset += n;
  return n;
}

// Any trace of the secret is cut out of a text that may reach a log.
std::string WithoutSecret(std::string text, const std::string& secret) {
  if (secret.empty()) return text;
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) text.replace(at, secret.size(), "***");
  return text;
}

void EnsureCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Set while the process ends: every send under way gives up at its next progress call.
std::atomic<bool>& Cancelled() {
  static std::atomic<bool> cancelled{false};
  return cancelled;
}

// One send's deadline and sockets. libcurl's progress calls (at least once a second, also while
// it waits for a reply) end the send at its deadline or when the process ends; its sockets are
// shut down then, so that libcurl's farewell (QUIT, waiting for its answer) cannot add a wait of
// its own.
struct Transfer {
  std::chrono::steady_clock::time_point end;
  bool passed = false;
  std::vector<curl_socket_t> sockets;

  void CutOff() {
    for (curl_socket_t fd : sockets) ::shutdown(fd, SHUT_RDWR);
  }
};

int CheckDeadline(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  const bool late = std::chrono::steady_clock::now() >= transfer->end;
  if (!Cancelled() && !late) return 0;
  transfer->passed = late && !Cancelled();
  transfer->CutOff();
  return 1;
}

curl_socket_t OpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
  const curl_socket_t fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (fd == CURL_SOCKET_BAD) return fd;
  static_cast<Transfer*>(user)->sockets.push_back(fd);
  return fd;
}

int CloseSocket(void* user, curl_socket_t fd) {
  auto& sockets = static_cast<Transfer*>(user)->sockets;
  sockets.erase(std::remove(sockets.begin(), sockets.end(), fd), sockets.end());
  return ::close(fd);
}

}  // namespace

MailResult CurlMailTransport::Send(const SmtpAccount& account, const MailMessage& message) {
  if (account.host.empty() || account.host.find_first_of("/?#@ \r\n") != std::string::npos) {
    return {false, "the mail server's host name is not usable"};
  }
  if (!IsPlainMailbox(message.from) || !IsPlainMailbox(message.to)) return {false, "a mail address is not usable"};
  EnsureCurl();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return {false, "the mail client could not start"};
  const bool implicit = account.security == SmtpAccount::Security::ImplicitTls;
  const int port = account.port > 0 ? account.port : implicit ? 465 : 587;
  const std::string url = std::string(implicit ? "smtps://" : "smtp://") + account.host + ":" + std::to_string(port);
  const std::string from = "<" + message.from + ">";
  Upload upload{BuildMailText(message, MailDateNow()), 0};
  curl_slist* recipients = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
  char errorText[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!account.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, account.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadUpload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  // Each phase is bounded by the whole send's time: the connection, every reply (libcurl would
  // otherwise wait 120 s for one, the answer to the message among them) and the whole exchange.
  const long total = std::max(1L, account.totalTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::clamp(account.connectTimeoutSeconds, 1L, total));
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, total);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, total);
  Transfer transfer;
  transfer.end = std::chrono::steady_clock::now() + std::chrono::seconds(total);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckDeadline);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &CloseSocket);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &transfer);

  const CURLcode code = Cancelled() ? CURLE_ABORTED_BY_CALLBACK : curl_easy_perform(curl);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  if (code == CURLE_OK) return {true, ""};
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    if (transfer.passed) return {false, "the send took longer than " + std::to_string(total) + " s"};
    return {false, "the send was cancelled: the game is ending"};
  }
  std::string error = curl_easy_strerror(code);
  if (errorText[0] != '\0') error += ": " + std::string(errorText);
  return {false, WithoutSecret(error, account.password)};
}

// ---- recording ----------------------------------------------------------------------------

MailResult RecordingMailTransport::Send(const SmtpAccount& account, const MailMessage& message) {
  std::lock_guard lock(mutex_);
  accounts_.push_back(account);
  sent_.push_back(message);
  return result_;
}

void RecordingMailTransport::SetResult(MailResult result) {
  std::lock_guard lock(mutex_);
  result_ = std::move(result);
}

std::vector<MailMessage> RecordingMailTransport::Sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

std::vector<SmtpAccount> RecordingMailTransport::Accounts() const {
  std::lock_guard lock(mutex_);
  return accounts_;
}

// ---- the process's transport and the background sends -------------------------------------

namespace {

CurrentInstance<MailTransport>& TheCurrent() {
  static CurrentInstance<MailTransport> current;
  return current;
}

// One worker thread takes the sends in turn from a queue; it starts with the first send and
// ends with the process (or StopBackgroundMail).
struct Job {
  std::shared_ptr<MailTransport> transport;
  SmtpAccount account;
  MailMessage message;
  std::function<void(const MailResult&)> done;
};

struct Worker {
  std::mutex mutex;
  std::condition_variable wake;     // a job came, or the worker must stop
  std::condition_variable changed;  // a job ended, or the worker did
  std::deque<Job> jobs;
  std::thread thread;
  bool running = false;  // the thread was started and has not ended
  bool busy = false;
  bool stopping = false;

  void Run() {
    while (true) {
      Job job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) break;
        job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
      }
      MailResult result = job.transport->Send(job.account, job.message);
      if (!Cancelled()) {
        PostToMainThread([done = std::move(job.done), result] {
          if (done) done(result);
        });
      }
      // The job (its transport among it) is let go before the worker says it is idle.
      job = Job{};
      {
        std::lock_guard lock(mutex);
        busy = false;
      }
      changed.notify_all();
    }
    {
      std::lock_guard lock(mutex);
      running = false;
    }
    changed.notify_all();
  }
};

Worker& TheWorker() {
  // Never destroyed: the process's end stops it through StopAtExit, before libcurl's and
  // OpenSSL's clean-up, and a destructor must not wait for it again.
  static Worker* worker = new Worker;
  return *worker;
}

// How long the process's end waits for a send to give up; libcurl checks at least once a second.
constexpr auto kExitWait = std::chrono::seconds(3);

void StopAtExit() {
  if (!StopBackgroundMail(kExitWait)) {
    // Still inside libcurl: ending normally would clean OpenSSL up under it.
    std::fputs("quessel: a mail send did not stop in time; ending at once\n", stderr);
    std::fflush(nullptr);
    std::_Exit(1);
  }
}

}  // namespace

static std::shared_ptr<MailTransport> SharedTransport() {
  return TheCurrent().Shared([]() -> std::shared_ptr<MailTransport> { return std::make_shared<CurlMailTransport>(); });
}

MailTransport& GetMailTransport() { return *SharedTransport(); }

void SetMailTransport(std::shared_ptr<MailTransport> transport) { TheCurrent().Set(std::move(transport)); }

void SendMailInBackground(SmtpAccount account, MailMessage message, std::function<void(const MailResult&)> done) {
  // The job keeps its transport alive, also when another one is set meanwhile.
  Job job{SharedTransport(), std::move(account), std::move(message), std::move(done)};
  Worker& worker = TheWorker();
  std::lock_guard lock(worker.mutex);
  if (worker.stopping) return;  // the process is ending
  if (!worker.running) {
    if (worker.thread.joinable()) worker.thread.join();  // an earlier worker that was stopped
    // libcurl's global set-up (and OpenSSL's, which registers its clean-up at exit) comes first,
    // so the stop registered after it runs before that clean-up.
    EnsureCurl();
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(&StopAtExit); });
    Cancelled() = false;
    worker.running = true;
    worker.thread = std::thread([&worker] { worker.Run(); });
  }
  worker.jobs.push_back(std::move(job));
  worker.wake.notify_one();
}

void WaitForBackgroundMail() {
  Worker& worker = TheWorker();
  std::unique_lock lock(worker.mutex);
  worker.changed.wait(lock, [&] { return !worker.running || (worker.jobs.empty() && !worker.busy); });
}

bool StopBackgroundMail(std::chrono::milliseconds wait) {
  Worker& worker = TheWorker();
  std::unique_lock lock(worker.mutex);
  if (!worker.running && !worker.thread.joinable()) return true;
  worker.stopping = true;
  worker.jobs.clear();
  Cancelled() = true;
  worker.wake.notify_all();
  const bool ended = worker.changed.wait_for(lock, wait, [&] { return !worker.running; });
  if (!ended) return false;
  std::thread thread = std::move(worker.thread);
  worker.stopping = false;
  lock.unlock();
  if (thread.joinable()) thread.join();
  return true;
}

}  // namespace sdk
