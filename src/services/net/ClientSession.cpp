/*
 * Runs the session as a state machine stepped once per Update. Socket events and local replies
 * append to one half of a double inbox; Update swaps the halves under m_lock, then decrypts and
 * dispatches with the lock released, and finally steps the status. Connection requests and failed
 * sends just set the status, and UpdateSessionStatus opens the socket later. CloseSocket and each
 * connect attempt raise an epoch number that marks messages of earlier connections as stale. Awake
 * has to come before Connect, because it wires the socket events and the built-in handlers.
 */
#include "services/net/ClientSession.h"

#include <google/protobuf/message_lite.h>

#include <exception>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/net/LittleEndian.h"

namespace {

void LogError(const std::string& text) { engine::Log::Error(text); }

// SerializeToArray takes an int length, so a larger encoding is refused. An empty message succeeds
// with an empty vector and skips the serialiser, since data() may then be null.
bool Encode(const google::protobuf::MessageLite& body, std::vector<uint8_t>& out) {
  const size_t size = body.ByteSizeLong();
  if (size > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
  out.resize(size);
  return size == 0 || body.SerializeToArray(out.data(), static_cast<int>(size));
}

}  // namespace

const char* ESessionStatusName(ESessionStatus status) {
  switch (status) {
    case ESS_None: return "ESS_None";
    case ESS_Connect: return "ESS_Connect";
    case ESS_Connecting: return "ESS_Connecting";
    case ESS_Loading: return "ESS_Loading";
    case ESS_Gaming: return "ESS_Gaming";
  }
  // Reachable, because SetClientSessionState casts an arbitrary int to the enum.
  return "ESS_Unknown";
}

ClientSession::ClientSession() { sendStream.reserve(32); }

ClientSession::~ClientSession() {
  tcpClient.Close();
  ReapWorkers(true);
}

void ClientSession::SetClocks(Clock gameTime, Clock realTime) {
  gameClock_ = std::move(gameTime);
  realClock_ = std::move(realTime);
}

// With neither a clock set nor an engine running, time stands at 0, so a connect deadline of 0 +
// 15 is not passed.
double ClientSession::GameTime() const {
  if (gameClock_) return gameClock_();
  return engine::Engine::Current() != nullptr ? engine::Time::GameTime() : 0.0;
}

double ClientSession::RealTime() const {
  if (realClock_) return realClock_();
  return engine::Engine::Current() != nullptr ? engine::Time::RealtimeSinceStartup() : 0.0;
}

void ClientSession::SetInboxLimits(size_t maxMessages, size_t maxBytes) {
  // Append reads these limits on the socket's thread, hence the lock.
  std::lock_guard lock(m_lock);
  inboxMaxMessages_ = maxMessages;
  inboxMaxBytes_ = maxBytes;
}

// ---- set-up and frame ----

void ClientSession::Awake() {
  // A second run would register the built-in handlers again, and each would then be called twice
  // per message.
  if (awoken_) return;
  awoken_ = true;
  tcpClient.SetOnConnectEvent([this](int result) { OnConnect(result); });
  tcpClient.SetOnDataRecevieEvent(
      [this](uint16_t id, std::span<const uint8_t> buffer, uint32_t offset, uint32_t size) {
        OnDataRecevie(id, buffer, offset, size);
      });
  tcpClient.SetOnDisconnectEvent([this] { OnDisconnect(); });
  Register(C2C_Connect, MsgHandler(this, &ClientSession::HandleConnect));
  Register(C2C_Disconnect, MsgHandler(this, &ClientSession::HandleDisconnect));
  Register(S2C_Code, MsgHandler(this, &ClientSession::HandleCode));
  Register(S2C_HeartBeat, MsgHandler(this, &ClientSession::HandleHeartBeat));
}

void ClientSession::Update() {
  std::vector<NetMsg> inbox;
  uint64_t epoch = 0;
  {
    std::lock_guard lock(m_lock);
    // Takes the half that was being filled and points writers at the other one. With recvIndex 0,
    // this call takes half 0 and new messages go to half 1, so whatever a handler queues is
    // dispatched by the next Update.
    const int r = recvIndex;
    recvIndex = 1 - r;
    inbox.swap(msgQueue[r]);
    queuedBytes_ = 0;
    for (const NetMsg& msg : msgQueue[recvIndex]) queuedBytes_ += msg.stream.Length();
    // Read together with the swap, so the whole batch is compared with one epoch.
    epoch = epoch_;
  }
  for (NetMsg& msg : inbox) {
    // A socket message of a connection the session has since closed or replaced is stale.
    if (msg.fromSocket && msg.epoch != epoch) continue;
    std::vector<uint8_t>& bytes = msg.stream.Data();
    // A stream cipher has to consume every byte once and in arrival order, so this happens even
    // for ids without a handler; skipping one would garble the messages after it. The first
    // S2C_Code is read as it came, because no key is set yet.
    if (msg.fromSocket && msg.msg_id > C2S_Min && m_crypto.inited() && !bytes.empty()) {
      m_crypto.decrypt(bytes.data(), static_cast<int>(bytes.size()));
    }
    // Settled before the handlers run: a handler may send the next request, and clearing
    // afterwards could wipe that new one instead.
    OnMsgReply(msg.msg_id);
    auto found = msgHandlers.find(msg.msg_id);
    if (found != msgHandlers.end()) {
      const std::vector<MsgHandler> handlers = found->second;  // handlers may (un)register
      for (const MsgHandler& handler : handlers) {
        // Each handler reads the body from its start, wherever the one before stopped.
        msg.stream.Rewind();
        try {
          handler(msg.stream);
        } catch (const std::exception& error) {
          engine::Log::Exception(error);
        }
      }
    }
    if (msg.msg_id == S2C_Code) {
      // The key now lives only inside the cipher's streams.
      volatile uint8_t* key = bytes.data();
      // The writes go through a volatile pointer so that the compiler keeps them although the
      // buffer is about to be freed.
      for (size_t i = 0; i < bytes.size(); ++i) key[i] = 0;
    }
  }
  // Heartbeat watchdog, in real time. Zero means disarmed, so it starts with the first heartbeat
  // reply; with a tick of 30 it ends the session once more than 60 seconds pass without another.
  if (heartBeatS2Ctime != 0 && RealTime() - heartBeatS2Ctime > 2.0 * heartBeatTickTime) {
    heartBeatS2Ctime = 0;
    status = ESS_None;
  }
  // Stepped after the dispatch, so a connect result handled above takes effect in the same frame.
  UpdateSessionStatus();
}

void ClientSession::UpdateSessionStatus() {
  switch (status) {
    case ESS_None:
      break;
    case ESS_Connect: {
      // A flag left from the previous connection would make ESS_Connecting pass straight to
      // ESS_Gaming.
      IsConnected = false;
      // Every attempt starts in the clear, until the server's key message; clearing here (and
      // not on reaching ESS_Gaming) keeps a key that came in the same frame as the result.
      m_crypto.clear_key();
      {
        std::lock_guard lock(m_lock);
        // Raised before the socket opens, so the new connection's messages carry the new number.
        ++epoch_;
      }
      if (tcpClient.Connect(FinalIPAddress(serverHost), serverPort)) {
        status = ESS_Connecting;
        // Here timeout is a deadline: started at game time 100, the attempt is given up after 115.
        timeout = GameTime() + kConnectTimeout;
      } else {
        status = ESS_None;
      }
      break;
    }
    case ESS_Connecting:
      if (IsConnected) {
        status = ESS_Gaming;
        // From here on timeout is the moment a request's wait is counted from. Reached at 100 it
        // becomes 110, so a request still pending and not sent again is given up after 110 + 15 =
        // 125.
        timeout = GameTime() + kGamingGrace;
      } else if (GameTime() > timeout) {
        status = ESS_None;
      }
      break;
    case ESS_Loading:
      if (GameTime() > timeout) status = ESS_None;
      break;
    case ESS_Gaming: {
      if (waitingSend) {
        waitingSend = false;
        const uint16_t id = requestMsgID;
        // The body is moved out first, because ForgetPending clears the stored copy. SendEncoded
        // then stores the request again, so its reply is still awaited.
        std::vector<uint8_t> body = std::move(requestMsg);
        const bool isProto = requestMsgIsProto;
        ForgetPending();
        // The id can be 0 when ClearPairMessage ran after the resend was scheduled.
        if (id != 0) SendEncoded(id, std::move(body), isProto);
      } else if (requestMsgID != 0 && GameTime() - timeout > kRequestTimeout) {
        // The unanswered request stays stored, so Reconnect can send it again.
        status = ESS_None;
      }
      const double now = RealTime();
      // Bypasses SendEncoded, so a heartbeat is not stored as a pending request and its failure
      // starts no reconnection.
      if (now - heartBeatTimer > heartBeatTickTime) {
        heartBeatTimer = now;
        SendPacketEncoded(C2S_HeartBeat, {});
      }
      break;
    }
  }
}

// ---- connection ----

void ClientSession::LogRequest() {
  // Never the key.
  LogError("Connect request host=" + serverHost + " port=" + std::to_string(serverPort) +
           " account=" + accountID + " platform=" + platform + " channel=" + channel);
}

// Drops the pending request of the earlier session and leaves the socket to be opened by the next
// Update. While a session is active, a repeat with the same target and account is ignored; pub
// takes no part in that comparison. From ESS_None the same arguments connect again.
void ClientSession::Connect(const std::string& host, int port, const std::string& id, const std::string& key,
                            const std::string& pf, const std::string& ch, int pub) {
  if (host.empty()) {
    LogError("host is empty");
    return;
  }
  if (status != ESS_None && host == serverHost && port == serverPort && id == accountID &&
      key == accountKey && pf == platform && ch == channel) {
    return;
  }
  serverHost = host;
  serverPort = port;
  accountID = id;
  accountKey = key;
  platform = pf;
  channel = ch;
  publisher = pub;
  ForgetPending();
  waitingSend = false;
  PairMsgReSendTimes = 0;
  LogRequest();
  newConnect = true;
  CloseSocket();
  status = ESS_Connect;
}

// Accepted from ESS_None alone. Unlike Connect it keeps the pending request and marks it to be
// sent once ESS_Gaming is reached.
void ClientSession::Reconnect() {
  if (status != ESS_None) {
    LogError(std::string("Reconnect error, status = ") + ESessionStatusName(status));
    return;
  }
  LogRequest();
  if (requestMsgID != 0) waitingSend = true;
  CloseSocket();
  status = ESS_Connect;
}

void ClientSession::RequestConnect() {
  CloseSocket();
  status = ESS_Connect;
}

void ClientSession::Close() {
  CloseSocket();
  // Disarms the watchdog in Update.
  heartBeatS2Ctime = 0;
}

void ClientSession::CloseSocket() {
  // Called before m_lock is taken, as the lock order demands: socket events take the client's
  // locks first and m_lock in Append. A disconnect note queued by this close still gets the old
  // epoch and is skipped.
  tcpClient.Close();
  std::lock_guard lock(m_lock);
  ++epoch_;  // whatever the old connection left in the inbox is stale now
}

void ClientSession::HandleError(ESessionError error) {
  (void)error;
  status = ESS_None;
}

// ---- sending ----

bool ClientSession::SendPacketEncoded(uint16_t msgID, const std::vector<uint8_t>& body) {
  // Encryption works in place, so it is done on a copy; the caller's body may be the stored
  // request, which has to stay plain for a resend under another key.
  sendStream.assign(body.begin(), body.end());
  if (m_crypto.inited() && !sendStream.empty()) {
    m_crypto.encrypt(sendStream.data(), static_cast<int>(sendStream.size()));
  }
  if (sendStream.size() > NetTcpClient::sendBufferSize) return false;
  return tcpClient.Send(msgID, sendStream.data(), static_cast<uint32_t>(sendStream.size()));
}

// Sends once: nothing is stored for a resend, and a failure is returned without touching the
// connection. Send does both.
bool ClientSession::SendPacket(uint16_t msgID, const google::protobuf::MessageLite& body) {
  std::vector<uint8_t> bytes;
  if (!Encode(body, bytes)) {
    LogError("SendPacket: message " + std::to_string(msgID) + " could not be encoded");
    return false;
  }
  return SendPacketEncoded(msgID, bytes);
}

bool ClientSession::SendPacket(uint16_t msgID, std::span<const uint8_t> body) {
  return SendPacketEncoded(msgID, std::vector<uint8_t>(body.begin(), body.end()));
}

bool ClientSession::Send(uint16_t msgID, const google::protobuf::MessageLite& body) {
  std::vector<uint8_t> bytes;
  if (!Encode(body, bytes)) {
    LogError("Send: message " + std::to_string(msgID) + " could not be encoded");
    return false;
  }
  return SendEncoded(msgID, std::move(bytes), true);
}

bool ClientSession::Send(uint16_t msgID, std::span<const uint8_t> body) {
  return SendEncoded(msgID, std::vector<uint8_t>(body.begin(), body.end()), false);
}

// Keeps one request at a time, so a newer paired message replaces the one still waiting. On
// failure it returns false, closes the socket and asks for a new connection; a stored request goes
// out again there, while a message without a registered pair is not repeated.
bool ClientSession::SendEncoded(uint16_t msgID, std::vector<uint8_t> body, bool isProto) {
  // The body is kept as its encoding: sending it again gives the same bytes.
  if (msgPair.count(msgID) != 0) {
    requestMsgID = msgID;
    requestMsg = body;
    requestMsgIsProto = isProto;
    // Restarts the 15-second wait for the reply.
    timeout = GameTime();
  }
  if (SendPacketEncoded(msgID, body)) {
    // A successful send shows that the socket is up, so an idle session goes back to running.
    if (status == ESS_None) status = ESS_Gaming;
    return true;
  }
  if (requestMsgID != 0) waitingSend = true;
  CloseSocket();
  status = ESS_Connect;
  return false;
}

void ClientSession::ForgetPending() {
  requestMsgID = 0;
  requestMsg.clear();
  requestMsgIsProto = false;
}

// Sends the pending request again at once, over the current connection. The count it raises
// returns to 0 when the reply arrives or Connect starts a new session.
void ClientSession::ReSendPair() {
  if (requestMsgID == 0) {
    LogError("ReSendPair requestMsgID=0 ");
    return;
  }
  waitingSend = false;
  const uint16_t id = requestMsgID;
  std::vector<uint8_t> body = std::move(requestMsg);
  const bool isProto = requestMsgIsProto;
  ForgetPending();
  ++PairMsgReSendTimes;
  SendEncoded(id, std::move(body), isProto);
}

// With the pair 101 and 102 registered and 101 pending, message 102 clears the request; other ids
// leave it waiting.
void ClientSession::OnMsgReply(uint16_t msgID) {
  if (requestMsgID == 0) return;
  auto pair = msgPair.find(requestMsgID);
  if (pair == msgPair.end() || pair->second != msgID) return;
  ForgetPending();
  waitingSend = false;
  PairMsgReSendTimes = 0;
}

// ---- receiving ----

void ClientSession::Register(uint16_t msgID, MsgHandler handler) { msgHandlers[msgID].push_back(std::move(handler)); }

// Removes the first equal entry, so a handler registered twice remains once. A handler may call
// this during dispatch, because Update walks a copy of the list.
void ClientSession::Unregister(uint16_t msgID, const MsgHandler& handler) {
  auto found = msgHandlers.find(msgID);
  if (found == msgHandlers.end()) return;
  std::vector<MsgHandler>& list = found->second;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == handler) {
      list.erase(it);
      break;
    }
  }
  if (list.empty()) msgHandlers.erase(found);
}

