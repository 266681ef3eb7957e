#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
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
