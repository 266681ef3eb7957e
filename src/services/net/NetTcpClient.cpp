/*
 * Drives one non-blocking socket from two sides. Connect resolves the host and starts an attempt;
 * the poll loop in Run completes it, cuts incoming bytes into frames and resumes writes the socket
 * could not take at once. Send writes directly when nothing is in flight and otherwise only
 * queues. The connection and send buffers are shared under obj, handler calls run under
 * eventLock_, and code that needs both takes eventLock_ first; the reverse order could deadlock. A
 * byte in the wake pipe makes a blocked poll return and rebuild its set from the current state.
 */
#include "services/net/NetTcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "services/net/LittleEndian.h"

namespace {

#ifdef MSG_NOSIGNAL
// Without this flag a send to a connection the peer has closed raises SIGPIPE, which ends the
// process by default; with it, send just fails with EPIPE. Platforms that lack it may offer
// SO_NOSIGPIPE, set in OpenSocket.
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

std::string ErrorText(int error) { return std::string(std::strerror(error)); }

void LogError(const std::string& text) { engine::Log::Error("NetTcpClient: " + text); }

// Also marks the descriptor close-on-exec, so a program started by this process does not inherit
// it.
bool SetNonBlocking(int fd) {
  int flags = fcntl(fd, F_GETFL, 0);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

// A socket with the client's options: 512 KiB buffers, Nagle on, linger 0 (a close drops unsent
// data at once), non-blocking. -1 on error, with the reason in `error`.
int OpenSocket(int family, std::string& error) {
  int fd = socket(family, SOCK_STREAM, 0);
  if (fd < 0) {
    error = "socket: " + ErrorText(errno);
    return -1;
  }
  int size = static_cast<int>(NetTcpClient::recvBufferSize);
  int noDelay = 0;
  linger lingerOption{};
  lingerOption.l_onoff = 1;
  lingerOption.l_linger = 0;
  bool ok = setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size)) == 0 &&
            setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size)) == 0 &&
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay)) == 0 &&
            setsockopt(fd, SOL_SOCKET, SO_LINGER, &lingerOption, sizeof(lingerOption)) == 0;
#ifdef SO_NOSIGPIPE
  int one = 1;
  ok = ok && setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof(one)) == 0;
#endif
  ok = ok && SetNonBlocking(fd);
  if (!ok) {
    // The error text is built before close, which may overwrite errno.
    error = "socket options: " + ErrorText(errno);
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

NetTcpClient::NetTcpClient() {
  recvBuffer.resize(recvBufferSize);
  sendBuffer[0].reserve(sendBufferSize);
  sendBuffer[1].reserve(sendBufferSize);
  // Both ends are non-blocking: Run reads until the pipe is empty and must not hang there, and
  // Wake is called with locks held, so a full pipe must not stall it. If pipe fails, the
  // descriptors stay -1 and Connect refuses to start.
  if (pipe(wakePipe_) != 0 || !SetNonBlocking(wakePipe_[0]) || !SetNonBlocking(wakePipe_[1])) {
    LogError("wake pipe: " + ErrorText(errno));
  }
}

NetTcpClient::~NetTcpClient() {
  {
    std::lock_guard events(eventLock_);
    std::lock_guard lock(obj);
    RetireLocked();
    // Set under the same lock as the retirement, so the I/O thread sees both in one pass: it
    // closes the retired socket, then returns.
    stopping_ = true;
  }
  Wake();
  // Joined with both locks released, because the thread may still need them to finish a handler or
  // reach its stopping_ check.
  if (ioThread_.joinable()) ioThread_.join();
  for (int fd : retired_) close(fd);
  for (int fd : wakePipe_) {
    if (fd >= 0) close(fd);
  }
}

// Taking eventLock_ means that a handler running on another thread finishes before it is replaced.
void NetTcpClient::SetOnConnectEvent(ConnectHandler handler) {
  std::lock_guard events(eventLock_);
  onConnect_ = std::move(handler);
}

void NetTcpClient::SetOnDataRecevieEvent(DataHandler handler) {
  std::lock_guard events(eventLock_);
  onData_ = std::move(handler);
}

void NetTcpClient::SetOnDisconnectEvent(DisconnectHandler handler) {
  std::lock_guard events(eventLock_);
  onDisconnect_ = std::move(handler);
}

bool NetTcpClient::IsConnected() const {
  std::lock_guard lock(obj);
  return client && client->connected;
}

// Callers hold eventLock_ as well as obj, so no handler on another thread is running meanwhile.
// Frames not yet written are lost. bytesRead is left alone because it belongs to the I/O thread,
// which resets it when the next connection is up.
void NetTcpClient::RetireLocked() {
  if (client) {
    if (client->fd >= 0) {
      // Wakes a poll on it at once; the I/O thread closes it, so its number is never reused
      // while the thread may still look at it.
      shutdown(client->fd, SHUT_RDWR);
      retired_.push_back(client->fd);
    }
    client.reset();
  }
  // Generations start at 1, so 0 matches no connection and stops the I/O thread's work for the old
  // one.
  currentGeneration_ = 0;
  sendBuffer[0].clear();
  sendBuffer[1].clear();
  sendIndex = 0;
  isSending = false;
  writeOffset = 0;
}

// nextAddress moves on before the attempt, so an address is tried once, whether it fails here or
// later in OnConnectReady. With three addresses and a refusal on the first, the next call starts
// at the second.
bool NetTcpClient::StartAttemptLocked(Connection& connection) {
  while (connection.nextAddress < connection.addresses.size()) {
    const std::vector<uint8_t>& address = connection.addresses[connection.nextAddress++];
    std::string error;
    int fd = OpenSocket(connection.family, error);
    if (fd < 0) {
      LogError(error);
      continue;
    }
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(address.data()),
                       static_cast<socklen_t>(address.size()));
    // EINPROGRESS is the usual result on a non-blocking socket. An immediate success takes the
    // same path: the I/O thread sees the socket writable and raises the connect event.
    if (rc == 0 || errno == EINPROGRESS) {
      connection.fd = fd;
      return true;
    }
    LogError("connect: " + ErrorText(errno));
    // Can be closed right here: the descriptor was never stored in the connection, so the I/O
    // thread has not polled it.
    close(fd);
  }
  return false;
}

