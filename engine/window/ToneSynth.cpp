/*
 * Builds a clip's samples from the hash of its name. Make picks between Tone, a single falling
 * note, and Melody, a 32-step tune over a bass. Both take their pitch, speed and wave shape from
 * different parts of the hash and share Wave and Semitones.
 */
#include "engine/window/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/window/PixelArt.h"

namespace engine::window {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// -1..1 over one period for a phase in turns.
double Wave(int shape, double phase) {
  // Keeps the fraction of a turn, so 2.25 and -0.75 both become 0.25.
  phase -= std::floor(phase);
  switch (shape) {
    case 0: return phase < 0.5 ? 0.6 : -0.6;                       // soft square
    case 1: return 4.0 * std::fabs(phase - 0.5) - 1.0;             // triangle
    default: return std::sin(kTwoPi * phase);                      // sine
  }
}

// Twelve steps double the frequency: 440 Hz becomes 880 Hz.
double Semitones(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

std::vector<float> Tone(uint64_t hash, double length) {
  // A length of 0, as for an unknown clip, still gives 0.05 s, or 1102 samples.
  const double seconds = std::clamp(length, 0.05, 0.6);
  const auto count = static_cast<size_t>(seconds * ToneSynth::kSampleRate);
  // From 5 semitones below 440 Hz to 13 above, about 330 to 932 Hz.
  const double start = Semitones(440.0, static_cast<int>(hash % 19) - 5);
  const double drop = 0.55 + static_cast<double>((hash >> 8) % 40) / 100.0;  // end / start pitch
  const int shape = static_cast<int>((hash >> 16) % 3);
  std::vector<float> samples(count);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / count;
    const double freq = start * (1.0 + (drop - 1.0) * t);
    // The phase is summed sample by sample because the frequency changes; this keeps the wave
    // continuous during the fall.
    phase += freq / ToneSynth::kSampleRate;
    const double attack = std::min(1.0, static_cast<double>(i) / (0.004 * ToneSynth::kSampleRate));
    // The attack rises over about 88 samples and the last factor brings the end down to almost
    // zero, so neither end clicks.
    const double envelope = attack * std::exp(-5.0 * t) * (1.0 - t);
    samples[i] = static_cast<float>(0.35 * envelope * Wave(shape, phase));
  }
  return samples;
}

std::vector<float> Melody(uint64_t hash) {
  static constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  const double bpm = 96.0 + static_cast<double>(hash % 40);
  const double beat = 60.0 / bpm;
  const double step = beat / 2;  // eighth notes
  constexpr int kSteps = 32;     // four bars of eight
  const double root = Semitones(220.0, static_cast<int>((hash >> 8) % 7));
  const int leadShape = static_cast<int>((hash >> 20) % 3);
  // Whole samples per step keep the steps aligned: at 120 bpm a step is 5512 samples and the tune
  // 176384, about 8 s.
  const auto stepSamples = static_cast<size_t>(step * ToneSynth::kSampleRate);
  std::vector<float> samples(stepSamples * kSteps, 0.0f);

  uint64_t state = hash;
  // A xorshift generator seeded by the hash, so a name repeats its tune.
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  int degree = 2;
  const int bass[4] = {0, 5, 3, 4};  // a simple progression, in scale degrees
  for (int s = 0; s < kSteps; ++s) {
    const uint64_t r = next();
    const bool rest = r % 7 == 0;
    // The lead moves by -2 to 2 degrees, also during a rest, and the clamp keeps it inside the
    // eight entries of kScale.
    degree = std::clamp(degree + static_cast<int>(r % 5) - 2, 0, 7);
    const double lead = Semitones(root * 2, kScale[degree]);
    // One bass note per bar: degrees 0, 5, 3, 4 are 0, 12, 7 and 9 semitones above the low root.
    const double low = Semitones(root / 2, kScale[bass[(s / 8) % 4] % 8]);
    for (size_t i = 0; i < stepSamples; ++i) {
      const double t = static_cast<double>(i) / ToneSynth::kSampleRate;
      const double u = static_cast<double>(i) / stepSamples;
      const double fade = std::min(1.0, u * 40.0) * std::min(1.0, (1.0 - u) * 40.0);
      double v = 0;
      if (!rest) v += 0.16 * fade * std::exp(-3.0 * u) * Wave(leadShape, lead * t);
      // The bass holds across the bar: its phase runs on the whole bar's time.
      const double barT = static_cast<double>((s % 8) * stepSamples + i) / ToneSynth::kSampleRate;
      const double barU = static_cast<double>((s % 8) * stepSamples + i) / (8.0 * stepSamples);
      // Fading at both ends of the bar hides the change of bass note and the join of the loop.
      const double bassFade = std::min(1.0, barU * 80.0) * std::min(1.0, (1.0 - barU) * 80.0);
      v += 0.12 * bassFade * Wave(1, low * barT);
      samples[s * stepSamples + i] = static_cast<float>(v);
    }
  }
  return samples;
}

}  // namespace

std::vector<float> ToneSynth::Make(std::string_view name, double lengthSeconds, bool loop) {
  const uint64_t hash = NameHash(name);
  // A NaN would pass through the clamp in Tone and spoil the sample count.
  if (!std::isfinite(lengthSeconds)) lengthSeconds = 0;
  return IsMelody(lengthSeconds, loop) ? Melody(hash) : Tone(hash, lengthSeconds);
}

}  // namespace engine::window