void ClientSession::Append(NetMsg msg, bool socketData) {
  bool flooded = false;
  {
    std::lock_guard lock(m_lock);
    std::vector<NetMsg>& queue = msgQueue[recvIndex];
    // Limits apply to socket data alone; connect and disconnect notes and local replies get in
    // even when the inbox is full. With the default limit, a frame that finds 8192 messages queued
    // is refused.
    if (socketData && (queue.size() >= inboxMaxMessages_ || queuedBytes_ + msg.stream.Length() > inboxMaxBytes_)) {
      flooded = true;
    } else {
      // Stamped under the same lock that guards the epoch, so a message belongs clearly to one
      // side of a CloseSocket.
      msg.epoch = epoch_;
      queuedBytes_ += msg.stream.Length();
      queue.push_back(std::move(msg));
    }
  }
  // Handled after the lock is released, since the disconnect event leads back into Append, which
  // takes m_lock itself.
  if (flooded) {
    // A peer sending faster than the game reads: drop it rather than grow without bound.
    LogError("Inbox full, message dropped and connection closed");
    tcpClient.Drop();  // raises the disconnect event, which is always queued
  }
}

void ClientSession::OnConnect(int result) {
  NetMsg msg;
  msg.msg_id = C2C_Connect;
  msg.fromSocket = true;
  // Any nonzero result is folded to 1, the one failure value of this message.
  varn::le::PutI32(msg.stream.Data(), result == 0 ? 0 : 1);
  Append(std::move(msg), false);
}