bool NetTcpClient::Connect(const std::string& host, int port) {
  {
    std::lock_guard lock(obj);
    // An early exit that spares the lookup. The test is repeated below because no lock is held
    // while the lookup blocks, and the state can change meanwhile.
    if (client && client->connected) return false;
  }
  if (wakePipe_[0] < 0) {
    LogError("no wake pipe, cannot connect");
    return false;
  }
  if (port <= 0 || port > 65535) {
    LogError("bad port " + std::to_string(port));
    return false;
  }
  std::string name = host;
  // getaddrinfo expects an IPv6 literal without its brackets.
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  const int family = host.find(':') != std::string::npos ? AF_INET6 : AF_INET;

  auto connection = std::make_unique<Connection>();
  connection->family = family;
  addrinfo hints{};
  hints.ai_family = family;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  int rc = getaddrinfo(name.c_str(), service.c_str(), &hints, &found);
  if (rc != 0 || found == nullptr) {
    LogError("host lookup of " + name + " failed: " + gai_strerror(rc));
    std::lock_guard events(eventLock_);
    std::lock_guard lock(obj);
    // A failed lookup still abandons an attempt in progress, but leaves an established connection
    // alone.
    if (!(client && client->connected)) RetireLocked();
    Wake();
    return false;
  }
  for (addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(entry->ai_addr);
    // The address bytes are copied because the list is freed below, while later addresses may be
    // tried long after Connect has returned.
    connection->addresses.emplace_back(bytes, bytes + entry->ai_addrlen);
  }
  freeaddrinfo(found);

  std::lock_guard events(eventLock_);
  std::lock_guard lock(obj);
  if (client && client->connected) return false;
  RetireLocked();  // a connection still being made is abandoned, with no event
  if (!StartAttemptLocked(*connection)) {
    LogError("could not start a connection to " + name + ":" + service);
    // The connection retired above may have left a socket for the I/O thread to close.
    Wake();
    return false;
  }
  // Numbered and published under both locks, so the I/O thread cannot see the new socket with an
  // old generation. The atomic copy lets it check for a replacement without taking obj.
  connection->generation = ++nextGeneration_;
  currentGeneration_ = connection->generation;
  msgHead = 0;
  client = std::move(connection);
  EnsureThread();
  Wake();
  return true;
}

bool NetTcpClient::Send(uint16_t msgID, const uint8_t* buffer, uint32_t size) {
  if (size > sendBufferSize) return false;
  if (size > 0 && buffer == nullptr) return false;
  std::lock_guard lock(obj);
  if (!client || !client->connected) return false;
  const int idle = (sendIndex + 1) % 2;
  std::vector<uint8_t>& queue = sendBuffer[idle];
  // The header counts too: an empty queue takes a payload of up to 524282 bytes, since 524282 + 6
  // = 524288.
  if (queue.size() + m_msg_header_size + size > sendBufferSize) return false;
  varn::le::PutU16(queue, msgID);
  varn::le::PutU32(queue, size);
  if (size > 0) queue.insert(queue.end(), buffer, buffer + size);
  // With no write in flight both buffers are empty, so the one just filled becomes current. With
  // sendIndex 0, the first frame goes into buffer 1 and sendIndex becomes 1; frames sent before
  // that write ends collect in buffer 0 and follow it, which keeps the order of the calls.
  if (!isSending) {
    isSending = true;
    sendIndex = idle;
    writeOffset = 0;
    std::string error;
    if (!WriteLocked(client->fd, error)) {
      LogError("write: " + error);
      isSending = false;
      queue.clear();
      return false;
    }
    // The I/O thread may be blocked in a poll that does not ask for POLLOUT; the wake-up makes it
    // include it.
    if (isSending) Wake();  // the rest goes out when the socket can take it
  }
  return true;
}

