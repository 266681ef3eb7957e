#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PlaybackClock.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Listeners.h"

namespace engine {

// The skeletal-animation runtime's stand-in: named animations with the durations the model's
// template gives, played on numbered tracks (set now, or queued after the previous entry) at a
// playback speed, on game time. Nothing is drawn; the state answers exactly as a drawn model.
// Template fields: "animations" {"idle": 1.0, "attack": 1.2} (seconds), "animation" (the one
// set on track 0 when the object wakes), "loop" (for it; true), "timeScale" (1).
class SkeletalAnimation : public Behaviour {
 public:
  // What the event listeners hear, in the Update of the frame the playback clock reaches it:
  // End when an animation that does not loop reaches its end (not when a later entry replaced
  // it before), Start when a queued entry (AddAnimation) begins. An end and the start of the
  // entry queued at it come in that order. Animations set by SetAnimation, and entries dropped by
  // SetAnimation or ClearTrack, raise nothing.
  struct Event {
    enum class Kind { Start, End };
    Kind kind;
    int track;
    std::string name;
  };
  // Listeners are kept until removed; a copy of the component starts without any.
  int AddEventListener(std::function<void(const Event&)> listener) { return listeners_.Add(std::move(listener)); }
  bool RemoveEventListener(int id) { return listeners_.Remove(id); }

  void SetAnimations(std::map<std::string, float, std::less<>> durations);
  const std::map<std::string, float, std::less<>>& Animations() const { return durations_; }
  bool HasAnimation(std::string_view name) const;
  // Seconds of the named animation at speed 1; 0 for "" or a name the model lacks.
  float Duration(std::string_view name) const;

  // Plays `name` on `track` now, dropping what was queued there. False (logged) for a name the
  // model lacks.
  bool SetAnimation(int track, std::string_view name, bool loop);
  // Queues `name` after the track's last entry. A delay above 0 counts from that entry's start;
  // 0 or less from its end (a looping entry: its next loop's end), plus the delay. An empty track
  // plays it after max(delay, 0).
  bool AddAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();

  // The animation playing on the track, "" when none (or its first entry has not begun yet).
  std::string CurrentAnimation(int track = 0) const;
  // Seconds into the current animation (at the playback speed), wrapped when it loops.
  float TrackTime(int track = 0) const;
  // The current animation has reached its end (a looping one: at least once).
  bool IsComplete(int track = 0) const;
  int QueuedCount(int track = 0) const;  // entries waiting after the current one

  void SetTimeScale(float speed) { clock_.SetSpeed(speed); }  // playback speed
  float TimeScale() const { return clock_.Speed(); }

  // For the template reader: what to play on waking.
  void SetStartAnimation(std::string name, bool loop);

 protected:
  void Awake() override;
  void Update() override;
  void OnEnable() override { clock_.Start(); }
  void OnDisable() override { clock_.Stop(); }

 private:
  struct Entry {
    std::string name;
    bool loop = false;
    double duration = 0;
    double start = 0;  // on clock_
    bool queued = false;     // added by AddAnimation: its start is an event
    bool startHeard = false;
    bool endHeard = false;   // its end was told, or can no longer come
  };
  // The track's entries, nullptr when it has none.
  const std::vector<Entry>* Track(int track) const;
  // The entry playing at `now`: the last whose start has come (the first when none has).
  static size_t CurrentIndex(const std::vector<Entry>& entries, double now);

  std::map<std::string, float, std::less<>> durations_;
  std::string startName_;
  bool startLoop_ = true;
  PlaybackClock clock_;
  // Entries before the current one stay until Update has told their events.
  std::map<int, std::vector<Entry>> tracks_;
  Listeners<const Event&> listeners_;
  std::vector<Event> due_;  // reused by Update
};

}  // namespace engine