void ClientSession::OnDataRecevie(uint16_t msgId, std::span<const uint8_t> buffer, uint32_t offset, uint32_t size) {
  // Written as a subtraction because offset + size can wrap in 32 bits: 10 + 4294967295 gives 9
  // and would pass a plain check.
  if (offset > buffer.size() || size > buffer.size() - offset) {
    LogError("OnDataRecevie: frame outside its buffer");
    return;
  }
  if (msgId == C2C_Connect || msgId == C2C_Disconnect || msgId == C2C_HttpData) {
    // Ids 1 to 3 are the session's own notes; a server sending one would fake them.
    LogError("OnDataRecevie: server sent the local message id " + std::to_string(msgId) + ", connection closed");
    tcpClient.Drop();
    return;
  }
  NetMsg msg;
  msg.msg_id = msgId;
  msg.fromSocket = true;
  msg.stream.Data().assign(buffer.begin() + offset, buffer.begin() + offset + size);
  Append(std::move(msg), true);
}

void ClientSession::OnDisconnect() {
  NetMsg msg;
  msg.msg_id = C2C_Disconnect;
  msg.fromSocket = true;
  Append(std::move(msg), false);
}

// Leaves fromSocket false, so Update neither decrypts the message nor discards it as stale; an
// HTTP reply outlives a reconnection.
void ClientSession::EnqueueLocal(uint16_t msgID, std::vector<uint8_t> body) {
  NetMsg msg;
  msg.msg_id = msgID;
  msg.stream = MsgStream(std::move(body));
  Append(std::move(msg), false);
}

