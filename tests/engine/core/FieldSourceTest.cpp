/*
 * Reads typed values out of JSON objects and checks what is accepted, left alone or refused. Each
 * read marks its field as known, and Finish, called after the last read, refuses leftovers. The
 * error text names the offending field.
 */
#include <gtest/gtest.h>

#include "engine/core/FieldSource.h"

using engine::FieldSource;
using nlohmann::json;

TEST(FieldSource, TypedReadsLeaveMissingValuesAndRefuseWrongTypes) {
  json fields = {{"type", "Label"}, {"text", "hi"}, {"size", 24}, {"alpha", 0.5},
                 {"pos", {1, 2}}, {"tint", "FF000080"}, {"names", {"a", "b"}}};
  FieldSource source(fields);
  std::string text;
  int size = 0, missing = 9;
  float alpha = 0;
  engine::Vector3 pos;
  engine::Color tint;
  std::vector<std::string> names;
  EXPECT_TRUE(source.Read("text", text));
  EXPECT_TRUE(source.Read("size", size));
  EXPECT_TRUE(source.Read("alpha", alpha));
  EXPECT_TRUE(source.Read("pos", pos));
  EXPECT_TRUE(source.Read("tint", tint));
  EXPECT_TRUE(source.Read("names", names));
  // A missing field is no error: the read succeeds and the variable keeps its default of 9.
  EXPECT_TRUE(source.Read("missing", missing));
  // "type" was never read and still does not count as unknown.
  EXPECT_TRUE(source.Finish());
  EXPECT_EQ(text, "hi");
  EXPECT_EQ(size, 24);
  EXPECT_EQ(missing, 9);
  // Two numbers are enough for a position; z stays 0.
  EXPECT_EQ(pos, (engine::Vector3{1, 2, 0}));
  EXPECT_FLOAT_EQ(tint.r, 1.0f);
  // The last pair of digits is the opacity: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(tint.a, 0.502f, 0.001f);
  EXPECT_EQ(names.size(), 2u);

  json bad = {{"size", "big"}};
  FieldSource wrong(bad);
  EXPECT_FALSE(wrong.Read("size", size));
  EXPECT_NE(wrong.Error().find("size"), std::string::npos);
}

TEST(FieldSource, UnknownFieldsAndBadReferencesRefuse) {
  json fields = {{"type", "X"}, {"known", 1}, {"typo", 2}};
  FieldSource source(fields);
  int known = 0;
  source.Read("known", known);
  EXPECT_FALSE(source.Finish());
  EXPECT_NE(source.Error().find("typo"), std::string::npos);

  json refs = {{"target", "a/b"}, {"good", "#a/b"}};
  FieldSource refSource(refs);
  engine::Ref<engine::GameObject> target, good;
  // A reference must start with "#". The good one is not looked up here, only noted as pending,
  // with the mark removed from its path.
  EXPECT_FALSE(refSource.ReadRef("target", target));
  EXPECT_TRUE(refSource.ReadRef("good", good));
  ASSERT_EQ(refSource.PendingRefs().size(), 1u);
  EXPECT_EQ(refSource.PendingRefs()[0].path, "a/b");
}

TEST(FieldSource, NumbersOutsideTheTargetTypeAreRefused) {
  struct Case {
    json value;
    bool intOk;
    bool floatOk;
  };
  // The edges of a 32-bit int and the first values beyond them, which a float still takes. The
  // largest unsigned 64-bit value would turn into -1 if it were read as signed, and so seem to
  // fit. 1e39 exceeds the largest float, about 3.4e38, and 0.5 is not whole.
  const Case cases[] = {
      {json(2147483647), true, true},
      {json(2147483648LL), false, true},
      {json(-2147483649LL), false, true},
      {json(18446744073709551615ULL), false, true},
      {json(1e39), false, false},
      {json(-1e39), false, false},
      {json(0.5), false, true},
  };
  for (const Case& c : cases) {
    json fields = {{"n", c.value}, {"list", {c.value}}};
    int i = 0;
    float f = 0;
    std::vector<int> ints;
    std::vector<float> floats;
    // A new source for each read keeps one refusal from affecting the next. Lists follow the same
    // limits as single values.
    EXPECT_EQ(FieldSource(fields).Read("n", i), c.intOk) << c.value;
    EXPECT_EQ(FieldSource(fields).Read("n", f), c.floatOk) << c.value;
    EXPECT_EQ(FieldSource(fields).Read("list", ints), c.intOk) << c.value;
    EXPECT_EQ(FieldSource(fields).Read("list", floats), c.floatOk) << c.value;
  }
}
