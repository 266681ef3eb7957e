/*
 * Hands a message to the handler list stored under its id. Registering, unregistering and
 * executing share the GetMsgEvent lookup and none of them adds a missing id, so a list must
 * already be in m_MsgEventDic before a handler can be attached.
 */
#include "core/dormant/MessageEventMgr.h"

#include <string>

#include "engine/core/Log.h"

// One entry per server-to-client message constant; none are declared.
MessageEventMgr::MessageEventMgr() = default;

void MessageEventMgr::RegisterMsgEvent(int iMsgID, const HandlerEvent& handler) {
  if (EventBase* list = GetMsgEvent(iMsgID)) {
    list->AddEvent(handler);
    return;
  }
  engine::Log::Error("RegisterMsgEvent failed! ID: [" + std::to_string(iMsgID) + "] ");
}

void MessageEventMgr::UnRegisterMsgEvent(int iMsgID, const HandlerEvent& handler) {
  if (EventBase* list = GetMsgEvent(iMsgID)) {
    list->DelEvent(handler);
    return;
  }
  engine::Log::Warning("UnRegisterMsgEvent failed! ID: [" + std::to_string(iMsgID) + "] ");
}

void MessageEventMgr::ExecuteMsgEvent(int iMsgID, const std::any& Msg) {
  if (EventBase* list = GetMsgEvent(iMsgID)) {
    list->Execute(Msg);
    return;
  }
  engine::Log::Warning("ExecuteMsgEvent failed! ID: [" + std::to_string(iMsgID) + "] ");
}

// Uses find because operator[] would insert an empty list for an unknown id and hide the failure
// that the callers log.
EventBase* MessageEventMgr::GetMsgEvent(int iMsgID) {
  auto it = m_MsgEventDic.find(iMsgID);
  return it == m_MsgEventDic.end() ? nullptr : &it->second;
}
