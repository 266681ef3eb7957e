/*
 * Runs a client session against a loopback server and checks its connection states, time-outs,
 * request and reply pairs, cipher and inbox limits. Connect asks for a connection, Update starts
 * it, the server accepts, and pumping brings the session to ESS_Gaming. The tests then write and
 * read raw frames on the server's side, while Capture makes got collect the bodies the session
 * hands out. Timed tests set the clocks game and real by hand. Cipher tests keep a second Crypto
 * in step with the session's, so bodies must pass through it in the order they cross the wire.
 */
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "SessionFixture.h"
#include "services/net/Crypto.h"
#include "services/net/LittleEndian.h"
#include "session_test.pb.h"

namespace {

using namespace services_test;

constexpr const char* kAccountKey = "do-not-log-this-key";

// Multiplying by an odd number modulo 256 gives 32 different bytes (5, 54, 103, ... with 299
// wrapping to 43 at index 6), so the two halves differ and a mix-up of the directions shows.
std::vector<uint8_t> Key32() {
  std::vector<uint8_t> key(32);
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(0x31 * i + 5);
  return key;
}

// The server's side of the cipher: it decrypts with the client's send stream and encrypts with
// the client's receive stream.
void KeyPeer(varn::Crypto& peer, const std::vector<uint8_t>& clientKey) {
  // Bytes 16 to 31 go first and bytes 0 to 15 last, because set_key takes the receive key from the
  // first half. The client key must hold 32 bytes, as that length is passed on whatever the
  // vector's size.
  std::vector<uint8_t> swapped(clientKey.begin() + 16, clientKey.end());
  swapped.insert(swapped.end(), clientKey.begin(), clientKey.begin() + 16);
  peer.set_key(swapped.data(), 32);
}

// A session connected to a loopback server.
class Session : public SessionFixture {
 protected:
  // Stops at the point where the server has accepted but the session has not yet handled the
  // result, so a test can still put data behind the connection. Connect by itself only reaches
  // ESS_Connect; the first Update moves on to ESS_Connecting.
  void StartConnect() {
    ASSERT_TRUE(server.Ok());
    session->Connect("127.0.0.1", server.Port(), "player1", kAccountKey, "pf", "ch", 7);
    ASSERT_EQ(session->Status(), ESS_Connect);
    session->Update();
    ASSERT_EQ(session->Status(), ESS_Connecting);
    ASSERT_TRUE(server.Accept());
  }
  void ConnectToServer() {
    StartConnect();
    ASSERT_TRUE(Pump([&] { return session->Status() == ESS_Gaming; }));
  }
  // Reads one frame: its id and body.
  bool ReadFrame(uint16_t& id, std::vector<uint8_t>& body) {
    // A frame is a 2-byte id, a 4-byte body length, both little-endian, then the body. For example
    // 05 00 03 00 00 00 announces id 5 with 3 body bytes. The body is returned as it came, still
    // encrypted if the cipher is on.
    std::vector<uint8_t> header;
    if (!server.Read(header, 6)) return false;
    id = varn::le::GetU16(header.data());
    return server.Read(body, varn::le::GetU32(header.data() + 2));
  }
  // Takes the next frame in arrival order, so a test has to consume earlier frames first. It uses
  // EXPECT because the ASSERT macros cannot be used in a function that returns a value.
  std::vector<uint8_t> ExpectFrame(uint16_t expectedId) {
    uint16_t id = 0;
    std::vector<uint8_t> body;
    EXPECT_TRUE(ReadFrame(id, body));
    EXPECT_EQ(id, expectedId);
    return body;
  }
  // Needs an established connection. The key itself travels in the clear, and the peer is keyed
  // before either side has sent an encrypted body, so both ends start at offset 0 of their
  // streams.
  void InstallKey() {
    ASSERT_TRUE(server.Write(Frame(S2C_Code, Key32())));
    ASSERT_TRUE(Pump([&] { return session->CipherOn(); }));
    KeyPeer(peer, Key32());
  }
  // Works on its own copy but moves the peer's send stream forward. The results must therefore be
  // written to the server in the order of the calls, each exactly once.
  std::vector<uint8_t> Encrypted(std::vector<uint8_t> bytes) {
    peer.encrypt(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
  }

  LoopbackServer server;
  // Holds the position of both streams, so it has to be keyed again after each new key.
  varn::Crypto peer;
};

TEST_F(Session, ConnectReachesGamingAndNeverLogsTheKey) {
  ConnectToServer();
  EXPECT_TRUE(session->Connected());
  EXPECT_TRUE(session->NewConnect());
  EXPECT_EQ(session->Publisher(), 7);
  EXPECT_TRUE(log.Contains("Connect 127.0.0.1:" + std::to_string(server.Port()) + " OK!"));
  EXPECT_TRUE(log.Contains("player1"));
  // The account name does appear in the log, which shows that the connection was logged and that
  // the key was left out of it.
  EXPECT_FALSE(log.Contains(kAccountKey));
}

TEST_F(Session, ConnectionTimeOutRunsOnGameTime) {
  struct Case {
    const char* name;
    double gameAdvance;
    double realAdvance;
    ESessionStatus expected;
  };
  // The limit is exclusive: from 50, game time 65.0 is still within it and 65.01 is past it. The
  // last case moves real time alone by 1000 s, which must not count.
  const Case cases[] = {
      {"exactly 15 s", 15.0, 15.0, ESS_Connecting},
      {"past 15 s", 15.01, 15.01, ESS_None},
      {"time scale 0", 0.0, 1000.0, ESS_Connecting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A listener on which the connect stays pending is needed, since a completed connect would
    // leave ESS_Connecting before the time-out could be seen.
    PendingListener listener;
    if (!listener.Pending()) GTEST_SKIP() << "every connect completes at once on this machine";
    // Both clocks start away from zero, so the elapsed time has to be measured from the start of
    // the connect and not read straight off the clock.
    game = 50;
    real = 50;
    session->Connect("127.0.0.1", listener.Port(), "a", "k", "p", "c", 0);
    session->Update();
    ASSERT_EQ(session->Status(), ESS_Connecting);
    game += c.gameAdvance;
    real += c.realAdvance;
    session->Update();
    EXPECT_EQ(session->Status(), c.expected);
    // Brings the cases that are still connecting back to ESS_None, so the next case starts
    // disconnected; a session that has already timed out stays there.
    session->HandleError(ESE_ConnectTimeout);
    EXPECT_EQ(session->Status(), ESS_None);
  }
}

TEST_F(Session, LoadingTimesOutLikeConnecting) {
  PendingListener listener;
  if (!listener.Pending()) GTEST_SKIP() << "every connect completes at once on this machine";
  session->Connect("127.0.0.1", listener.Port(), "a", "k", "p", "c", 0);
  session->Update();
  // The state is set by hand while the connect is still pending. The same exclusive limit then
  // applies: nothing happens at 15.0, and 15.5 ends the session.
  session->SetClientSessionState(ESS_Loading);
  game = 15.0;
  session->Update();
  EXPECT_EQ(session->Status(), ESS_Loading);
  game = 15.5;
  session->Update();
  EXPECT_EQ(session->Status(), ESS_None);
}

TEST_F(Session, APendingRequestTimesOutAfter15GameSecondsUnlessAnswered) {
  struct Case {
    const char* name;
    uint16_t reply;  // 0: none
    double gameAdvance;
    ESessionStatus expected;
  };
  const Case cases[] = {
      {"unanswered, exactly 15 s", 0, 15.0, ESS_Gaming},
      {"unanswered, past 15 s", 0, 15.5, ESS_None},
      {"another reply keeps it pending", S2C_CreatePlayer, 15.5, ESS_None},
      {"its reply clears it", S2C_EnterGame, 100.0, ESS_Gaming},
      {"time scale 0", 0, 0.0, ESS_Gaming},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework also calls SetUp before the body and TearDown after it, so both run twice in a
    // row here and must bear that.
    SetUp();
    game = 20;
    ConnectToServer();
    // The pair has to be registered before the send, as it tells the session which reply id ends
    // the wait for this request.
    session->RegisterMsgPair(C2S_EnterGame, S2C_EnterGame);
    const std::vector<uint8_t> body = {1, 2, 3};
    ASSERT_TRUE(session->Send(C2S_EnterGame, body));
    EXPECT_TRUE(session->BHavePairMsg());
    EXPECT_EQ(ExpectFrame(C2S_EnterGame), body);
    if (c.reply != 0) {
      // Capturing starts before the reply is written, so the reply cannot slip by unseen. The
      // bodies in the frames are empty, but each message still adds an entry to got.
      Capture(c.reply);
      ASSERT_TRUE(server.Write(Frame(c.reply, {})));
      ASSERT_TRUE(Pump([&] { return !got[c.reply].empty(); }));
      EXPECT_EQ(session->BHavePairMsg(), c.reply != S2C_EnterGame);
    }
    // The request went out at game time 20, so 35.0 keeps the session and 35.5 drops it. Once its
    // reply has come, even 120 does no harm.
    game += c.gameAdvance;
    session->Update();
    EXPECT_EQ(session->Status(), c.expected);
    server.CloseClient();
    TearDown();
    // Entries left from one case would end the next case's wait at once, before its own reply had
    // arrived.
    got.clear();
  }
}

TEST_F(Session, HeartbeatEvery30RealSecondsAndTheWatchdogAt60) {
  // Game time stays frozen (time scale 0): the heartbeat runs on real time regardless.
  ConnectToServer();
  // The interval is exclusive as well: 30.0 is not yet more than 30 s, and 30.5 sends the first
  // heartbeat.
  real = 30.0;
  session->Update();
  real = 30.5;
  session->Update();
  EXPECT_TRUE(ExpectFrame(C2S_HeartBeat).empty());

  real = 31.0;
  // The lag is the real time from the heartbeat at 30.5 to this reply at 31.0, hence 0.5.
  ASSERT_TRUE(server.Write(Frame(S2C_HeartBeat, {})));
  ASSERT_TRUE(Pump([&] { return session->GetLagTime() > 0; }));
  EXPECT_FLOAT_EQ(session->GetLagTime(), 0.5f);

  real = 60.5;
  session->Update();  // 30 s since the last one: not more
  real = 61.0;
  session->Update();
  EXPECT_TRUE(ExpectFrame(C2S_HeartBeat).empty());

  real = 91.0;  // 60 s since the reply
  session->Update();
  EXPECT_EQ(session->Status(), ESS_Gaming);
  // Now 60.2 s have passed since the reply at 31.0, which is more than 60, so the watchdog drops
  // the session. The unanswered heartbeat at 61.0 does not put it off.
  real = 91.2;
  session->Update();
  EXPECT_EQ(session->Status(), ESS_None);
}

TEST_F(Session, ProtobufRoundTripThroughTheServerWithTheCipherOn) {
  ConnectToServer();
  InstallKey();

  services_test::EnterGame out;
  out.set_account("player1");
  out.set_level(42);
  out.add_heroes(1001);
  out.add_heroes(1002);
  // The length is given because the first byte is zero, and a plain C string would end there and
  // leave the blob empty.
  out.set_blob(std::string("\0\1\2", 3));
  ASSERT_TRUE(session->Send(C2S_EnterGame, out));
  std::vector<uint8_t> wire = ExpectFrame(C2S_EnterGame);
  // Decryption works in place, so the received bytes are copied first to compare both forms.
  std::vector<uint8_t> plain = wire;
  peer.decrypt(plain.data(), static_cast<int>(plain.size()));
  EXPECT_NE(wire, plain) << "sent encrypted";
  services_test::EnterGame atServer;
  ASSERT_TRUE(atServer.ParseFromArray(plain.data(), static_cast<int>(plain.size())));
  EXPECT_EQ(atServer.SerializeAsString(), out.SerializeAsString());

  // Back: encrypted above id 50, in the clear at or below it.
  services_test::EnterGame reply;
  reply.set_account("server");
  reply.set_level(7);
  const std::string encoded = reply.SerializeAsString();
  std::vector<uint8_t> replyBytes(encoded.begin(), encoded.end());
  Capture(S2C_EnterGame);
  Capture(40);
  // The clear message sits between two encrypted ones on purpose. If the client ran its 3 bytes
  // through the cipher, its receive stream would be 3 bytes ahead and the second reply would come
  // out garbled.
  ASSERT_TRUE(server.Write(Frame(S2C_EnterGame, Encrypted(replyBytes))));
  ASSERT_TRUE(server.Write(Frame(40, {9, 8, 7})));
  ASSERT_TRUE(server.Write(Frame(S2C_EnterGame, Encrypted(replyBytes))));
  ASSERT_TRUE(Pump([&] { return got[S2C_EnterGame].size() == 2 && got[40].size() == 1; }));
  for (const std::vector<uint8_t>& body : got[S2C_EnterGame]) {
    MsgStream stream(body);
    services_test::EnterGame atClient;
    ASSERT_TRUE(stream.ReadProto(atClient));
    EXPECT_EQ(atClient.account(), "server");
    EXPECT_EQ(atClient.level(), 7);
  }
  EXPECT_EQ(got[40][0], (std::vector<uint8_t>{9, 8, 7}));
}

TEST_F(Session, TheKeyArrivingWithTheConnectResultSurvives) {
  StartConnect();
  // The key follows the connection at once, so the connect result and the key reach the inbox
  // before the next step, and are handled in the same step that reaches ESS_Gaming.
  ASSERT_TRUE(server.Write(Frame(S2C_Code, Key32())));
  // A fixed wait takes the place of Pump, because one single Update has to find both messages
  // waiting. Were the cipher reset after the key had been handled, the key would be lost in that
  // step.
  std::this_thread::sleep_for(200ms);
  session->Update();
  ASSERT_EQ(session->Status(), ESS_Gaming);
  EXPECT_TRUE(session->CipherOn());

  // CipherOn alone does not show that the right key is in use, so one message in each direction is
  // checked against the peer.
  KeyPeer(peer, Key32());
  const std::vector<uint8_t> hello = {'h', 'i'};
  ASSERT_TRUE(session->Send(C2S_GetPlayerData, hello));
  std::vector<uint8_t> wire = ExpectFrame(C2S_GetPlayerData);
  peer.decrypt(wire.data(), static_cast<int>(wire.size()));
  EXPECT_EQ(wire, hello);
  Capture(S2C_GetPlayerData);
  ASSERT_TRUE(server.Write(Frame(S2C_GetPlayerData, Encrypted({'o', 'k'}))));
  ASSERT_TRUE(Pump([&] { return !got[S2C_GetPlayerData].empty(); }));
  EXPECT_EQ(got[S2C_GetPlayerData][0], (std::vector<uint8_t>{'o', 'k'}));
}

TEST_F(Session, AKeyMessageOfAnotherLengthLeavesTheCipherOff) {
  ConnectToServer();
  Capture(S2C_EnterGame);
  for (size_t length : {16u, 31u, 33u}) {
    ASSERT_TRUE(server.Write(Frame(S2C_Code, std::vector<uint8_t>(length, 1))));
  }
  // Arrives behind the three rejected keys, so its delivery shows that they have been handled. Its
  // body reads as sent, which it would not if one of them had turned the cipher on.
  ASSERT_TRUE(server.Write(Frame(S2C_EnterGame, {4, 5})));
  ASSERT_TRUE(Pump([&] { return !got[S2C_EnterGame].empty(); }));
  EXPECT_FALSE(session->CipherOn());
  EXPECT_EQ(got[S2C_EnterGame][0], (std::vector<uint8_t>{4, 5}));
}

TEST_F(Session, LocalRepliesAreNeverDecrypted) {
  ConnectToServer();
  InstallKey();
  Capture(S2C_EnterGame);
  // The id is one whose server messages are decrypted, so the session has to go by where the
  // message came from and not by its id alone.
  session->EnqueueLocal(S2C_EnterGame, {1, 2, 3, 4});
  session->Update();
  ASSERT_EQ(got[S2C_EnterGame].size(), 1u);
  EXPECT_EQ(got[S2C_EnterGame][0], (std::vector<uint8_t>{1, 2, 3, 4}));
  // The receive stream was not disturbed: the next server message still decrypts.
  ASSERT_TRUE(server.Write(Frame(S2C_EnterGame, Encrypted({7, 7}))));
  ASSERT_TRUE(Pump([&] { return got[S2C_EnterGame].size() == 2; }));
  EXPECT_EQ(got[S2C_EnterGame][1], (std::vector<uint8_t>{7, 7}));
}

TEST_F(Session, EveryNewConnectionStartsInTheClear) {
  ConnectToServer();
  InstallKey();
  session->RequestConnect();
  session->Update();
  // The cipher is already off before the server has accepted the new connection, so no old key can
  // reach into it.
  EXPECT_FALSE(session->CipherOn());
  ASSERT_TRUE(server.Accept());
  ASSERT_TRUE(Pump([&] { return session->Status() == ESS_Gaming; }));
  const std::vector<uint8_t> body = {3, 3};
  ASSERT_TRUE(session->Send(C2S_EnterGame, body));
  // The body is compared without the peer, since it has to arrive unencrypted.
  EXPECT_EQ(ExpectFrame(C2S_EnterGame), body);
}

TEST_F(Session, ARequestSentWhileDisconnectedGoesOutOnceGamingAgain) {
  ConnectToServer();
  session->RegisterMsgPair(C2S_GetPayId, S2C_GetPayId);
  server.CloseClient();
  ASSERT_TRUE(Pump([&] { return session->Status() == ESS_None; }));
  EXPECT_TRUE(log.Contains("Disconnect!"));

  const std::vector<uint8_t> body = {5, 6};
  // False means that nothing was sent now. The request is still kept as pending, and the call
  // itself asks for a new connection.
  EXPECT_FALSE(session->Send(C2S_GetPayId, body));
  EXPECT_EQ(session->Status(), ESS_Connect);
  EXPECT_TRUE(session->BHavePairMsg());
  session->Update();
  ASSERT_TRUE(server.Accept());
  ASSERT_TRUE(Pump([&] { return session->Status() == ESS_Gaming; }));
  // The kept request goes out in a step after the session has reached ESS_Gaming.
  session->Update();
  EXPECT_EQ(ExpectFrame(C2S_GetPayId), body);

  Capture(S2C_GetPayId);
  ASSERT_TRUE(server.Write(Frame(S2C_GetPayId, {})));
  ASSERT_TRUE(Pump([&] { return !got[S2C_GetPayId].empty(); }));
  EXPECT_FALSE(session->BHavePairMsg());
}

TEST_F(Session, ReconnectSendsThePendingRequestAgain) {
  ConnectToServer();
  session->RegisterMsgPair(C2S_CreatePlayer, S2C_CreatePlayer);
  const std::vector<uint8_t> body = {8};
  ASSERT_TRUE(session->Send(C2S_CreatePlayer, body));
  EXPECT_EQ(ExpectFrame(C2S_CreatePlayer), body);

  // While the session is in ESS_Gaming, Reconnect only logs an error; it takes effect after the
  // disconnect below.
  session->Reconnect();
  EXPECT_TRUE(log.Contains("Reconnect error, status = ESS_Gaming"));

  server.CloseClient();
  ASSERT_TRUE(Pump([&] { return session->Status() == ESS_None; }));
  session->Reconnect();
  EXPECT_EQ(session->Status(), ESS_Connect);
  session->Update();
  ASSERT_TRUE(server.Accept());
  ASSERT_TRUE(Pump([&] { return session->Status() == ESS_Gaming; }));
  session->Update();
  EXPECT_EQ(ExpectFrame(C2S_CreatePlayer), body);
  // The repeat that follows a reconnect is not counted, whereas a direct ReSendPair raises the
  // count to 1.
  EXPECT_EQ(session->PairMsgReSendCount(), 0);

  session->ReSendPair();
  EXPECT_EQ(ExpectFrame(C2S_CreatePlayer), body);
  EXPECT_EQ(session->PairMsgReSendCount(), 1);
  session->ClearPairMessage();
  // With nothing pending the request id is 0, and the call only leaves a log line.
  session->ReSendPair();
  EXPECT_TRUE(log.Contains("ReSendPair requestMsgID=0 "));
}

TEST_F(Session, ConnectIgnoresAnEmptyHostAndARepeatOfTheSameParameters) {
  session->Connect("", 1, "a", "k", "p", "c", 0);
  EXPECT_TRUE(log.Contains("host is empty"));
  EXPECT_EQ(session->Status(), ESS_None);

  LoopbackServer other;
  StartConnect();
  session->Connect("127.0.0.1", server.Port(), "player1", kAccountKey, "pf", "ch", 7);
  EXPECT_EQ(session->Status(), ESS_Connecting) << "the same parameters while connecting: nothing";
  // Neither the empty host nor the repeat was logged as a request, so just the first connect
  // counts.
  EXPECT_EQ(log.Count("Connect request"), 1);

  // Another port restarts the connection; the first one is abandoned without reaching the session.
  session->Connect("127.0.0.1", other.Port(), "player1", kAccountKey, "pf", "ch", 7);
  EXPECT_EQ(session->Status(), ESS_Connect);
  EXPECT_TRUE(server.WaitPeerClosed());
  session->Update();
  ASSERT_TRUE(other.Accept());
  ASSERT_TRUE(Pump([&] { return session->Status() == ESS_Gaming; }));
  EXPECT_FALSE(log.Contains("Connect 127.0.0.1:" + std::to_string(server.Port())));
  EXPECT_TRUE(log.Contains("Connect 127.0.0.1:" + std::to_string(other.Port()) + " OK!"));
}

TEST_F(Session, AFloodedInboxDropsTheConnection) {
  struct Case {
    const char* name;
    size_t maxMessages;
    size_t maxBytes;
    int frames;
    size_t frameSize;
  };
  // Each case breaks one limit and stays far below the other: 20 messages against 8 with 80 bytes
  // in all, then 180 bytes against 100 in only 3 messages.
  const Case cases[] = {
      {"too many messages", 8, 1 << 20, 20, 4},
      {"too many bytes", 1000, 100, 3, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    log.Clear();
    ConnectToServer();
    session->SetInboxLimits(c.maxMessages, c.maxBytes);
    Capture(60);
    // The frames are joined into one write so that they arrive together and can pile up before the
    // game takes a step.
    std::vector<uint8_t> flood;
    for (int i = 0; i < c.frames; ++i) {
      std::vector<uint8_t> frame = Frame(60, std::vector<uint8_t>(c.frameSize, 1));
      flood.insert(flood.end(), frame.begin(), frame.end());
    }
    ASSERT_TRUE(server.Write(flood));
    EXPECT_TRUE(server.WaitPeerClosed()) << "dropped without waiting for the game";
    EXPECT_TRUE(Pump([&] { return session->Status() == ESS_None; }));
    // Messages taken in before the limit was hit may still be delivered, so only an upper bound
    // holds. In the second case that is one message, as two would make 120 bytes.
    EXPECT_LE(got[60].size(), c.maxMessages);
    EXPECT_LE(got[60].size() * c.frameSize, c.maxBytes);
    EXPECT_TRUE(log.Contains("Inbox full"));
    TearDown();
    got.clear();
  }
}

TEST_F(Session, AServerFrameWithALocalIdDropsTheConnection) {
  // These ids belong to notes that are made on the client's side. A server frame that carries one
  // ends the connection and is not handed out.
  for (uint16_t id : {C2C_Connect, C2C_Disconnect, C2C_HttpData}) {
    SCOPED_TRACE(id);
    SetUp();
    log.Clear();
    ConnectToServer();
    Capture(id);
    ASSERT_TRUE(server.Write(Frame(id, {0, 0, 0, 0})));
    EXPECT_TRUE(server.WaitPeerClosed());
    EXPECT_TRUE(Pump([&] { return session->Status() == ESS_None; }));
    EXPECT_TRUE(log.Contains("server sent the local message id " + std::to_string(id)));
    EXPECT_EQ(log.Count("Disconnect!"), 1);
    EXPECT_EQ(got[id].size(), id == C2C_Disconnect ? 1u : 0u) << "only the session's own disconnect note";
    TearDown();
    got.clear();
  }
}

}  // namespace
