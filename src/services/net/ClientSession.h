#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Delegate.h"
#include "services/net/Crypto.h"
#include "services/net/MsgStream.h"
#include "services/net/NetTcpClient.h"

namespace google::protobuf {
class MessageLite;
}

enum ESessionStatus {
  ESS_None = 0,        // idle: no connection wanted, or the connection was lost
  ESS_Connect = 1,     // a connection is wanted; the next step starts it
  ESS_Connecting = 2,  // waiting for the connect result
  ESS_Loading = 3,     // nothing enters it; it only times out like ESS_Connecting
  ESS_Gaming = 4,      // connected and running
};

enum ESessionError {
  ESE_RequestConnectError = 0,
  ESE_ConnectTimeout = 1,
  ESE_LoadingTimeout = 2,
  ESE_SendTimeout = 3,
  ESE_ConnectDisconnect = 4,
  ESE_LoadingDisconnect = 5,
  ESE_SendDisconnect = 6,
  ESE_GamingDisconnect = 7,
};

// Message ids. Only 1, 2, 51, 108 and 109 mean something to the session; the bodies of the
// others belong to the caller.
enum MsgID : uint16_t {
  C2C_Connect = 1,      // local: the connect result (LE int32: 0 connected, 1 failed)
  C2C_Disconnect = 2,   // local: the connection was lost (empty)
  C2C_HttpData = 3,     // local: reserved for HTTP replies
  C2S_Min = 50,         // ids up to 50 are never decrypted on receipt
  S2C_Code = 51,        // the 32-byte cipher key
  C2S_EnterGame = 101,
  S2C_EnterGame = 102,
  C2S_CreatePlayer = 103,
  S2C_CreatePlayer = 104,
  C2S_GetPlayerData = 105,
  S2C_GetPlayerData = 106,
  S2C_KickPlayer = 107,
  C2S_HeartBeat = 108,  // empty
  S2C_HeartBeat = 109,
  C2S_GetPayId = 110,
  S2C_GetPayId = 111,
};

const char* ESessionStatusName(ESessionStatus status);

// One inbox entry.
struct NetMsg {
  uint16_t msg_id = 0;
  MsgStream stream;
  bool fromSocket = false;  // only frames of the socket are ever decrypted
  uint64_t epoch = 0;       // the connection a socket message came from
};

// A message handler: gets the body rewound to its start.
using MsgHandler = engine::Delegate<void(MsgStream&)>;

// The client's side of a message session with a game server: connects through NetTcpClient,
// keeps the connection alive with a heartbeat, installs the stream cipher when the server sends
// its key, sends typed messages (protobuf bodies or raw bytes), remembers one request awaiting a
// known reply so it can be sent again after a reconnection, and hands every received message to
// handlers by id on the main thread. The same inbox carries the replies of its HTTP requests.
//
// Nothing in the game starts it: an owner calls Awake once, Update every frame and Connect.
// Process-wide: ClientSession::Instance() makes it on first use; it is never destroyed.
//
// Threads: socket events and HTTP replies arrive on background threads and only append to the
// inbox under m_lock. Everything else runs on the main thread. Lock order: the socket client's
// locks, then m_lock.
class ClientSession : public Singleton<ClientSession> {
 public:
  using Clock = std::function<double()>;

  static constexpr float kConnectTimeout = 15.0f;   // game seconds
  static constexpr float kGamingGrace = 10.0f;      // game seconds, set on reaching ESS_Gaming
  static constexpr float kRequestTimeout = 15.0f;   // game seconds
  static constexpr int DefaultTimeout = 15000;      // HTTP stage time-out, ms
  // Inbox limits: a peer that floods the session is dropped.
  static constexpr size_t kInboxMaxMessages = 8192;
  static constexpr size_t kInboxMaxBytes = 16u << 20;
  // The largest HTTP reply body taken in; a larger one answers the failure code.
  static constexpr size_t kHttpMaxBody = 16u << 20;

  ClientSession();
  ~ClientSession();
  ClientSession(const ClientSession&) = delete;
  ClientSession& operator=(const ClientSession&) = delete;

  // Set-up and frame.
  void Awake();
  void Start() { Awake(); }
  void Update();

  // Connection.
  void Connect(const std::string& host, int port, const std::string& id, const std::string& key,
               const std::string& pf, const std::string& ch, int pub);
  void Reconnect();
  void RequestConnect();
  void Close();
  void SetClientSessionState(int state) { status = static_cast<ESessionStatus>(state); }
  void SetNewConnect(bool value) { newConnect = value; }
  void HandleError(ESessionError error);
  void SetKey(std::span<const uint8_t> key) { (void)key; }
  std::string FinalIPAddress(const std::string& host) { return host; }

