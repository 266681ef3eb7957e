#pragma once

#include <any>
#include <map>

#include "core/EventBase.h"
#include "core/Singleton.h"

// An event bus keyed by network message id, one handler list per server-to-client message
// constant. No such constants are declared, so the map stays empty and every operation logs its
// failure text. Nothing in the game uses it; made on first use of Instance(). No lock.
class MessageEventMgr : public Singleton<MessageEventMgr> {
 public:
  MessageEventMgr();

  void RegisterMsgEvent(int iMsgID, const HandlerEvent& handler);
  void UnRegisterMsgEvent(int iMsgID, const HandlerEvent& handler);
  // Msg is the decoded message structure, handed to the handlers as their parameter.
  void ExecuteMsgEvent(int iMsgID, const std::any& Msg);
  EventBase* GetMsgEvent(int iMsgID);

  std::map<int, EventBase> m_MsgEventDic;
};
