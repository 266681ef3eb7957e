/*
 * Runs NetTcpClient against real loopback sockets and checks both the bytes on the wire and the
 * events it raises. A test drives the server side step by step, while Events collects results,
 * frames and disconnects from the client's I/O thread under one mutex. Connect only starts an
 * attempt, so tests wait for the connect event before they rely on it. To show that something did
 * not happen they call WaitDrained first and read the records afterwards. The cases cover framing,
 * full buffers, impossible lengths, and closing at awkward moments.
 */
#include "services/net/NetTcpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "LoopbackServer.h"
#include "engine/core/Log.h"

namespace {

using namespace services_test;

struct Received {
  uint16_t id;
  std::vector<uint8_t> payload;
  // Compares the id and all payload bytes, which lets a test check a whole list of frames with one
  // comparison.
  friend bool operator==(const Received&, const Received&) = default;
};

// Records the client's events, from its I/O thread.
class Events {
 public:
  explicit Events(NetTcpClient& client) {
    client.SetOnConnectEvent([this](int result) {
      std::lock_guard lock(mutex);
      connects.push_back(result);
      // Once true it stays true, so a single late event is still visible at the end of a test. The
      // other two handlers do the same.
      afterClose = afterClose || closed;
      changed.notify_all();
    });
    client.SetOnDataRecevieEvent([this](uint16_t id, std::span<const uint8_t> buffer, uint32_t offset, uint32_t size) {
      std::lock_guard lock(mutex);
      // The span doesn't own its bytes, and the payload is just the size bytes from offset on, so
      // they are copied out before the handler returns.
      frames.push_back({id, std::vector<uint8_t>(buffer.begin() + offset, buffer.begin() + offset + size)});
      afterClose = afterClose || closed;
      changed.notify_all();
    });
    client.SetOnDisconnectEvent([this] {
      std::lock_guard lock(mutex);
      ++disconnects;
      afterClose = afterClose || closed;
      changed.notify_all();
    });
  }

  bool WaitConnects(size_t count, std::chrono::milliseconds wait = 3000ms) {
    return WaitUntil(mutex, changed, wait, [&] { return connects.size() >= count; });
  }
  bool WaitFrames(size_t count, std::chrono::milliseconds wait = 3000ms) {
    return WaitUntil(mutex, changed, wait, [&] { return frames.size() >= count; });
  }
  bool WaitDisconnects(int count, std::chrono::milliseconds wait = 3000ms) {
    return WaitUntil(mutex, changed, wait, [&] { return disconnects >= count; });
  }
  // To be called after Close has returned. It takes the mutex the handlers use, so every handler
  // that gets the lock later sees the flag.
  void MarkClosed() {
    std::lock_guard lock(mutex);
    closed = true;
  }
  // The frames once `count` have come and the client has drained what else had arrived.
  std::vector<Received> Settled(NetTcpClient& client, size_t count, std::chrono::milliseconds wait = 3000ms) {
    // The result can be ignored: after a time-out the list returned is too short, and the caller's
    // comparison fails.
    WaitFrames(count, wait);
    EXPECT_TRUE(client.WaitDrained());
    std::lock_guard lock(mutex);
    return frames;
  }
  // Runs a check while the handlers are held off. The function passed in must not call the Wait
  // methods, Settled or MarkClosed, because they lock the same mutex, which is not recursive.
  template <class F>
  auto Read(F&& read) {
    std::lock_guard lock(mutex);
    return read();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> connects;
  std::vector<Received> frames;
  int disconnects = 0;
  bool closed = false;
  bool afterClose = false;  // an event arrived after Close returned
};

std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  // Steps of 7 modulo 256: Pattern(3, 1) is 1, 8, 15. As 7 is odd, the values repeat only after
  // 256 bytes, so lost or shifted bytes show up.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

// A connected client and the server's side of it.
class Connected : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Ok());
    // True means only that the attempt has begun; whether it worked comes with the event awaited
    // below.
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(events.WaitConnects(1));
    ASSERT_EQ(events.connects[0], NetTcpClient::kConnected);
  }

  engine::LogCapture log;
  LoopbackServer server;
  NetTcpClient client;
  // Declared after client, because members are built in this order and its constructor registers
  // the handlers on client.
  Events events{client};
};

