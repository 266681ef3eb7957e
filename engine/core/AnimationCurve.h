#pragma once

#include <vector>

namespace engine {

// One key of an AnimationCurve: a value at a time, with the slopes the curve leaves the key
// with on either side.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A value over time given by key frames, as templates hold them (a floating text's rise and
// fade). Between two keys the curve is the cubic Hermite spline of their values and tangents;
// before the first key it holds the first value, after the last the last; an empty curve is 0.
// Keys are kept in time order.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // Keys (time, value) joined by straight lines: each tangent is the slope to its neighbour.
  static AnimationCurve Linear(const std::vector<std::pair<float, float>>& points);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  // The time of the last key; 0 for an empty curve.
  float LastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
