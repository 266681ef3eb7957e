/*
 * Dispatches camera events to handler lists kept in one map, one list per event value. The
 * constructor creates the lists, and registering, unregistering and executing all find theirs
 * through GetLogicEvent. A value without a list is logged and otherwise ignored.
 */
#include "core/dormant/LogicEventMgr.h"

#include <string>

#include "engine/core/Log.h"

namespace {

std::string Text(ELoigc_Event eEvent) { return std::to_string(static_cast<int32_t>(eEvent)); }

}  // namespace

LogicEventMgr::LogicEventMgr() {
  for (ELoigc_Event member : {ELoigc_Event::Camera_HitClick, ELoigc_Event::Camera_HitTarget,
                              ELoigc_Event::Camera_HitTrigger, ELoigc_Event::Camera_HitMove,
                              ELoigc_Event::Camera_Double}) {
    // Builds an empty list in place. A new enum member must be added to this loop too, or
    // registering for it only logs an error.
    m_LogicEventDic.try_emplace(member);
  }
}

void LogicEventMgr::RegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler) {
  if (EventBase* list = GetLogicEvent(eEvent)) {
    list->AddEvent(handler);
    return;
  }
  engine::Log::Error("RegisterLogicEvent failed! Event: [" + Text(eEvent) + "] ");
}

void LogicEventMgr::UnRegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler) {
  if (EventBase* list = GetLogicEvent(eEvent)) {
    list->DelEvent(handler);
    return;
  }
  engine::Log::Warning("UnRegisterLogicEvent failed! Event: [" + Text(eEvent) + "] ");
}

void LogicEventMgr::ExecuteLogicEvent(ELoigc_Event eEvent, const std::any& param) {
  if (EventBase* list = GetLogicEvent(eEvent)) {
    list->Execute(param);
    return;
  }
  engine::Log::Warning("ExecuteLogicEvent failed! Evnet: [" + Text(eEvent) + "] ");
}

// The returned pointer stays valid while other entries come and go, because std::map does not move
// its elements.
EventBase* LogicEventMgr::GetLogicEvent(ELoigc_Event eEvent) {
  auto it = m_LogicEventDic.find(eEvent);
  return it == m_LogicEventDic.end() ? nullptr : &it->second;
}