TEST(NetTcpClientConnect, ConnectsByTheHostsFormAndWritesLittleEndianFrames) {
  struct Case {
    const char* listen;
    const char* host;
  };
  // The last host is in the bracketed form that URLs use for IPv6, and it must reach the same
  // listener as the bare one.
  const Case cases[] = {{"127.0.0.1", "127.0.0.1"}, {"127.0.0.1", "localhost"}, {"::1", "::1"}, {"::1", "[::1]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    LoopbackServer server(c.listen);
    if (!server.Ok()) {
      ASSERT_NE(std::string(c.listen), "127.0.0.1");
      std::printf("[  SKIPPED ] no IPv6 loopback on this machine: %s\n", c.host);
      continue;
    }
    NetTcpClient client;
    Events events(client);
    ASSERT_TRUE(client.Connect(c.host, server.Port()));
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(events.WaitConnects(1));
    EXPECT_EQ(events.connects[0], NetTcpClient::kConnected);
    EXPECT_TRUE(client.IsConnected());
    EXPECT_FALSE(client.Connect(c.host, server.Port())) << "a second connect while connected";

    ASSERT_TRUE(client.Send(0x1234, Pattern(3, 1).data(), 3));
    std::vector<uint8_t> got;
    ASSERT_TRUE(server.Read(got, 9));
    // Id 0x1234 as 34 12, the length 3 in four bytes, then the payload 1, 8, 15: 6 + 3 = 9 bytes,
    // low byte first.
    EXPECT_EQ(got, (std::vector<uint8_t>{0x34, 0x12, 3, 0, 0, 0, 1, 8, 15}));
  }
}

TEST(NetTcpClientConnect, ARefusedPortReportsAnErrorResult) {
  int port = 0;
  {
    // Lives only for this block. Its destructor closes the listener, which leaves a port number
    // where a connect is refused.
    LoopbackServer closedServer;
    ASSERT_TRUE(closedServer.Ok());
    port = closedServer.Port();
  }
  engine::LogCapture log;
  NetTcpClient client;
  Events events(client);
  ASSERT_TRUE(client.Connect("127.0.0.1", port));
  ASSERT_TRUE(events.WaitConnects(1));
  EXPECT_EQ(events.connects[0], NetTcpClient::kConnectError);
  EXPECT_FALSE(client.IsConnected());
  EXPECT_EQ(events.disconnects, 0);
}

TEST(NetTcpClientConnect, BadHostsAndPortsAreRefusedAtOnce) {
  engine::LogCapture log;
  NetTcpClient client;
  Events events(client);
  // Names under .invalid are reserved and never resolve. The two ports after it lie just outside
  // the bounds of what TCP can address, 0 below and 70000 above 65535.
  EXPECT_FALSE(client.Connect("no-such-host.invalid", 80));
  EXPECT_FALSE(client.Connect("127.0.0.1", 0));
  EXPECT_FALSE(client.Connect("127.0.0.1", 70000));
  EXPECT_FALSE(client.Send(1, nullptr, 0)) << "no connection";
  ASSERT_TRUE(client.WaitDrained());
  EXPECT_TRUE(events.Read([&] { return events.connects.empty(); }));
  EXPECT_GE(log.CountAtLevel(engine::LogLevel::Error), 3);
}

TEST_F(Connected, TwoFramesInOneWriteAreBothHandedOutInOrder) {
  std::vector<uint8_t> both = Frame(7, Pattern(5, 3));
  // A frame without payload is its six header bytes alone, and it must still be handed out as a
  // frame.
  std::vector<uint8_t> second = Frame(9, {});
  both.insert(both.end(), second.begin(), second.end());
  ASSERT_TRUE(server.Write(both));
  EXPECT_EQ(events.Settled(client, 2), (std::vector<Received>{{7, Pattern(5, 3)}, {9, {}}}));
}

TEST_F(Connected, AFrameOverThreeReadsIsHandedOutOnceAfterTheThird) {
  const std::vector<uint8_t> frame = Frame(300, Pattern(1000, 9));
  // The first cut, after 4 bytes, falls inside the six-byte header, and the second, after 600,
  // inside the payload. Neither part alone may give a frame.
  const std::vector<std::vector<uint8_t>> parts = {
      {frame.begin(), frame.begin() + 4}, {frame.begin() + 4, frame.begin() + 600}, {frame.begin() + 600, frame.end()}};
  for (size_t i = 0; i < parts.size(); ++i) {
    ASSERT_TRUE(server.Write(parts[i]));
    if (i + 1 < parts.size()) {
      // Waits until the client has taken this part in; otherwise the list could be empty only
      // because nothing had been read yet.
      ASSERT_TRUE(client.WaitDrained());
      EXPECT_TRUE(events.Read([&] { return events.frames.empty(); })) << "after part " << i;
    }
  }
  EXPECT_EQ(events.Settled(client, 1), (std::vector<Received>{{300, Pattern(1000, 9)}}));
}

TEST_F(Connected, TheLargestFrameThatFitsIsReceived) {
  // Header and payload together fill the receive buffer to the last byte. The small frame sent
  // afterwards shows that reading goes on from there.
  const size_t largest = NetTcpClient::recvBufferSize - NetTcpClient::m_msg_header_size;
  ASSERT_TRUE(server.Write(Frame(5, Pattern(largest, 2))));
  ASSERT_TRUE(server.Write(Frame(6, Pattern(10, 4))));
  EXPECT_TRUE(events.Settled(client, 2, 5000ms) == (std::vector<Received>{{5, Pattern(largest, 2)}, {6, Pattern(10, 4)}}));
  EXPECT_EQ(events.disconnects, 0);
}

TEST(NetTcpClientHostileFrames, AHeaderThatCanNeverFitDisconnectsOnce) {
  // A length of 0xFFFFFFFF plus the six header bytes wraps round to 5 in 32 bits, so a size check
  // done in 32-bit arithmetic would let it pass. 524283 plus 6 is 524289, one more than 512 KiB.
  const uint32_t lengths[] = {600000u, 524283u, 0xFFFFFFFFu /* -1 */, 0x80000000u /* most negative */};
  for (uint32_t length : lengths) {
    SCOPED_TRACE(length);
    engine::LogCapture log;
    LoopbackServer server;
    NetTcpClient client;
    Events events(client);
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(events.WaitConnects(1));
    std::vector<uint8_t> bytes = Frame(1, {1, 2});
    std::vector<uint8_t> bad = Header(77, length);
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    // Bytes after the bad header must not be read as further frames, because the stream has lost
    // its frame borders.
    bytes.resize(bytes.size() + 64, 0xAB);
    ASSERT_TRUE(server.Write(bytes));
    ASSERT_TRUE(events.WaitDisconnects(1));
    EXPECT_TRUE(server.WaitPeerClosed());
    ASSERT_TRUE(client.WaitDrained());
    events.Read([&] {
      EXPECT_EQ(events.disconnects, 1);
      // Inside the lambda a failed ASSERT leaves only the lambda; that is enough to keep frames[0]
      // from being read in an empty list.
      ASSERT_EQ(events.frames.size(), 1u) << "the good frame before it still arrives";
      EXPECT_EQ(events.frames[0].id, 1);
    });
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(log.Contains("can never fit"));
  }
}

TEST_F(Connected, ThePeerClosingDisconnectsOnce) {
  server.CloseClient();
  ASSERT_TRUE(events.WaitDisconnects(1));
  // A second disconnect event would have come by now, so the count that follows really means once.
  ASSERT_TRUE(client.WaitDrained());
  EXPECT_EQ(events.Read([&] { return events.disconnects; }), 1);
  EXPECT_FALSE(client.IsConnected());
  EXPECT_FALSE(client.Send(1, nullptr, 0));
}

TEST_F(Connected, SendRefusesWhatCannotFitAndAcceptsTheLargestFrame) {
  const size_t largest = NetTcpClient::sendBufferSize - NetTcpClient::m_msg_header_size;
  std::vector<uint8_t> big = Pattern(NetTcpClient::sendBufferSize, 5);
  // The payload alone would fill the buffer, so with its header it is six bytes too long.
  EXPECT_FALSE(client.Send(1, big.data(), NetTcpClient::sendBufferSize)) << "the header does not fit";
  EXPECT_FALSE(client.Send(1, big.data(), NetTcpClient::sendBufferSize + 1));
  ASSERT_TRUE(client.Send(2, big.data(), static_cast<uint32_t>(largest)));
  std::vector<uint8_t> got;
  ASSERT_TRUE(server.Read(got, NetTcpClient::sendBufferSize));
  EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 6), Header(2, static_cast<uint32_t>(largest)));
  // big is longer than the payload by the header's size; the comparison stops with the received
  // bytes.
  EXPECT_TRUE(std::equal(got.begin() + 6, got.end(), big.begin()));
}

