#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One start of a clip on a source.
struct PlayedSound {
  std::string clip;    // the clip's asset path
  std::string source;  // the source object's hierarchy path
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  float from = 0;       // position played from, seconds
  double realtime = 0;  // engine real time at the start
  uint64_t frame = 0;
};

// The headless mixer: records every start of every source (the last 256 are kept) and tells
// subscribers at once. Process-wide; main thread.
class AudioMixer {
 public:
  static void Record(PlayedSound sound);
  static std::vector<PlayedSound> Recent();
  static void ClearRecent();
  static int Subscribe(std::function<void(const PlayedSound&)> handler);
  static void Unsubscribe(int id);
};

}  // namespace engine