  // Sending. The protobuf forms send the message's encoding (no length prefix); the byte forms
  // send the bytes as they are.
  bool SendPacket(uint16_t msgID, const google::protobuf::MessageLite& body);
  bool SendPacket(uint16_t msgID, std::span<const uint8_t> body);
  bool Send(uint16_t msgID, const google::protobuf::MessageLite& body);
  bool Send(uint16_t msgID, std::span<const uint8_t> body);
  bool SendFromLua(uint16_t msgID, std::span<const uint8_t> body) { return Send(msgID, body); }
  void RegisterMsgPair(uint16_t request, uint16_t reply) { msgPair[request] = reply; }
  bool BHavePairMsg() const { return requestMsgID != 0; }
  void ClearPairMessage() { requestMsgID = 0; }
  void ReSendPair();

  // Receiving.
  void Register(uint16_t msgID, MsgHandler handler);
  void Unregister(uint16_t msgID, const MsgHandler& handler);
  // The socket client's events; background threads.
  void OnConnect(int result);
  void OnDataRecevie(uint16_t msgId, std::span<const uint8_t> buffer, uint32_t offset, uint32_t size);
  void OnDisconnect();
  // Queues a local message (an HTTP reply); never decrypted. Any thread.
  void EnqueueLocal(uint16_t msgID, std::vector<uint8_t> body);

  // HTTP requests on worker threads; each reply is queued into the inbox under msgID.
  bool HttpGet(const std::string& url, uint16_t msgID, bool binary, const std::vector<uint8_t>* customData);
  bool HttpPost(const std::string& url, const uint8_t* buffer, uint32_t size, uint16_t msgID, bool binary);
  bool UploadVoice(const std::string& url, std::span<const uint8_t> voice, uint16_t msgID);
  std::string FinalUrl(const std::string& url) { return url; }

  // State, read-only for the owner.
  ESessionStatus Status() const { return status; }
  bool Connected() const { return IsConnected; }
  float GetLagTime() const { return LagTime; }
  void SetLagTime(float value) { LagTime = value; }
  bool NewConnect() const { return newConnect; }
  int Publisher() const { return publisher; }
  int PairMsgReSendCount() const { return PairMsgReSendTimes; }
  bool CipherOn() const { return m_crypto.inited(); }

  // Clocks: game time (scaled) for the connection and request time-outs, real time for the
  // heartbeat and its watchdog. They default to the engine's; tests give their own.
  void SetClocks(Clock gameTime, Clock realTime);
  // Test hooks for the limits and the HTTP stage time-out.
  void SetInboxLimits(size_t maxMessages, size_t maxBytes);
  void SetHttpLimits(int timeoutMs, size_t maxBody) {
    httpTimeoutMs_ = timeoutMs;
    httpMaxBody_ = maxBody;
  }

 private:
  struct HttpJob;

  bool SendEncoded(uint16_t msgID, std::vector<uint8_t> body, bool isProto);
  bool SendPacketEncoded(uint16_t msgID, const std::vector<uint8_t>& body);
  void ForgetPending();
  void OnMsgReply(uint16_t msgID);
  void UpdateSessionStatus();
  void CloseSocket();
  void Append(NetMsg msg, bool socketData);
  void LogRequest();
  bool StartHttp(std::unique_ptr<HttpJob> job);
  void RunHttp(HttpJob& job);
  void ReapWorkers(bool all);

  void HandleConnect(MsgStream& body);
  void HandleDisconnect(MsgStream& body);
  void HandleCode(MsgStream& body);
  void HandleHeartBeat(MsgStream& body);

  double GameTime() const;
  double RealTime() const;

  // Inbox, guarded by m_lock.
  std::mutex m_lock;
  std::array<std::vector<NetMsg>, 2> msgQueue;
  int recvIndex = 0;
  size_t queuedBytes_ = 0;
  uint64_t epoch_ = 1;
  size_t inboxMaxMessages_ = kInboxMaxMessages;
  size_t inboxMaxBytes_ = kInboxMaxBytes;

  // Main thread.
  std::map<uint16_t, std::vector<MsgHandler>> msgHandlers;
  std::vector<uint8_t> sendStream;
  ESessionStatus status = ESS_None;
  bool IsConnected = false;
  double timeout = 0;
  double heartBeatTimer = 0;
  float heartBeatTickTime = 30.0f;
  double heartBeatS2Ctime = 0;
  float LagTime = 0;
  std::string serverHost;
  int serverPort = 0;
  std::string accountID, accountKey, platform, channel;
  int publisher = 0;
  bool newConnect = false;
  varn::Crypto m_crypto;
  std::map<uint16_t, uint16_t> msgPair;
  uint16_t requestMsgID = 0;
  std::vector<uint8_t> requestMsg;
  bool requestMsgIsProto = false;
  bool waitingSend = false;
  int PairMsgReSendTimes = 0;
  bool awoken_ = false;
  Clock gameClock_;
  Clock realClock_;

  // HTTP workers.
  std::mutex workersLock_;
  std::vector<std::thread> workers_;
  std::vector<std::thread::id> finished_;
  bool stoppingHttp_ = false;  // guarded by workersLock_
  std::atomic<bool> httpCancel_{false};  // aborts running transfers when the session goes
  int httpTimeoutMs_ = DefaultTimeout;
  size_t httpMaxBody_ = kHttpMaxBody;

  // Last, so it is destroyed first: its I/O thread calls into the members above.
  NetTcpClient tcpClient;
};