TEST_F(Connected, FramesSentWhileAWriteIsInFlightArriveInOrder) {
  // 200 frames of this size are about 40 MB, far more than loopback sockets normally hold for a
  // reader that takes nothing, so a refusal is expected well before the loop ends.
  const size_t size = 200000;
  int accepted = 0;
  bool refused = false;
  // The server reads nothing yet, so writes stay in flight and the idle buffer fills up.
  for (int i = 0; i < 200 && !refused; ++i) {
    // The seed changes with each frame, so frames in the wrong order differ in payload as well as
    // in id.
    std::vector<uint8_t> payload = Pattern(size, static_cast<uint8_t>(i));
    if (client.Send(static_cast<uint16_t>(i), payload.data(), static_cast<uint32_t>(size))) {
      ++accepted;
    } else {
      refused = true;
    }
  }
  EXPECT_TRUE(refused) << "both send buffers busy refuse the next frame";
  ASSERT_GT(accepted, 2);
  for (int i = 0; i < accepted; ++i) {
    std::vector<uint8_t> got;
    // Reading makes room in the socket, which lets the waiting writes go on; frames already
    // accepted must all come out, with no gap where one was refused.
    ASSERT_TRUE(server.Read(got, 6 + size)) << "frame " << i;
    ASSERT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 6), Header(static_cast<uint16_t>(i), size));
    std::vector<uint8_t> expected = Pattern(size, static_cast<uint8_t>(i));
    ASSERT_TRUE(std::equal(got.begin() + 6, got.end(), expected.begin())) << "frame " << i;
  }
  // Drained: the client takes frames again and they follow in order.
  ASSERT_TRUE(client.WaitDrained());
  ASSERT_TRUE(client.Send(999, Pattern(4, 1).data(), 4));
  std::vector<uint8_t> got;
  ASSERT_TRUE(server.Read(got, 10));
  EXPECT_EQ(got, Frame(999, Pattern(4, 1)));
}

