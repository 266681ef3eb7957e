/*
 * Evaluates a curve piece by piece between keys sorted by time. Both ways of building from keys
 * sort them stably, which the binary search in Evaluate() relies on; keys of equal time stay in
 * the order given.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(const std::vector<std::pair<float, float>>& points) {
  std::vector<Keyframe> keys;
  keys.reserve(points.size());
  for (auto [time, value] : points) keys.push_back({time, value, 0, 0});
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Needs the sorted order, since each slope belongs to a pair of neighbours. Two keys at one time
  // get slope 0 instead of a division by zero.
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const float span = keys[i + 1].time - keys[i].time;
    const float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  AnimationCurve curve;
  curve.keys_ = std::move(keys);
  return curve;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN too
  if (time >= keys_.back().time) return keys_.back().value;
  // The segment [a, b] that holds the time: b is the first key later than it.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& key) { return t < key.time; });
  // The two early returns leave a time from the first key up to before the last, so both
  // neighbours exist.
  const Keyframe& b = *after;
  const Keyframe& a = *(after - 1);
  const float span = b.time - a.time;
  if (!(span > 0)) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. Linear
  // keys (0, 0) and (2, 4) at time 1: 0 + 0.5 + 2 - 0.5 = 2.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
