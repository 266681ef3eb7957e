/*
 * Stores one event's handlers in a list that AddEvent creates and the other methods treat as empty
 * until then. Subscribing and unsubscribing both rely on Find, which compares handlers by value.
 */
#include "core/EventBase.h"

namespace {
bool IsEmpty(const HandlerEvent& handle) { return handle == HandlerEvent(); }
}  // namespace

int EventBase::Find(const HandlerEvent& handle) const {
  if (!m_HandlerStore) return -1;
  const auto& store = *m_HandlerStore;
  for (size_t i = 0; i < store.size(); ++i) {
    // Entries can be dereferenced unchecked because AddEvent, which alone adds them, never stores
    // a null.
    if (*store[i] == handle) return static_cast<int>(i);
  }
  return -1;
}

int EventBase::Prune() {
  if (!m_HandlerStore) return 0;
  std::erase_if(*m_HandlerStore, [](const auto& handler) { return !handler || !handler->IsAlive(); });
  return static_cast<int>(m_HandlerStore->size());
}

void EventBase::AddEvent(const HandlerEvent& handle) {
  if (IsEmpty(handle)) return;
  if (!m_HandlerStore) m_HandlerStore.emplace();
  // Must come before the search, or a dead handler equal to the new one would block its
  // subscription.
  Prune();
  if (Find(handle) >= 0) return;
  m_HandlerStore->push_back(std::make_shared<const HandlerEvent>(handle));
}

int EventBase::DelEvent(const HandlerEvent& handle) {
  if (IsEmpty(handle) || !m_HandlerStore) return 0;
  const int at = Find(handle);
  if (at >= 0) m_HandlerStore->erase(m_HandlerStore->begin() + at);
  // Nothing is pruned here, so the number can include handlers that are already gone.
  return static_cast<int>(m_HandlerStore->size());
}

void EventBase::Execute(const std::any& param) {
  if (!m_HandlerStore) return;
  for (size_t i = 0; i < m_HandlerStore->size(); ++i) {
    std::shared_ptr<const HandlerEvent> handler = (*m_HandlerStore)[i];
    if (handler) (*handler)(param);
  }
}

int EventBase::Count() const { return m_HandlerStore ? static_cast<int>(m_HandlerStore->size()) : 0; }

bool EventBase::Contains(const HandlerEvent& handle) const { return Find(handle) >= 0; }
