#pragma once

#include <any>
#include <map>
#include <memory>

#include "core/EventBase.h"
#include "core/Singleton.h"

// The game's publish and subscribe bus, keyed by integer event id (the ids are the static
// constants of BattleConfig and GlobalVariable). Handlers run synchronously on the raiser's call
// stack, in subscription order; an error in a handler ends the pass and reaches the raiser.
// A screen logic's handlers are tied to its screen (HandlerEvent is bound to the screen's life):
// once the screen is closed they are never called and are dropped at the next raise; screens
// still unsubscribe when they are destroyed, as the game always did. Live use: BattleConfig::GoldChange_event (1100), raised by every currency change of
// GameData, handled by the main screen and the title menu. Created on first use; main thread only.
class GameEventMgr : public Singleton<GameEventMgr> {
 public:
  GameEventMgr();

  // Adds the handler to the id's list, making the entry when the id has none. An empty handler,
  // or one equal to a handler already subscribed to the id, is not added.
  void RegisterEvent(int eEvent, const HandlerEvent& handler);
  // Removes the first equal handler; the id's entry goes when no handler is left.
  void UnRegisterEvent(int eEvent, const HandlerEvent& handler);
  // Runs the id's live handlers with param; an id without an entry does nothing; an entry left
  // without live handlers is removed.
  void ExecuteEvent(int eEvent, const std::any& param = {});
  EventBase* GetEvent(int eEvent);
  void CleanAllEvent();

 private:
  // Shared so that a pass keeps its list alive when a handler empties or clears the entry.
  std::map<int, std::shared_ptr<EventBase>> m_UIEventDic;
};