// ---- built-in handlers ----

void ClientSession::HandleConnect(MsgStream& body) {
  int32_t result = 1;
  body.ReadInt32(result);
  const std::string where = serverHost + ":" + std::to_string(serverPort);
  if (result == 0) {
    // Just the flag is set here; UpdateSessionStatus moves on to ESS_Gaming at the end of the same
    // Update.
    IsConnected = true;
    LogError("Connect " + where + " OK!");
  } else {
    LogError("Connect " + where + " Failed!");
    status = ESS_None;
  }
}

void ClientSession::HandleDisconnect(MsgStream& body) {
  (void)body;
  IsConnected = false;
  // ESS_Connect is left out, so a late disconnect note does not cancel a connection already asked
  // for.
  if (status == ESS_Connecting || status == ESS_Loading || status == ESS_Gaming) status = ESS_None;
  LogError("Disconnect!");
}

// The key comes in the clear on a connection nobody authenticated: the cipher only obfuscates
// the traffic and protects no secret (see Crypto.h).
void ClientSession::HandleCode(MsgStream& body) {
  const std::vector<uint8_t>& key = body.Data();
  // A body of another length is ignored, and the cipher stays as it was.
  if (key.size() != static_cast<size_t>(varn::Crypto::kKeySize)) return;
  m_crypto.set_key(key.data(), static_cast<int>(key.size()));
}

void ClientSession::HandleHeartBeat(MsgStream& body) {
  (void)body;
  const double now = RealTime();
  // Measured from the last heartbeat sent, up to the frame that dispatches the reply: sent at
  // 100.00 and handled at 100.25 gives 0.25 seconds.
  LagTime = static_cast<float>(now - heartBeatTimer);
  // Arms the watchdog in Update, or pushes it back.
  heartBeatS2Ctime = now;
}
