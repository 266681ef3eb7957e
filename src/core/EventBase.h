#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"

// A game event handler: one parameter of any type (an empty std::any for "nothing"). Two handlers
// made separately for the same object and member function are equal, so a screen can unsubscribe
// with a handler it builds anew. A handler made by a screen logic is bound to its screen's life
// (engine::LifeBound): once the screen is closed it is gone, is never called, and leaves the list
// at the next subscription or raise, so the next screen's equal handler subscribes afresh.
using HandlerEvent = engine::Delegate<void(const std::any&)>;

// The handlers of one event id, in subscription order, without two equal handlers.
class EventBase {
 public:
  // Drops the handlers that are gone, then appends the handler unless it is empty or an equal
  // live one is already there.
  void AddEvent(const HandlerEvent& handle);
  // Removes the first equal handler; the number of handlers left (0 when the list was never made
  // or the handler is empty).
  int DelEvent(const HandlerEvent& handle);
  // Calls the handlers by position from the first, reading the list's length before each step:
  // a handler subscribed during the pass runs in the same pass; when a handler unsubscribes
  // itself or an earlier one, the handler that moves into its position is skipped this time.
  // An error of a handler ends the pass and reaches the caller.
  void Execute(const std::any& param);

  // Drops the handlers that are gone (their screen closed, their object destroyed); the number
  // left.
  int Prune();
  // The number of handlers; 0 before the first subscription.
  int Count() const;
  bool Contains(const HandlerEvent& handle) const;

 private:
  int Find(const HandlerEvent& handle) const;

  // Made on the first subscription. Each handler is held by a shared pointer so that a pass can
  // keep the one it calls alive while the list changes under it.
  std::optional<std::vector<std::shared_ptr<const HandlerEvent>>> m_HandlerStore;
};