bool NetTcpClient::WriteLocked(int fd, std::string& error) {
  while (isSending) {
    std::vector<uint8_t>& current = sendBuffer[sendIndex];
    while (writeOffset < current.size()) {
      ssize_t n = ::send(fd, current.data() + writeOffset, current.size() - writeOffset, kSendFlags);
      if (n > 0) {
        writeOffset += static_cast<size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      // The socket is full, which is no error: isSending and writeOffset keep the place, and
      // OnWritable continues from there.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
      error = n < 0 ? ErrorText(errno) : "socket took no bytes";
      return false;
    }
    // This buffer is out: move on to the other one when it holds frames.
    current.clear();
    writeOffset = 0;
    sendIndex = (sendIndex + 1) % 2;
    isSending = !sendBuffer[sendIndex].empty();
  }
  return true;
}

void NetTcpClient::Close() {
  std::lock_guard events(eventLock_);
  std::lock_guard lock(obj);
  RetireLocked();
  Wake();
}

void NetTcpClient::Drop() {
  // Read without a lock; Shutdown compares it again under obj, so a connection that replaces this
  // one in between is not hit. The disconnect handler runs on the calling thread here.
  uint64_t generation = currentGeneration_;
  if (generation != 0) Shutdown(generation, "connection dropped by its owner");
}

void NetTcpClient::Wake() {
  if (wakePipe_[1] < 0) return;
  const uint8_t byte = 1;
  ssize_t n = write(wakePipe_[1], &byte, 1);
  (void)n;  // a full pipe already holds a wake-up
}

bool NetTcpClient::WaitDrained(std::chrono::milliseconds limit) {
  {
    std::lock_guard lock(obj);
    if (!ioThread_.joinable()) return true;
  }
  std::unique_lock drain(drainMutex_);
  // If drainAsked_ was 4, this ticket is 5, and the wait ends once drainAnswered_ reaches 5.
  // Called from a handler on the I/O thread it can only time out, since that thread would have to
  // answer.
  const uint64_t ticket = ++drainAsked_;
  Wake();
  return drained_.wait_for(drain, limit, [&] { return drainAnswered_ >= ticket; });
}

void NetTcpClient::EnsureThread() {
  if (!ioThread_.joinable()) ioThread_ = std::thread([this] { Run(); });
}

void NetTcpClient::Shutdown(uint64_t generation, const std::string& reason) {
  std::lock_guard events(eventLock_);
  {
    std::lock_guard lock(obj);
    if (!client || client->generation != generation) return;  // already replaced: no event
    RetireLocked();
  }
  LogError(reason);
  if (onDisconnect_) onDisconnect_();
}

void NetTcpClient::RaiseConnect(uint64_t generation, int result) {
  std::lock_guard events(eventLock_);
  if (currentGeneration_ != generation) return;
  if (onConnect_) onConnect_(result);
}

void NetTcpClient::Run() {
  for (;;) {
    pollfd fds[2]{};
    nfds_t count = 1;
    uint64_t generation = 0;
    bool connecting = false;
    {
      std::lock_guard lock(obj);
      // Done before the poll set is built, the one point in the loop where no descriptor from an
      // earlier pass is still in use.
      for (int fd : retired_) close(fd);
      retired_.clear();
      if (stopping_) return;
      fds[0].fd = wakePipe_[0];
      fds[0].events = POLLIN;
      if (client && client->fd >= 0) {
        generation = client->generation;
        connecting = !client->connected;
        fds[1].fd = client->fd;
        // POLLOUT is requested only with data to send, as an idle socket is nearly always writable
        // and poll would return without pause. While connecting, it signals the end of the
        // attempt, good or bad.
        fds[1].events = connecting ? POLLOUT : static_cast<short>(POLLIN | (isSending ? POLLOUT : 0));
        count = 2;
      }
    }
    // Nothing ready at once: every drain request made before this look is answered.
    const uint64_t asked = drainAsked_;
    int ready = poll(fds, count, 0);
    if (ready == 0) {
      {
        std::lock_guard drain(drainMutex_);
        drainAnswered_ = asked;
      }
      drained_.notify_all();
      ready = poll(fds, count, -1);
    }
    if (ready < 0) {
      if (errno == EINTR) continue;
      LogError("poll: " + ErrorText(errno));
      continue;
    }
    if (fds[0].revents != 0) {
      uint8_t drain[64];
      while (read(wakePipe_[0], drain, sizeof(drain)) > 0) {
      }
    }
    if (count < 2 || fds[1].revents == 0) continue;
    if (connecting) {
      OnConnectReady(generation, fds[1].revents);
      continue;
    }
    // Hang-ups and errors go through the read path, so bytes that arrived before the close are
    // still handed out. Reading may end the connection; OnWritable checks the generation again.
    if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) OnReadable(generation, fds[1].fd);
    if (fds[1].revents & POLLOUT) OnWritable(generation, fds[1].fd);
  }
}

