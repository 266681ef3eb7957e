/*
 * Pins down the text helpers of TextUtil: splitting into typed lists, turning or cutting tags,
 * Base64, and text files edited line by line. Most tests compare return values or expect an
 * exception, and some also read the log through an engine::LogCapture created before the calls.
 * The file tests work in the data folder of a TestBed, and the tag cases run as a parameterized
 * suite fed from one table.
 */
#include "core/dormant/TextUtil.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/testing/TestBed.h"

namespace {

TEST(TextUtil, SplitsIntoTypedLists) {
  EXPECT_EQ(TextUtil::ConventString2IntBySplitSign("1,2,-3", ','), (std::vector<int>{1, 2, -3}));
  EXPECT_EQ(TextUtil::ConventString2FloatBySplitSign("1.5|2", '|'),
            (std::vector<float>{1.5f, 2.0f}));
  // Empty pieces survive a string split, so an empty text yields a list with one empty string, not
  // an empty list.
  EXPECT_EQ(TextUtil::ConventString2StringBySplitSign("1,,2", ','),
            (std::vector<std::string>{"1", "", "2"}));
  EXPECT_EQ(TextUtil::ConventString2StringBySplitSign("", ','), (std::vector<std::string>{""}));
}

TEST(TextUtil, SplittingRefusesPiecesThatAreNotNumbers) {
  EXPECT_THROW(TextUtil::ConventString2IntBySplitSign("1,,2", ','), std::invalid_argument);
  // The whole piece must be a number: "2.5" begins with a valid 2 and is still refused, so a bare
  // std::stoi, which stops at the dot, would not be enough.
  EXPECT_THROW(TextUtil::ConventString2IntBySplitSign("1,2.5", ','), std::invalid_argument);
  EXPECT_THROW(TextUtil::ConventString2FloatBySplitSign("1,x", ','), std::invalid_argument);
  // With ';' as the sign, "1,5" is one piece, and a decimal comma is not accepted.
  EXPECT_THROW(TextUtil::ConventString2FloatBySplitSign("1,5", ';'), std::invalid_argument);
}

// One source text with the result expected from HandleServerStr (handled) and from CutServerStr
// (cut).
struct TagCase {
  const char* source;
  const char* handled;
  const char* cut;
};

class TextUtilServerText : public ::testing::TestWithParam<TagCase> {};

TEST_P(TextUtilServerText, TurnsTagsIntoColourCodesOrCutsThem) {
  const TagCase& c = GetParam();
  EXPECT_EQ(TextUtil::HandleServerStr(c.source), c.handled) << c.source;
  EXPECT_EQ(TextUtil::CutServerStr(c.source), c.cut) << c.source;
}

// The font tag becomes a colour code, while the b tag passes HandleServerStr unchanged;
// CutServerStr drops both. An unclosed '<' makes it drop the rest, so "open <never closed" leaves
// "open " with its space, but a lone '>' stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextUtilServerText,
    ::testing::Values(TagCase{"<font color=\"#FF0000\">red</font>", "[FF0000]red[-]", "red"},
                      TagCase{"a <b>bold</b> c", "a <b>bold</b> c", "a bold c"},
                      TagCase{"open <never closed", "open <never closed", "open "},
                      TagCase{"x > y", "x > y", "x > y"},
                      TagCase{"plain", "plain", "plain"}));

TEST(TextUtil, Base64OfTextLogsBothSides) {
  engine::LogCapture log;
  EXPECT_EQ(TextUtil::ToBase64String("hello"), "aGVsbG8=");
  EXPECT_TRUE(log.Contains("TextUtil.ToBase64String, before text: hello"));
  EXPECT_TRUE(log.Contains("TextUtil.ToBase64String, after text: aGVsbG8="));
  EXPECT_EQ(TextUtil::ToBase64String(""), "");
  EXPECT_TRUE(log.Contains("TextUtil.ToBase64String, text is null."));
}

