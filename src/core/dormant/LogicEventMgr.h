#pragma once

#include <any>
#include <cstdint>
#include <map>

#include "core/EventBase.h"
#include "core/Singleton.h"

// The logic events of the camera's hit tests.
enum class ELoigc_Event : int32_t {
  Camera_HitClick = 0,
  Camera_HitTarget = 1,
  Camera_HitTrigger = 2,
  Camera_HitMove = 3,
  Camera_Double = 4,
};

// An event bus keyed by ELoigc_Event, one handler list per member, made by the constructor.
// Nothing in the game creates or uses it; made on first use of Instance(). No lock.
class LogicEventMgr : public Singleton<LogicEventMgr> {
 public:
  LogicEventMgr();

  void RegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler);
  void UnRegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler);
  void ExecuteLogicEvent(ELoigc_Event eEvent, const std::any& param = {});
  EventBase* GetLogicEvent(ELoigc_Event eEvent);

  std::map<ELoigc_Event, EventBase> m_LogicEventDic;
};
