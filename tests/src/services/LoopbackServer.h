#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

using namespace std::chrono_literals;

// A TCP server on a loopback address for the socket tests: it listens on a free port, and the
// test drives it step by step. Every wait is bounded; the destructor closes everything.
class LoopbackServer {
 public:
  // "127.0.0.1" or "::1". Use Ok() to see whether the address could be bound.
  explicit LoopbackServer(const std::string& address = "127.0.0.1", int backlog = 8);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool Ok() const { return listenFd_ >= 0; }
  int Port() const { return port_; }
  int ListenFd() const { return listenFd_; }

  // Accepts the next connection (closing a previous one); false on time-out.
  bool Accept(std::chrono::milliseconds wait = 3000ms);
  bool Write(const std::vector<uint8_t>& bytes);
  // Reads exactly count bytes; false on time-out or end of stream.
  bool Read(std::vector<uint8_t>& out, size_t count, std::chrono::milliseconds wait = 5000ms);
  // True when the peer closed the connection within the wait.
  bool WaitPeerClosed(std::chrono::milliseconds wait = 3000ms);
  void CloseClient();

 private:
  int listenFd_ = -1;
  int clientFd_ = -1;
  int port_ = 0;
};

// A listener on 127.0.0.1 that never accepts, with its queue filled, so that a further connect to
// it stays pending. Pending() is false when the machine completes every connect anyway.
class PendingListener {
 public:
  PendingListener();
  ~PendingListener();
  PendingListener(const PendingListener&) = delete;
  PendingListener& operator=(const PendingListener&) = delete;

  bool Pending() const { return pending_; }
  int Port() const { return server_.Port(); }

 private:
  LoopbackServer server_{"127.0.0.1", 0};
  std::vector<int> fillers_;
  bool pending_ = false;
};

// One HTTP request as the test server read it.
struct HttpSeen {
  std::string method;
  std::string target;
  std::string headers;  // the raw header block, lower-cased names kept as sent
  std::vector<uint8_t> body;
  bool HasHeader(const std::string& line) const;  // e.g. "User-Agent: ma32"
};

// A small HTTP/1.1 server on 127.0.0.1 for the HTTP tests: it serves connections one after the
// other on its own thread, answering each request with what `respond` returns (raw response
// bytes). An empty answer holds the connection open without replying until the server stops.
// It stops by itself in its destructor.
class HttpTestServer {
 public:
  using Responder = std::function<std::string(const HttpSeen& request)>;

  explicit HttpTestServer(Responder respond);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::string Url(const std::string& path) const;
  int RequestCount() const;
  std::vector<HttpSeen> Requests() const;

  // "HTTP/1.1 <status>" with the headers and body; a Content-Length unless declareLength is off
  // (then the connection closes after the body).
  static std::string Response(int status, const std::string& body, bool declareLength = true,
                              const std::string& extraHeaders = "");

 private:
  void Run();

  Responder respond_;
  LoopbackServer server_;
  mutable std::mutex mutex_;
  std::vector<HttpSeen> seen_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Whether this machine can bind [::1].
bool Ipv6LoopbackAvailable();

// A frame as the socket client writes it.
std::vector<uint8_t> Frame(uint16_t id, const std::vector<uint8_t>& payload);
std::vector<uint8_t> Header(uint16_t id, uint32_t length);

// Waits, bounded, until `ready` holds; the predicate runs under `mutex`.
bool WaitUntil(std::mutex& mutex, std::condition_variable& changed, std::chrono::milliseconds wait,
               const std::function<bool()>& ready);

// Open file descriptors of this process (Linux); -1 elsewhere.
int OpenDescriptorCount();

}  // namespace services_test