void NetTcpClient::OnConnectReady(uint64_t generation, short revents) {
  (void)revents;
  int result = kConnected;
  {
    std::lock_guard lock(obj);
    if (!client || client->generation != generation || client->fd < 0) return;
    int error = 0;
    socklen_t length = sizeof(error);
    // Writability alone does not mean success; SO_ERROR holds the outcome of the attempt.
    if (getsockopt(client->fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error == 0) {
      client->connected = true;
      // Drops any partial frame left over from the previous connection.
      bytesRead = 0;
    } else {
      LogError("connect: " + ErrorText(error));
      retired_.push_back(client->fd);
      // Cleared so that RetireLocked does not queue the same descriptor for closing twice.
      client->fd = -1;
      if (StartAttemptLocked(*client)) return;  // the next address of the host
      result = kConnectError;
    }
  }
  // Raised after obj is released, so the handler can call Send at once. Failures of earlier
  // addresses stay silent; one event reports the final outcome.
  RaiseConnect(generation, result);
}

void NetTcpClient::OnReadable(uint64_t generation, int fd) {
  if (currentGeneration_ != generation) return;
  for (;;) {
    if (bytesRead >= recvBufferSize) {
      Shutdown(generation, "receive buffer overrun");  // unreachable: frames are checked to fit
      return;
    }
    ssize_t n = recv(fd, recvBuffer.data() + bytesRead, recvBufferSize - bytesRead, 0);
    if (n > 0) {
      bytesRead += static_cast<uint32_t>(n);
      if (!HandOutFrames(generation)) return;
      continue;
    }
    if (n == 0) {
      Shutdown(generation, "connection closed by the peer");
      return;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    Shutdown(generation, "read: " + ErrorText(errno));
    return;
  }
}

// Hands out the complete frames at the front of the buffer and moves the rest to the start. With
// 20 bytes read and a first payload of 10, the frame takes 16; the 4 left are less than a header
// and wait for more. False means the connection is gone and the caller must stop reading.
bool NetTcpClient::HandOutFrames(uint64_t generation) {
  uint32_t start = 0;
  {
    std::lock_guard events(eventLock_);
    while (bytesRead - start >= m_msg_header_size) {
      if (currentGeneration_ != generation) return false;  // closed by a handler
      const uint8_t* header = recvBuffer.data() + start;
      const int32_t length = varn::le::GetI32(header + 2);
      // The largest frame, 6 + 524282 bytes, fills the buffer exactly, so an incomplete frame
      // always leaves room for the next read.
      if (length < 0 || length > kMaxFramePayload) {
        Shutdown(generation, "frame of " + std::to_string(length) + " bytes can never fit, message id " +
                                 std::to_string(varn::le::GetU16(header)));
        return false;
      }
      const uint32_t frameSize = m_msg_header_size + static_cast<uint32_t>(length);
      if (bytesRead - start < frameSize) break;
      if (onData_) {
        onData_(varn::le::GetU16(header), std::span<const uint8_t>(recvBuffer.data(), bytesRead),
                start + m_msg_header_size, static_cast<uint32_t>(length));
      }
      start += frameSize;
    }
    // Catches a close made by the handler of the last frame, which the check inside the loop does
    // not see.
    if (currentGeneration_ != generation) return false;
  }
  if (start == bytesRead) {
    bytesRead = 0;
  } else if (start > 0) {
    std::memmove(recvBuffer.data(), recvBuffer.data() + start, bytesRead - start);
    bytesRead -= start;
  }
  return true;
}

void NetTcpClient::OnWritable(uint64_t generation, int fd) {
  std::string error;
  {
    std::lock_guard lock(obj);
    if (!client || client->generation != generation || !isSending) return;
    if (WriteLocked(fd, error)) return;
  }
  // Called after obj is released: Shutdown locks obj itself, and the mutex is not recursive.
  Shutdown(generation, "write: " + error);
}
