/*
 * Checks curves of time and value keys, mostly built through the same JSON field reading that
 * templates use. Evaluated values are compared with hand-worked ones inside, on and outside the
 * keys, and malformed key lists must leave a matching error. Keys hold either two numbers, or four
 * when they bring their own tangents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/AnimationCurve.h"
#include "engine/core/FieldSource.h"

using engine::AnimationCurve;
using engine::FieldSource;
using nlohmann::json;

namespace {

// Wraps the keys in a one-field object and reads it back as a curve. The curve is returned even
// when reading failed, so a caller that expects a refusal passes error; it comes back empty on
// success.
AnimationCurve ReadCurve(const json& keys, std::string* error = nullptr) {
  json fields = {{"curve", keys}};
  FieldSource source(fields);
  AnimationCurve curve;
  source.Read("curve", curve);
  source.Finish();
  if (error != nullptr) *error = source.Error();
  return curve;
}

}  // namespace

TEST(AnimationCurve, KeysWithoutTangentsAreJoinedByStraightLinesAndHeldOutside) {
  // A floating text's rise: 0 at 0 s to 40 at 3 s; its fade: 1 until 1 s, 0 at 3 s.
  const AnimationCurve rise = ReadCurve({{0, 0}, {3, 40}});
  const AnimationCurve fade = ReadCurve({{1, 1}, {3, 0}});
  struct Case {
    float at, rise, fade;
  };
  // At 1.5 s the rise is 40 * 1.5 / 3 = 20, and the fade, half a second into its two, is 1 - 0.5 /
  // 2 = 0.75. Times -1 and 10 lie outside the keys and get the nearest key's value.
  for (Case c : {Case{-1, 0, 1}, Case{0, 0, 1}, Case{0.75f, 10, 1}, Case{1.5f, 20, 0.75f},
                 Case{2, 80.0f / 3.0f, 0.5f}, Case{3, 40, 0}, Case{10, 40, 0}}) {
    EXPECT_NEAR(rise.Evaluate(c.at), c.rise, 1e-4) << "rise at " << c.at;
    EXPECT_NEAR(fade.Evaluate(c.at), c.fade, 1e-5) << "fade at " << c.at;
  }
  EXPECT_FLOAT_EQ(fade.LastKeyTime(), 3.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
  // NaN compares false with every key time, so it needs an answer of its own: 0, like a curve
  // without keys.
  EXPECT_EQ(rise.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurve, TangentsShapeTheCurveBetweenKeysAndMatchTheLinearForm) {
  // Flat tangents: an ease in and out, half way at the middle, slow near the keys.
  const AnimationCurve ease = ReadCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6);  // 3s^2 - 2s^3
  EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6);
  // Three keys, the middle one with its own tangents, the others straight to their neighbours.
  const AnimationCurve peak = ReadCurve({{0, 0}, {1, 2, 0, 0}, {2, 0}});
  EXPECT_FLOAT_EQ(peak.Evaluate(1), 2.0f);
  // The outer key leaves with slope 2 and the peak is reached with slope 0, which gives 1.25 at
  // the middle instead of 1.
  EXPECT_GT(peak.Evaluate(0.5f), 1.0f) << "the flat top bulges above the straight line";
  EXPECT_NEAR(peak.Evaluate(0.5f), peak.Evaluate(1.5f), 1e-6);

  // Linear accepts keys in any order, here last first, whereas a template's keys must already
  // rise.
  const AnimationCurve linear = AnimationCurve::Linear({{3, 40}, {0, 0}});
  for (float at : {0.0f, 0.5f, 1.5f, 2.9f}) {
    EXPECT_NEAR(linear.Evaluate(at), ReadCurve({{0, 0}, {3, 40}}).Evaluate(at), 1e-5);
  }
}

TEST(AnimationCurve, ATemplateCurveOfTheWrongShapeIsRefused) {
  struct Case {
    json keys;
    const char* error;
  };
  // Three numbers are neither a plain key nor one with tangents. Equal times are refused like
  // falling ones. The last pair does rise, but its slope of 6e38 / 1e-30 is more than a float can
  // hold.
  for (const Case& c : {Case{json::object(), "a list of keys"}, Case{{{0, 1, 2}}, "a list of keys"},
                        Case{{{0, "a"}}, "a list of keys"}, Case{{{1, 0}, {1, 2}}, "must rise"},
                        Case{{{2, 0}, {1, 2}}, "must rise"},
                        Case{{{0, -3e38}, {1e-30, 3e38}}, "too close"}}) {
    std::string error;
    ReadCurve(c.keys, &error);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.keys.dump() << ": " << error;
  }
  // An empty list is valid and gives a curve without keys.
  std::string error;
  EXPECT_EQ(ReadCurve(json::array(), &error).Keys().size(), 0u);
  EXPECT_TRUE(error.empty());
}
