#pragma once

namespace engine {

// A clock for animations, read on demand: it runs on the engine's game time (or real time when
// unscaled) at its own speed while started, and stands still while stopped.
class PlaybackClock {
 public:
  explicit PlaybackClock(bool unscaled = false) : unscaled_(unscaled) {}

  double Read() const;  // seconds of playback so far
  void Start();
  void Stop();
  bool Running() const { return running_; }
  void SetSpeed(float speed);  // negative reads as 0
  float Speed() const { return speed_; }
  void SetUnscaled(bool unscaled);

 private:
  void Advance() const;
  double Source() const;

  mutable double clock_ = 0;
  mutable double last_ = 0;
  bool running_ = false;
  bool unscaled_;
  float speed_ = 1;
};

}  // namespace engine
