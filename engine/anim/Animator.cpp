/*
 * Plays named states without a per-frame update: Play notes the clock's reading, and the queries
 * work out from it where playback stands. CurrentState and StateTime first call Settle, which is
 * why the current state and its start are mutable.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"

namespace engine {

void Animator::SetStates(std::map<std::string, AnimatorState, std::less<>> states) {
  states_ = std::move(states);
}

void Animator::Awake() {
  if (!startState_.empty() && current_.empty()) Play(startState_);
}

bool Animator::Play(std::string_view state) {
  if (!HasState(state)) {
    Log::Warning("Animator: there is no state \"" + std::string(state) + "\"");
    return false;
  }
  current_ = std::string(state);
  startedAt_ = clock_.Read();
  // Counts Play calls alone; states entered through "next" links are not added.
  ++plays_[current_];
  return true;
}

void Animator::Settle() const {
  const double now = clock_.Read();
  // The limit ends the walk when states of length 0 follow each other in a circle.
  for (int hops = 0; hops < 64 && !current_.empty(); ++hops) {
    auto it = states_.find(current_);
    if (it == states_.end() || it->second.loop || it->second.next.empty()) return;
    const double end = startedAt_ + it->second.length;
    if (now < end || !HasState(it->second.next)) return;
    current_ = it->second.next;
    // Starts the follower at the old end, not at now: a 0.5 s state begun at 0 and read at 0.7
    // leaves its follower 0.2 s in.
    startedAt_ = end;
  }
}

std::string Animator::CurrentState() const {
  Settle();
  return current_;
}

float Animator::StateTime() const {
  Settle();
  if (current_.empty()) return 0;
  return static_cast<float>(clock_.Read() - startedAt_);
}

int Animator::PlayCount(std::string_view state) const {
  auto it = plays_.find(state);
  return it == plays_.end() ? 0 : it->second;
}

}  // namespace engine
