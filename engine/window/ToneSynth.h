#pragma once

#include <string_view>
#include <vector>

namespace engine::window {

// The sound of a clip that has no file: made from its name, the same name always giving the
// same samples. A short clip (up to 3 s, not looping) is one tone with a falling pitch and a
// quick decay, at most 0.6 s long; a longer or looping clip is a melody of a few bars on a
// pentatonic scale over a bass, made to loop without a click.
struct ToneSynth {
  static constexpr int kSampleRate = 22050;
  static constexpr double kShortestMelody = 3.0;

  // Mono samples in -1..1 at kSampleRate.
  static std::vector<float> Make(std::string_view name, double lengthSeconds, bool loop);
  static bool IsMelody(double lengthSeconds, bool loop) { return loop || lengthSeconds > kShortestMelody; }
};

}  // namespace engine::window