TEST_F(Connected, CloseRaisesNothingAndLaterDataIsIgnored) {
  client.Close();
  events.MarkClosed();
  EXPECT_TRUE(server.WaitPeerClosed());
  // The result is ignored, since the client's end is already closed and the write may or may not
  // be taken.
  server.Write(Frame(3, {1}));
  ASSERT_TRUE(client.WaitDrained());
  events.Read([&] {
    EXPECT_FALSE(events.afterClose);
    EXPECT_EQ(events.disconnects, 0);
    EXPECT_TRUE(events.frames.empty());
  });
  EXPECT_FALSE(client.IsConnected());
  EXPECT_FALSE(client.Send(1, nullptr, 0));
}

TEST(NetTcpClientClose, CloseWhileConnectingGivesNoStaleEvent) {
  PendingListener server;
  // The test runs either way. Where connects complete at once it still checks that no event
  // follows Close, and the note at the end tells that the harder case was missed.
  const bool pending = server.Pending();

  engine::LogCapture log;
  NetTcpClient client;
  Events events(client);
  ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
  client.Close();
  events.MarkClosed();
  ASSERT_TRUE(client.WaitDrained()) << "the abandoned socket is closed, so nothing can come of it";
  events.Read([&] {
    EXPECT_FALSE(events.afterClose);
    EXPECT_TRUE(events.connects.empty());
    EXPECT_EQ(events.disconnects, 0);
  });
  if (!pending) std::printf("note: every connect completed at once; the pending case was not reached\n");
}

