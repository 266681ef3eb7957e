#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine::window {

// Plays what the engine's audio sources start, on the sound device: each clip as its generated
// tone or melody (ToneSynth), one voice per source. Every frame the voices follow their sources:
// a source that stopped, paused, went away or was disabled silences its voice; a muted source
// plays on silently, as it does in the engine, so unmuting it brings the sound back where it is.
// Without a sound device nothing is played and nothing fails.
class SoundOutput {
 public:
  SoundOutput();  // subscribes to the mixer
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // Opens the default device; false (logged at info level) when there is none.
  bool OpenDevice();
  bool HasDevice() const { return device_ != 0; }

  // Brings each voice in line with its source (call once a frame).
  void Follow();

  // Mixes `count` samples into `out` (what the device asks for); public for tests.
  void Mix(float* out, int count);

  struct VoiceState {
    std::string source;
    std::string clip;
    bool muted = false;
    float volume = 1;
    bool loop = false;
  };
  std::vector<VoiceState> Voices() const;

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;
    double position = 0;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool muted = false;
    std::string clip;
  };
  void Start(const PlayedSound& sound);
  std::shared_ptr<const std::vector<float>> Samples(const std::string& clip, double length, bool loop);

  int subscription_ = -1;
  unsigned device_ = 0;
  mutable std::mutex mutex_;  // voices_ is shared with the device's thread
  std::map<std::string, Voice> voices_;  // by source path
  std::map<std::pair<std::string, bool>, std::shared_ptr<const std::vector<float>>> clips_;
};

}  // namespace engine::window
