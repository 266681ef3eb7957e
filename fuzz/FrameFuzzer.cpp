// The socket client's frame reader on any byte stream: a loopback server sends the input in
// pieces (the first byte sets their size) and closes. Every frame handed out lies inside the
// receive buffer, and the connection ends with one disconnect event.

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "LoopbackServer.h"
#include "services/net/NetTcpClient.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

struct Events {
  std::mutex lock;
  std::condition_variable changed;
  int connects = 0;
  int connected = -1;
  int disconnects = 0;
  size_t payload = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static services_test::LoopbackServer* server = new services_test::LoopbackServer();
  if (!server->Ok()) Fail("no loopback server");
  if (size < 1) return 0;
  const size_t piece = 1 + data[0] % 64 * 97;
  Events events;
  {
    NetTcpClient client;
    client.SetOnConnectEvent([&](int result) {
      std::lock_guard hold(events.lock);
      ++events.connects;
      events.connected = result;
      events.changed.notify_all();
    });
    client.SetOnDataRecevieEvent([&](uint16_t, std::span<const uint8_t> buffer, uint32_t offset, uint32_t length) {
      if (static_cast<size_t>(offset) + length > buffer.size()) Fail("a frame past the receive buffer");
      std::lock_guard hold(events.lock);
      for (uint32_t i = 0; i < length; ++i) events.payload += buffer[offset + i];
    });
    client.SetOnDisconnectEvent([&] {
      std::lock_guard hold(events.lock);
      ++events.disconnects;
      events.changed.notify_all();
    });
    if (!client.Connect("127.0.0.1", server->Port())) Fail("connect refused");
    if (!server->Accept()) Fail("no connection to accept");
    {
      std::unique_lock hold(events.lock);
      events.changed.wait_for(hold, std::chrono::seconds(5), [&] { return events.connects > 0; });
      if (events.connected != NetTcpClient::kConnected) Fail("the client did not connect");
    }
    for (size_t at = 1; at < size; at += piece) {
      const size_t end = std::min(size, at + piece);
      if (!server->Write(std::vector<uint8_t>(data + at, data + end))) break;  // dropped by the client
    }
    server->CloseClient();
    std::unique_lock hold(events.lock);
    events.changed.wait_for(hold, std::chrono::seconds(5), [&] { return events.disconnects > 0; });
    if (events.disconnects != 1) Fail("the end of the stream did not raise one disconnect");
  }
  return 0;
}
