/*
 * Each id in m_UIEventDic owns one shared EventBase list, created at the first subscription and
 * erased once the list reports no handlers left; duplicate checks, pruning and the calls
 * themselves belong to EventBase.
 */
#include "core/GameEventMgr.h"

GameEventMgr::GameEventMgr() = default;

void GameEventMgr::RegisterEvent(int eEvent, const HandlerEvent& handler) {
  // operator[] inserts a null pointer for a new id, so the entry must be filled before use.
  std::shared_ptr<EventBase>& entry = m_UIEventDic[eEvent];
  if (!entry) entry = std::make_shared<EventBase>();
  entry->AddEvent(handler);
}

void GameEventMgr::UnRegisterEvent(int eEvent, const HandlerEvent& handler) {
  if (handler == HandlerEvent()) return;
  auto it = m_UIEventDic.find(eEvent);
  if (it == m_UIEventDic.end()) return;
  if (it->second->DelEvent(handler) == 0) m_UIEventDic.erase(it);
}

void GameEventMgr::ExecuteEvent(int eEvent, const std::any& param) {
  auto it = m_UIEventDic.find(eEvent);
  if (it == m_UIEventDic.end()) return;
  const std::shared_ptr<EventBase> entry = it->second;
  if (entry->Prune() == 0) {  // every handler's screen or object is gone
    m_UIEventDic.erase(it);
    return;
  }
  entry->Execute(param);
}

// The pointer is borrowed: do not keep it past a call that may erase the entry.
EventBase* GameEventMgr::GetEvent(int eEvent) {
  auto it = m_UIEventDic.find(eEvent);
  return it == m_UIEventDic.end() ? nullptr : it->second.get();
}

void GameEventMgr::CleanAllEvent() { m_UIEventDic.clear(); }
