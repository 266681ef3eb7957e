/*
 * Derives playback from timestamps instead of ticking: while playing, the position is `position_`
 * plus the real time since `startedAt_` times the pitch. Nothing fires when a clip ends; Settle()
 * notices it the next time the state is read or changed. Whatever alters the rate or the looping
 * must therefore fold the elapsed time into `position_` first. Play() reports each start to the
 * mixer, and the end of the file registers the component for templates.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldSource.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

double AudioSource::Now() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->Clock().realtime : 0.0;
}

// Const because the getters call it, hence the mutable fields it writes. A looping source never
// runs out.
void AudioSource::Settle() const {
  if (!playing_ || loop_ || !clip_) return;
  // A 3 s clip started at 1 with pitch 2 reaches 3 after one real second: it stops and rewinds to
  // 0.
  const double at = position_ + (Now() - startedAt_) * pitch_;
  if (at >= clip_->Length()) {
    playing_ = false;
    position_ = 0;
  }
}

void AudioSource::Rebase() {
  Settle();
  if (!playing_) return;
  // Time() counts from the old start, so it must be read before `startedAt_` moves.
  position_ = Time();
  startedAt_ = Now();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
  // After 2 s at pitch 1, a change to 2 must go on from 2; without the rebase those seconds would
  // count double and give 4.
  Rebase();
  pitch_ = pitch > 0 ? pitch : 0.0f;
}

void AudioSource::SetLoop(bool loop) {
  // Runs under the old loop flag, so a source that looped many times is folded back into the clip
  // before looping ends, instead of counting as run out.
  Rebase();
  loop_ = loop;
}

void AudioSource::Play() {
  if (!clip_) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  Settle();
  // SetTime() can leave a stopped source at the very end; playing from there starts over.
  if (playing_ || position_ >= clip_->Length()) position_ = 0;
  playing_ = true;
  paused_ = false;
  startedAt_ = Now();
  Record();
}

void AudioSource::Record() const {
  PlayedSound sound;
  sound.clip = clip_->Path();
  sound.source = GetGameObject() != nullptr ? GetGameObject()->Path() : std::string();
  sound.volume = volume_;
  sound.pitch = pitch_;
  sound.loop = loop_;
  sound.mute = mute_;
  sound.from = static_cast<float>(position_);
  sound.realtime = Now();
  if (Engine* engine = Engine::Current()) sound.frame = engine->Clock().frameCount;
  AudioMixer::Record(std::move(sound));
}

void AudioSource::Pause() {
  // A clip that has already run out ends up stopped, not paused, so a later UnPause() does
  // nothing.
  Settle();
  if (!playing_) return;
  position_ = Time();
  playing_ = false;
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
  startedAt_ = Now();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

bool AudioSource::IsPlaying() const {
  Settle();
  return playing_;
}

float AudioSource::Time() const {
  Settle();
  if (!playing_) return static_cast<float>(position_);
  double at = position_ + (Now() - startedAt_) * pitch_;
  const double length = clip_ ? clip_->Length() : 0.0;
  // At 7 s into a 3 s clip, a loop reads 1 and a single run reads 3.
  if (length > 0) at = loop_ ? std::fmod(at, length) : std::min(at, length);
  return static_cast<float>(at);
}

void AudioSource::SetTime(float seconds) {
  // Without a clip the length is 0, so any time becomes 0.
  const double length = clip_ ? clip_->Length() : 0.0;
  double at = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
  at = std::min(at, length);
  position_ = at;
  if (playing_) startedAt_ = Now();
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void RegisterAudioComponents() {
  ComponentRegistry::Register<AudioSource>("AudioSource", [](AudioSource& source, FieldSource& fields) {
    std::string clip;
    float volume = source.Volume(), pitch = source.Pitch();
    bool loop = source.Loop(), mute = source.Mute(), playOnAwake = source.PlayOnAwake();
    if (!fields.Read("clip", clip) || !fields.Read("volume", volume) ||
        !fields.Read("pitch", pitch) || !fields.Read("loop", loop) || !fields.Read("mute", mute) ||
        !fields.Read("playOnAwake", playOnAwake)) {
      return false;
    }
    // Checked here because the setters would silently clamp a bad template value.
    if (volume < 0 || volume > 1) return fields.Fail("volume: expected a number from 0 to 1");
    if (pitch < 0) return fields.Fail("pitch: expected 0 or more");
    if (!clip.empty()) {
      auto asset = Resources::Load<AudioClip>(clip);
      if (!asset) return fields.Fail("clip: \"" + clip + "\" is no audio clip of the store");
      source.SetClip(std::move(asset));
    }
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLoop(loop);
    source.SetMute(mute);
    source.SetPlayOnAwake(playOnAwake);
    return true;
  });
}

namespace {
const bool kRegistered = (RegisterAudioComponents(), true);
}  // namespace

}  // namespace engine