TEST(TextUtil, Base64RoundTripsAndRefusesBadText) {
  // The lengths cover each padding shape: "f" needs two '=', "fo" one and "foo" none. The last
  // text passes its length, 3, because it starts with a zero byte that would otherwise end it at
  // once.
  for (std::string bytes : {std::string(""), std::string("f"), std::string("fo"),
                            std::string("foo"), std::string("foob"), std::string("\0\xff\x10", 3)}) {
    auto back = TextUtil::DecodeBase64(TextUtil::EncodeBase64(bytes));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, bytes);
  }
  EXPECT_EQ(TextUtil::EncodeBase64("fo"), "Zm8=");
  // Refused in turn: a length that is no multiple of four, padding before the last character, a
  // character outside the alphabet, and data after the padding.
  EXPECT_FALSE(TextUtil::DecodeBase64("abc").has_value());
  EXPECT_FALSE(TextUtil::DecodeBase64("ab=c").has_value());
  EXPECT_FALSE(TextUtil::DecodeBase64("a!bc").has_value());
  EXPECT_FALSE(TextUtil::DecodeBase64("Zm8=Zm8=").has_value());
}

TEST(TextUtil, StringArrayKeepsTextsOnly) {
  engine::LogCapture log;
  // The texts come as a std::string and as a plain literal, and both must be recognised. Each one
  // kept is followed by a comma, which explains the trailing one in "a,b,".
  std::vector<std::any> parameters{std::string("a"), 3, "b", 2.5};
  EXPECT_EQ(TextUtil::GetStringArray(&parameters), "a,b,");
  EXPECT_TRUE(log.Contains("GetStringArray, resultParam: a,b,"));
  EXPECT_FALSE(TextUtil::IsArrayEmpty(&parameters));
  std::vector<std::any> none;
  EXPECT_TRUE(TextUtil::IsArrayEmpty(&none));
  EXPECT_TRUE(TextUtil::IsArrayEmpty(nullptr));
  // Three calls but two log lines: the filled vector logs nothing, the empty one and the null
  // pointer log the same text.
  EXPECT_EQ(log.Count("IsArrayEmpty, parameters is null..."), 2);
}

TEST(TextUtil, LineFilesWriteReadEditAndDelete) {
  engine::testing::TestBed bed;
  std::string folder = bed.dataPath().string();
  EXPECT_FALSE(TextUtil::ReadFile(folder, "lines.txt").has_value());
  TextUtil::WriteToLine(folder, "lines.txt", "one");
  TextUtil::WriteToLine(folder, "lines.txt", "two");
  EXPECT_EQ(*TextUtil::ReadFile(folder, "lines.txt"), (std::vector<std::string>{"one", "two"}));

  EXPECT_FALSE(TextUtil::EditoFileLine(folder, "lines.txt", 0, "zero"));
  EXPECT_FALSE(TextUtil::EditoFileLine(folder, "lines.txt", 3, "three"));
  EXPECT_FALSE(TextUtil::EditoFileLine(folder, "missing.txt", 1, "x"));
  EXPECT_EQ(*TextUtil::ReadFile(folder, "lines.txt"), (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(TextUtil::EditoFileLine(folder, "lines.txt", 2, "deux"));
  EXPECT_EQ(*TextUtil::ReadFile(folder, "lines.txt"), (std::vector<std::string>{"one", "deux"}));

  // WriteFile replaces the whole content, whereas WriteToLine above appended.
  TextUtil::WriteFile(folder, "lines.txt", {"only"});
  EXPECT_EQ(*TextUtil::ReadFile(folder, "lines.txt"), (std::vector<std::string>{"only"}));
  EXPECT_TRUE(TextUtil::DeleteFile(folder, "lines.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder + "//lines.txt"));
}

TEST(TextUtil, ReadFileSplitsAtEveryKindOfLineEnd) {
  engine::testing::TestBed bed;
  std::string folder = bed.dataPath().string();
  // Binary mode keeps the stream from translating line ends. "\r\n" counts as one end, a lone "\r"
  // or "\n" as one each, so "c\n\nd" has an empty line in the middle.
  std::ofstream(folder + "//mixed.txt", std::ios::binary) << "a\r\nb\rc\n\nd";
  EXPECT_EQ(*TextUtil::ReadFile(folder, "mixed.txt"),
            (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

}  // namespace
