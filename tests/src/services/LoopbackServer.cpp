/*
 * Gives the socket and HTTP tests local peers built directly on POSIX sockets. LoopbackServer
 * holds one listening descriptor and at most one accepted client, with -1 meaning none, and the
 * test calls Accept before it reads or writes. HttpTestServer uses just the listening descriptor
 * of its LoopbackServer and runs its own accept loop on a thread, sharing the requests it has seen
 * under a mutex. Waits for input go through WaitFd, so they end by time-out or notice a stop flag.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "services/net/LittleEndian.h"

namespace services_test {

namespace {

// An interrupted poll starts again with the full wait. Hang-up and error events also count as
// ready, since poll reports them unasked; the accept or recv that follows tells them from data.
bool WaitFd(int fd, short events, std::chrono::milliseconds wait) {
  pollfd p{fd, events, 0};
  int rc;
  do {
    rc = poll(&p, 1, static_cast<int>(wait.count()));
  } while (rc < 0 && errno == EINTR);
  return rc > 0;
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& address, int backlog) {
  const bool v6 = address.find(':') != std::string::npos;
  int fd = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return;
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  // The zeroed storage leaves the port at 0, which makes bind pick a free one; getsockname below
  // reads back which.
  sockaddr_storage storage{};
  socklen_t length = 0;
  if (v6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
    a->sin6_family = AF_INET6;
    inet_pton(AF_INET6, address.c_str(), &a->sin6_addr);
    length = sizeof(sockaddr_in6);
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&storage);
    a->sin_family = AF_INET;
    inet_pton(AF_INET, address.c_str(), &a->sin_addr);
    length = sizeof(sockaddr_in);
  }
  if (bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(fd, backlog) != 0) {
    close(fd);
    return;
  }
  socklen_t bound = sizeof(storage);
  getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &bound);
  port_ = v6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port)
             : ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
  // Set last, because Ok() looks at nothing else: every early return above leaves it at -1.
  listenFd_ = fd;
}

LoopbackServer::~LoopbackServer() {
  CloseClient();
  if (listenFd_ >= 0) close(listenFd_);
}

bool LoopbackServer::Accept(std::chrono::milliseconds wait) {
  CloseClient();
  if (listenFd_ < 0 || !WaitFd(listenFd_, POLLIN, wait)) return false;
  clientFd_ = accept(listenFd_, nullptr, nullptr);
  return clientFd_ >= 0;
}

bool LoopbackServer::Write(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE would
    // end the test process. send may take only part, so the loop goes on from done.
    ssize_t n = send(clientFd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool LoopbackServer::Read(std::vector<uint8_t>& out, size_t count, std::chrono::milliseconds wait) {
  out.resize(count);
  size_t done = 0;
  // One deadline covers the whole read. Each turn polls only for what is left, so a peer that
  // trickles bytes can't stretch the wait.
  const auto end = std::chrono::steady_clock::now() + wait;
  while (done < count) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !WaitFd(clientFd_, POLLIN, left)) return false;
    ssize_t n = recv(clientFd_, out.data() + done, count - done, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool LoopbackServer::WaitPeerClosed(std::chrono::milliseconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  uint8_t sink[4096];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !WaitFd(clientFd_, POLLIN, left)) return false;
    ssize_t n = recv(clientFd_, sink, sizeof(sink), 0);
    // Data still arriving is thrown away. A reset connection counts as closed, just as an orderly
    // end does.
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return true;
  }
}

void LoopbackServer::CloseClient() {
  if (clientFd_ >= 0) close(clientFd_);
  // Makes a second call harmless: the kernel may already have given the old number to another
  // descriptor.
  clientFd_ = -1;
}

PendingListener::PendingListener() {
  if (!server_.Ok()) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server_.Port()));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  // Connects that complete take up places in the queue. The first one still unfinished after 300
  // ms shows that the queue is full and ends the loop.
  for (int i = 0; i < 8 && !pending_; ++i) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    // Stored before connect, so the destructor closes it whichever way the loop is left.
    fillers_.push_back(fd);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) continue;
    if (errno != EINPROGRESS) return;
    pending_ = !WaitFd(fd, POLLOUT, 300ms);
  }
}

PendingListener::~PendingListener() {
  for (int fd : fillers_) close(fd);
}

bool HttpSeen::HasHeader(const std::string& line) const {
  // The line breaks on both sides force a whole-line match: "A: b" doesn't match "A: bc". The last
  // header matches too, because Run keeps its line break.
  return headers.find("\r\n" + line + "\r\n") != std::string::npos;
}

HttpTestServer::HttpTestServer(Responder respond) : respond_(std::move(respond)) {
  thread_ = std::thread([this] { Run(); });
}

HttpTestServer::~HttpTestServer() {
  // Run looks at the flag between polls of 50 ms. The join must finish before the members it uses
  // are destroyed.
  stop_ = true;
  thread_.join();
}

std::string HttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(server_.Port()) + path;
}

int HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(seen_.size());
}

std::vector<HttpSeen> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

// Each line in extraHeaders must bring its own line break. Response(200, "ok") gives "HTTP/1.1 200
// Status", "Content-Length: 2", an empty line and "ok".
std::string HttpTestServer::Response(int status, const std::string& body, bool declareLength,
                                     const std::string& extraHeaders) {
  std::string out = "HTTP/1.1 " + std::to_string(status) + " Status\r\n" + extraHeaders;
  if (declareLength) {
    out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  } else {
    out += "Connection: close\r\n";
  }
  return out + "\r\n" + body;
}

void HttpTestServer::Run() {
  const int listenFd = server_.ListenFd();
  while (!stop_ && listenFd >= 0) {
    if (!WaitFd(listenFd, POLLIN, 50ms)) continue;
    int fd = accept(listenFd, nullptr, nullptr);
    if (fd < 0) continue;
    // One request per connection: read the header block, then the body by its length.
    std::string data;
    HttpSeen seen;
    size_t headerEnd = std::string::npos;
    size_t bodyLength = 0;
    bool complete = false;
    while (!stop_ && !complete) {
      if (!WaitFd(fd, POLLIN, 50ms)) continue;
      char chunk[4096];
      ssize_t n = recv(fd, chunk, sizeof(chunk), 0);
      if (n <= 0) break;
      data.append(chunk, static_cast<size_t>(n));
      // Searches all the data so far, so an end marker split over two reads is still found.
      if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
        seen.headers = data.substr(0, headerEnd + 2);
        size_t space = seen.headers.find(' ');
        seen.method = seen.headers.substr(0, space);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 6 - 3 - 1 = 2 characters
        // from 4: "/a".
        seen.target = seen.headers.substr(space + 1, seen.headers.find(' ', space + 1) - space - 1);
        for (const char* name : {"Content-Length: ", "content-length: "}) {
          size_t at = seen.headers.find(name);
          if (at != std::string::npos) bodyLength = std::stoul(seen.headers.substr(at + std::strlen(name)));
        }
      }
      complete = headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength;
    }
    if (complete) {
      seen.body.assign(data.begin() + static_cast<long>(headerEnd + 4), data.end());
      {
        std::lock_guard lock(mutex_);
        // Recorded before the responder runs, so the test can see a request whose answer is held
        // back. The lock is released first, so a responder may call Requests() itself.
        seen_.push_back(seen);
      }
      const std::string answer = respond_(seen);
      if (answer.empty()) {
        char sink;
        // The wait also ends when the client hangs up, which lets the loop serve the next
        // connection.
        while (!stop_) {
          if (WaitFd(fd, POLLIN, 50ms) && recv(fd, &sink, 1, 0) <= 0) break;
        }
      } else {
        size_t done = 0;
        while (done < answer.size()) {
          ssize_t n = send(fd, answer.data() + done, answer.size() - done, MSG_NOSIGNAL);
          if (n <= 0) break;
          done += static_cast<size_t>(n);
        }
      }
    }
    // Ends the stream, which is how a client finds the end of a body sent without a length.
    shutdown(fd, SHUT_WR);
    close(fd);
  }
}

bool Ipv6LoopbackAvailable() {
  LoopbackServer probe("::1");
  return probe.Ok();
}

std::vector<uint8_t> Header(uint16_t id, uint32_t length) {
  std::vector<uint8_t> out;
  // Six bytes, low byte first: Header(0x1234, 3) gives 34 12 03 00 00 00.
  varn::le::PutU16(out, id);
  varn::le::PutU32(out, length);
  return out;
}

std::vector<uint8_t> Frame(uint16_t id, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out = Header(id, static_cast<uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

bool WaitUntil(std::mutex& mutex, std::condition_variable& changed, std::chrono::milliseconds wait,
               const std::function<bool()>& ready) {
  std::unique_lock lock(mutex);
  // The predicate is tested before the first sleep, so a change made earlier isn't missed; the
  // result is its last value.
  return changed.wait_for(lock, wait, ready);
}

int OpenDescriptorCount() {
  std::error_code error;
  int count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    ++count;
  }
  return error ? -1 : count;
}

}  // namespace services_test