TEST(NetTcpClientClose, CloseRightAfterConnectNeverLeaksEventsOrSockets) {
  // Nothing is accepted in this test, so its 42 connects may all wait in the queue; 128 leaves
  // room for them.
  LoopbackServer server("127.0.0.1", 128);
  ASSERT_TRUE(server.Ok());
  NetTcpClient client;
  Events events(client);
  // Warm up the I/O thread so its own descriptors are counted.
  ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
  ASSERT_TRUE(events.WaitConnects(1));
  client.Close();
  events.MarkClosed();
  ASSERT_TRUE(client.WaitDrained());
  // Taken after one full round of connect and close, so descriptors that the client opens once and
  // keeps don't look like a leak.
  const int before = OpenDescriptorCount();
  for (int i = 0; i < 40; ++i) {
    events.Read([&] { events.closed = false; });  // events between Connect and Close are fine
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
    client.Close();
    events.MarkClosed();
  }
  ASSERT_TRUE(client.WaitDrained());
  EXPECT_FALSE(events.Read([&] { return events.afterClose; }));
  // The count is -1 where /proc can't be read; the leak check is then left out.
  if (before >= 0) {
    EXPECT_LE(OpenDescriptorCount(), before) << "abandoned sockets are closed";
  }

  // The client still works afterwards.
  std::unique_lock lock(events.mutex);
  events.closed = false;
  events.connects.clear();
  // Released before Connect, because the connect handler needs this mutex to record its event.
  lock.unlock();
  ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
  ASSERT_TRUE(events.WaitConnects(1));
  EXPECT_EQ(events.Read([&] { return events.connects[0]; }), NetTcpClient::kConnected);
}

TEST(NetTcpClientClose, ConnectingAgainAbandonsTheOldConnectionSilently) {
  PendingListener first;
  if (!first.Pending()) GTEST_SKIP() << "every connect completes at once on this machine";
  LoopbackServer second;
  NetTcpClient client;
  Events events(client);
  ASSERT_TRUE(client.Connect("127.0.0.1", first.Port()));
  ASSERT_TRUE(client.Connect("127.0.0.1", second.Port())) << "not yet connected: allowed";
  ASSERT_TRUE(second.Accept());
  ASSERT_TRUE(events.WaitConnects(1));
  ASSERT_TRUE(client.WaitDrained());
  events.Read([&] {
    // Two attempts but one result: the abandoned attempt reports neither success nor failure, and
    // no disconnect either.
    EXPECT_EQ(events.connects.size(), 1u);
    EXPECT_EQ(events.disconnects, 0);
  });
  ASSERT_TRUE(client.Send(4, nullptr, 0));
  std::vector<uint8_t> got;
  ASSERT_TRUE(second.Read(got, 6));
  EXPECT_EQ(got, Header(4, 0));
}

TEST_F(Connected, DropClosesAndDisconnectsOnce) {
  client.Drop();
  // Read without waiting, so the disconnect event must have been raised by the time Drop returns.
  EXPECT_EQ(events.Read([&] { return events.disconnects; }), 1);
  client.Drop();
  EXPECT_TRUE(server.WaitPeerClosed());
  EXPECT_EQ(events.Read([&] { return events.disconnects; }), 1);
}

TEST_F(Connected, AHandlerMayCloseTheClientFromTheIoThread) {
  client.SetOnDataRecevieEvent([this](uint16_t, std::span<const uint8_t>, uint32_t, uint32_t) {
    // Called on the I/O thread itself, so Close must return without waiting for that thread, and
    // before the test's mutex is taken.
    client.Close();
    std::lock_guard lock(events.mutex);
    events.frames.push_back({});
    events.changed.notify_all();
  });
  std::vector<uint8_t> two = Frame(1, {});
  std::vector<uint8_t> more = Frame(2, {});
  two.insert(two.end(), more.begin(), more.end());
  // Both frames go out in one write, so the second is normally in the client's buffer already when
  // the handler closes it.
  ASSERT_TRUE(server.Write(two));
  ASSERT_TRUE(events.WaitFrames(1));
  ASSERT_TRUE(client.WaitDrained());
  EXPECT_EQ(events.Read([&] { return events.frames.size(); }), 1u) << "no frame after Close";
  EXPECT_TRUE(server.WaitPeerClosed());
}

}  // namespace
