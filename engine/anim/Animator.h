#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/anim/PlaybackClock.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct AnimatorState {
  float length = 0;   // seconds
  bool loop = true;
  std::string next;   // for a state that does not loop: the state that follows its end
};

// The animator's stand-in: named states with lengths; one plays at a time on game time while the
// component is enabled (disabled, it holds its pose). Template fields: "states"
// {"idle": {"length": 1}, "attack": {"length": 0.5, "loop": false, "next": "idle"}} and "state"
// (the one it starts in).
class Animator : public Behaviour {
 public:
  void SetStates(std::map<std::string, AnimatorState, std::less<>> states);
  const std::map<std::string, AnimatorState, std::less<>>& States() const { return states_; }
  bool HasState(std::string_view name) const { return states_.find(name) != states_.end(); }

  // Plays the state from its beginning. False (with a warning) for a state it lacks.
  bool Play(std::string_view state);
  std::string CurrentState() const;  // "" before any state
  float StateTime() const;           // seconds into the current state
  int PlayCount(std::string_view state) const;  // Play calls of that state so far

  void SetStartState(std::string state) { startState_ = std::move(state); }

 protected:
  void Awake() override;
  void OnEnable() override { clock_.Start(); }
  void OnDisable() override { clock_.Stop(); }

 private:
  void Settle() const;  // follows "next" links of states that have ended

  std::map<std::string, AnimatorState, std::less<>> states_;
  std::string startState_;
  PlaybackClock clock_;
  mutable std::string current_;
  mutable double startedAt_ = 0;
  std::map<std::string, int, std::less<>> plays_;
};

}  // namespace engine
