/*
 * Turns the sounds the engine's mixer announces into mono float samples for an SDL audio device.
 * The constructor subscribes Start, which fetches generated samples through a cache and files a
 * voice under its source's name. SDL's audio thread then pulls Mix through Callback, while Follow
 * copies mute, volume and pitch from the sources or drops their voices. Those sides meet in
 * voices_, so mutex_ guards every access to it.
 */
#include "engine/window/SoundOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/window/ToneSynth.h"

namespace engine::window {
namespace {

// Runs on SDL's audio thread. SDL counts bytes and Mix counts samples: 2048 bytes are 512 mono
// floats.
void Callback(void* self, Uint8* stream, int bytes) {
  static_cast<SoundOutput*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

SoundOutput::SoundOutput() {
  subscription_ = AudioMixer::Subscribe([this](const PlayedSound& sound) { Start(sound); });
}

SoundOutput::~SoundOutput() {
  // Unsubscribing comes first so that no new sound reaches a dying object. Closing the device then
  // ends the callbacks before voices_ and mutex_ are destroyed.
  AudioMixer::Unsubscribe(subscription_);
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SoundOutput::OpenDevice() {
  if (device_ != 0) return true;
  // The sound servers first; ALSA only where there is a sound card (without one its library
  // prints its failures on the terminal). An explicit SDL_AUDIODRIVER is kept.
  if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
    std::error_code ec;
    const bool cards = std::filesystem::exists("/dev/snd", ec);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, cards ? "pulseaudio,pipewire,alsa" : "pulseaudio,pipewire");
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("No sound: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = ToneSynth::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = Callback;
  want.userdata = this;
  // With no obtained spec and no allowed changes, SDL converts for the hardware itself, so Mix can
  // rely on mono floats at kSampleRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    Log::Info(std::string("No sound device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // A device opens paused; the callbacks begin here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// Makes a clip's samples once for each kind, tone or melody, and shares them afterwards. The cache
// needs no lock: the audio thread reaches samples through a voice's own pointer and does not touch
// clips_.
std::shared_ptr<const std::vector<float>> SoundOutput::Samples(const std::string& clip, double length,
                                                               bool loop) {
  const bool melody = ToneSynth::IsMelody(length, loop);
  auto key = std::make_pair(clip, melody);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  auto samples = std::make_shared<const std::vector<float>>(ToneSynth::Make(clip, length, loop));
  clips_[key] = samples;
  return samples;
}

void SoundOutput::Start(const PlayedSound& sound) {
  // The clip's length is the source's clip's (the source that just started it is active).
  double length = 0;
  if (GameObject* object = GameObject::Find(sound.source)) {
    if (auto* audio = object->GetComponent<AudioSource>(); audio != nullptr && audio->Clip() != nullptr) {
      length = audio->Clip()->Length();
    }
  }
  Voice voice;
  voice.samples = Samples(sound.clip, length, sound.loop);
  voice.pitch = sound.pitch;
  voice.volume = sound.volume;
  voice.loop = sound.loop;
  voice.muted = sound.mute;
  voice.clip = sound.clip;
  if (!voice.samples->empty() && sound.from > 0) {
    // A loop wraps its start offset: 10 s is sample 220500, which in a melody of 176384 samples
    // becomes 44116.
    voice.position = std::fmod(static_cast<double>(sound.from) * ToneSynth::kSampleRate,
                               static_cast<double>(voice.samples->size()));
    if (!voice.loop && sound.from * ToneSynth::kSampleRate >= voice.samples->size()) return;
  }
  // Locked only now, so that generating samples does not hold up the audio thread.
  std::lock_guard lock(mutex_);
  voices_[sound.source] = std::move(voice);
}

void SoundOutput::Follow() {
  std::vector<std::string> sources;
  {
    // The names are copied so that the engine lookups below run without the lock.
    std::lock_guard lock(mutex_);
    for (const auto& [source, voice] : voices_) sources.push_back(source);
  }
  for (const std::string& source : sources) {
    GameObject* object = GameObject::Find(source);
    AudioSource* audio = object != nullptr ? object->GetComponent<AudioSource>() : nullptr;
    const bool playing = audio != nullptr && audio->IsActiveAndEnabled() && audio->IsPlaying();
    std::lock_guard lock(mutex_);
    auto it = voices_.find(source);
    // Mix may have ended and erased this voice since the names were copied.
    if (it == voices_.end()) continue;
    if (!playing) {
      voices_.erase(it);
      continue;
    }
    it->second.muted = audio->Mute();
    it->second.volume = audio->Volume();
    it->second.pitch = audio->Pitch();
  }
}

void SoundOutput::Mix(float* out, int count) {
  std::fill(out, out + count, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const auto& samples = *v.samples;
    const double size = static_cast<double>(samples.size());
    bool ended = samples.empty();
    // A muted voice gets zero gain but still advances its position.
    const float gain = v.muted ? 0.0f : v.volume;
    for (int i = 0; i < count && !ended; ++i) {
      if (v.position >= size) {
        if (!v.loop) {
          ended = true;
          break;
        }
        // The remainder keeps the fraction: position 100.5 in 100 samples goes on at 0.5.
        v.position = std::fmod(v.position, size);
      }
      out[i] += gain * samples[static_cast<size_t>(v.position)];
      // The pitch is the step through the samples: 2 skips every other one and sounds an octave
      // higher, 0 stays on one sample, and a negative pitch counts as 0.
      v.position += std::max(0.0f, v.pitch);
    }
    it = ended ? voices_.erase(it) : std::next(it);
  }
  // Voices add up, so two at 0.8 and 0.7 reach 1.5 and are cut to 1.
  for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::vector<SoundOutput::VoiceState> SoundOutput::Voices() const {
  std::lock_guard lock(mutex_);
  std::vector<VoiceState> states;
  for (const auto& [source, v] : voices_) states.push_back({source, v.clip, v.muted, v.volume, v.loop});
  return states;
}

}  // namespace engine::window
