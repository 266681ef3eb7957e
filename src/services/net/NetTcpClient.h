#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

// The TCP client under the message session. It connects to a host and port, writes messages as
// frames through two alternating send buffers (a message can be queued while another write is in
// flight), cuts the received stream back into frames and reports connect results, frames and the
// loss of the connection through three events, raised on its own I/O thread.
//
// Frame, both directions, little-endian: message id (u16), payload length (u32 on send, read as
// signed), payload. The header is 6 bytes.
//
// Threads: Connect, Send and Close are called from the main thread (or from inside an event
// handler). One background I/O thread per client, started at the first Connect, polls the
// current socket and a wake pipe; it alone reads, and it alone closes sockets. Every connection
// carries a generation: once Close or Connect has replaced a connection, none of its events is
// raised any more, so no completion of an abandoned socket reaches the owner. Events are raised
// under an event lock that Close and Connect also take: when they return, no handler of the old
// connection is running. Handlers must only queue work; they may call Send and Close.
class NetTcpClient {
 public:
  static constexpr uint32_t m_msg_header_size = 6;
  static constexpr uint32_t recvBufferSize = 524288;
  static constexpr uint32_t sendBufferSize = 524288;
  // The largest payload a received frame may announce: it must fit the receive buffer.
  static constexpr int32_t kMaxFramePayload = static_cast<int32_t>(recvBufferSize - m_msg_header_size);

  // Connect results.
  static constexpr int kConnected = 0;
  static constexpr int kConnectError = 1;
  static constexpr int kConnectNotConnected = 2;

  using ConnectHandler = std::function<void(int result)>;
  // The frame's payload is buffer[offset, offset + size). The buffer is reused by the next read:
  // copy what is needed before returning.
  using DataHandler =
      std::function<void(uint16_t msgId, std::span<const uint8_t> buffer, uint32_t offset, uint32_t size)>;
  using DisconnectHandler = std::function<void()>;

  NetTcpClient();
  ~NetTcpClient();
  NetTcpClient(const NetTcpClient&) = delete;
  NetTcpClient& operator=(const NetTcpClient&) = delete;

  void SetOnConnectEvent(ConnectHandler handler);
  void SetOnDataRecevieEvent(DataHandler handler);
  void SetOnDisconnectEvent(DisconnectHandler handler);

  // Starts an asynchronous connect: IPv6 when host contains ':' (brackets allowed), IPv4
  // otherwise. The host lookup blocks. False while a connection is up, and on any error (logged).
  // A connection still being made is abandoned first.
  bool Connect(const std::string& host, int port);
  // Queues one frame. False without a connected socket, for a payload above 524288 bytes, or when
  // the idle send buffer cannot take the frame.
  bool Send(uint16_t msgID, const uint8_t* buffer, uint32_t size);
  // Closes the current connection in every state (connecting or connected); raises no event.
  void Close();
  // Drops the current connection as a failure: it is closed and OnDisconnectEvent is raised once.
  // For the owner's own limits (a flooded inbox).
  void Drop();

  bool IsConnected() const;

  // Waits until the I/O thread has drained its queue: it has handled everything that was ready
  // when this was called (bytes that had reached the socket read and their frames handed out, a
  // finished write's buffer swapped, a closed connection's socket closed) and found nothing more
  // to do. True at once without an I/O thread; false when `limit` passed first. For callers
  // that must know that nothing more is on its way (tests of what does not arrive).
  bool WaitDrained(std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

 private:
  struct Connection {
    uint64_t generation = 0;
    int fd = -1;
    bool connected = false;
    std::vector<std::vector<uint8_t>> addresses;  // sockaddr bytes, tried in order
    size_t nextAddress = 0;
    int family = 0;
  };

  // All below with `obj` held unless noted.
  void RetireLocked();
  bool StartAttemptLocked(Connection& connection);  // opens the next address; false when none left
  bool WriteLocked(int fd, std::string& error);      // writes what it can; false on a hard error
  void Wake();
  void EnsureThread();

  // I/O thread.
  void Run();
  void OnConnectReady(uint64_t generation, short revents);
  void OnReadable(uint64_t generation, int fd);
  void OnWritable(uint64_t generation, int fd);
  bool HandOutFrames(uint64_t generation);
  // Ends the connection of `generation` after a failure; the disconnect event when it was current.
  void Shutdown(uint64_t generation, const std::string& reason);
  void RaiseConnect(uint64_t generation, int result);

  mutable std::mutex obj;                // the connection and the send buffers
  std::recursive_mutex eventLock_;       // event delivery against Close/Connect/Shutdown
  std::unique_ptr<Connection> client;
  std::atomic<uint64_t> currentGeneration_{0};
  uint64_t nextGeneration_ = 0;
  std::vector<int> retired_;             // sockets the I/O thread closes next
  std::array<std::vector<uint8_t>, 2> sendBuffer;
  int sendIndex = 0;
  bool isSending = false;
  size_t writeOffset = 0;
  uint32_t msgHead = 0;
  bool stopping_ = false;

  ConnectHandler onConnect_;             // guarded by eventLock_
  DataHandler onData_;
  DisconnectHandler onDisconnect_;

  // I/O thread only.
  std::vector<uint8_t> recvBuffer;
  uint32_t bytesRead = 0;

  // Drain requests: the I/O thread answers every request made before a poll that found nothing.
  std::mutex drainMutex_;
  std::condition_variable drained_;
  std::atomic<uint64_t> drainAsked_{0};
  uint64_t drainAnswered_ = 0;          // guarded by drainMutex_

  int wakePipe_[2] = {-1, -1};
  std::thread ioThread_;
};
