/*
 * Playback seconds are banked lazily: reads and setting changes first add the source time passed
 * since the last call, at the speed and running state then in force, so a change does not affect
 * time already gone.
 */
#include "engine/anim/PlaybackClock.h"

#include "engine/core/Engine.h"

namespace engine {

double PlaybackClock::Source() const {
  Engine* engine = Engine::Current();
  if (engine == nullptr) return last_;
  return unscaled_ ? engine->Clock().realtime : engine->Clock().time;
}

void PlaybackClock::Advance() const {
  const double now = Source();
  if (running_ && now > last_) clock_ += (now - last_) * speed_;
  last_ = now;
}

double PlaybackClock::Read() const {
  Advance();
  return clock_;
}

void PlaybackClock::Start() {
  Advance();
  running_ = true;
}

void PlaybackClock::Stop() {
  Advance();
  running_ = false;
}

void PlaybackClock::SetSpeed(float speed) {
  Advance();
  speed_ = speed > 0 ? speed : 0.0f;
}

void PlaybackClock::SetUnscaled(bool unscaled) {
  Advance();
  unscaled_ = unscaled;
  // Moves the mark onto the new source; otherwise the gap between the two times would count as
  // playback.
  last_ = Source();
}

}  // namespace engine
