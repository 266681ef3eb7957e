#include "core/dormant/IniReader.h"

#include <gtest/gtest.h>

namespace {

struct IniCase {
  const char* name;
  const char* text;
  const char* section;
  const char* key;
  const char* expected;
};

class IniReaderLookup : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniReaderLookup, FindsTheValue) {
  const IniCase& c = GetParam();
  IniReader reader;
  reader.Parse(c.text);
  EXPECT_EQ(reader.GetValue(c.section, c.key), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniReaderLookup,
    ::testing::Values(
        IniCase{"plain", "[main]\nsize=3\n", "main", "size", "3"},
        IniCase{"pairs before the first header are dropped", "size=1\n[main]\n", "main", "size",
                ""},
        IniCase{"a key given twice keeps its first value", "[a]\nk=1\nk=2\n", "a", "k", "1"},
        IniCase{"a header given twice adds to the same section", "[a]\nx=1\n[b]\n[A]\ny=2\n", "a",
                "x", "1"},
        IniCase{"second header adds", "[a]\nx=1\n[b]\n[A]\ny=2\n", "a", "y", "2"},
        IniCase{"spaces around = stay in key and value", "[a]\nk = v\n", "a", "k ", " v"},
        IniCase{"spaced key is not the bare key", "[a]\nk = v\n", "a", "k", ""},
        IniCase{"lookups ignore case", "[main]\nsize=7\n", "MAIN", "Size", "7"},
        IniCase{"keys are stored lower-cased", "[Main]\nSIZE=8\n", "main", "size", "8"},
        IniCase{"carriage returns read like line feeds", "[a]\r\nk=v\r\n", "a", "k", "v"},
        IniCase{"values may hold further =", "[a]\nk=x=y\n", "a", "k", "x=y"},
        IniCase{"comment lines are skipped", "[a]\n;k=1\nk=2\n", "a", "k", "2"},
        IniCase{"an empty header changes nothing", "[a]\n[]\nk=1\n", "a", "k", "1"},
        IniCase{"an empty key is dropped", "[a]\n=1\n", "a", "", ""},
        IniCase{"lines without = are ignored", "[a]\njunk\nk=1\n", "a", "k", "1"},
        IniCase{"values keep their case", "[a]\nk=MiXeD\n", "a", "k", "MiXeD"},
        IniCase{"an empty section name finds nothing", "[a]\nk=1\n", "", "k", ""},
        IniCase{"an unknown section finds nothing", "[a]\nk=1\n", "b", "k", ""}));

TEST(IniReader, ParseWithEmptyTextKeepsAndCommentsOnlyEmpties) {
  IniReader reader;
  reader.Parse("[a]\nk=1\n");
  reader.Parse("");
  EXPECT_EQ(reader.GetValue("a", "k"), "1");
  reader.Parse("; only a comment\n");
  EXPECT_TRUE(reader.Data().empty());
}

struct NumberCase {
  const char* value;
  int asInt;
  double asDouble;
};

class IniReaderNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IniReaderNumbers, ParseInTheCLocaleOrFallBack) {
  const NumberCase& c = GetParam();
  IniReader reader;
  reader.Parse(std::string("[n]\nv=") + c.value + "\n");
  EXPECT_EQ(reader.GetInt("n", "v", -99), c.asInt) << c.value;
  EXPECT_DOUBLE_EQ(reader.GetDouble("n", "v", -99.0), c.asDouble) << c.value;
  EXPECT_FLOAT_EQ(reader.GetFloat("n", "v", -99.0f), static_cast<float>(c.asDouble)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, IniReaderNumbers,
                         ::testing::Values(NumberCase{"42", 42, 42.0},
                                           NumberCase{" -7 ", -7, -7.0},
                                           NumberCase{"+5", 5, 5.0},
                                           NumberCase{"2.5", -99, 2.5},
                                           NumberCase{"-0.25", -99, -0.25},
                                           NumberCase{"1e3", -99, 1000.0},
                                           NumberCase{"2,5", -99, -99.0},
                                           NumberCase{"abc", -99, -99.0},
                                           NumberCase{"12abc", -99, -99.0},
                                           NumberCase{"99999999999", -99, 99999999999.0},
                                           NumberCase{"inf", -99, -99.0},
                                           NumberCase{"", -99, -99.0}));

TEST(IniReader, GetStringFallsBackOnEmptyValues) {
  IniReader reader;
  reader.Parse("[a]\nempty=\nfull=x\n");
  EXPECT_EQ(reader.GetString("a", "empty", "dflt"), "dflt");
  EXPECT_EQ(reader.GetString("a", "missing", "dflt"), "dflt");
  EXPECT_EQ(reader.GetString("a", "full", "dflt"), "x");
}

}  // namespace
