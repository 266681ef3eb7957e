#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays one clip at a time. Headless: nothing is heard; the mixer records what plays, and the
// playing state follows the clip's length on unscaled (real) time, whatever the time scale.
// Template fields: "clip" (an asset path), "volume" (0 to 1), "pitch", "loop", "mute",
// "playOnAwake".
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  // A copy has the clip and the settings, not the playback: it is stopped at 0 until played (or
  // it plays on awake).
  AudioSource(const AudioSource& other);

  // Changing the clip stops the source.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Volume() const { return volume_; }
  // The playback rate: 2 plays twice as fast; 0 holds the clip where it is. Negative reads as 0.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  void SetMute(bool mute) { mute_ = mute; }  // a muted source plays on, silently
  bool Mute() const { return mute_; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Starts the clip from the current position (0 after a stop or the end); while playing,
  // from the beginning. Nothing without a clip or on an inactive or disabled source.
  void Play();
  void Pause();    // keeps the position
  void UnPause();  // resumes a paused clip
  void Stop();     // back to position 0
  bool IsPlaying() const;
  // The playback position in seconds; settable while stopped, paused or playing.
  float Time() const;
  void SetTime(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Ends a clip that has run out, so that the state reads as stopped.
  void Settle() const;
  // While playing: makes the current position the new start, before the rate or loop change.
  void Rebase();
  void Record() const;
  static double Now();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  mutable bool playing_ = false;
  bool paused_ = false;
  mutable double position_ = 0;  // clip seconds, when not playing; at `startedAt` when playing
  double startedAt_ = 0;         // real time of the last (re)start
};

// Registers "AudioSource" for templates; idempotent (also done when the library is linked in).
void RegisterAudioComponents();

}  // namespace engine
