// The report of a trace that differs from its golden: the first differing line by number, with
// the lines around it from both sides.
#include <gtest/gtest.h>

#include "TraceDiff.h"

#include <string>
#include <vector>

namespace {

std::string Numbered(int first, int last, int changed = 0) {
  std::string text;
  for (int i = first; i <= last; ++i) text += (i == changed ? "changed " : "line ") + std::to_string(i) + "\n";
  return text;
}

TEST(TraceDiff, NamesTheFirstDifferingLineAndShowsBothSidesAroundIt) {
  struct Case {
    const char* what;
    std::string run, golden;
    std::vector<std::string> shown, hidden;
  };
  const std::vector<Case> cases = {
      {"a changed line", Numbered(1, 10, 6), Numbered(1, 10),
       {"first at line 6 (the golden has 10 lines, the run 10)", "  golden:\n    3  line 3\n", "  > 6  line 6\n",
        "    9  line 9\n  run:\n", "  > 6  changed 6\n    7  line 7\n"},
       {"line 2\n", "line 10\n"}},
      {"a run that stops early", Numbered(1, 4), Numbered(1, 8),
       {"first at line 5 (the golden has 8 lines, the run 4)", "  > 5  line 5\n    6  line 6\n", "    4  line 4\n  > 5  (end)\n"},
       {"line 1\n", "line 9\n"}},
      {"a run that goes on", Numbered(1, 3), Numbered(1, 2), {"first at line 3", "    2  line 2\n  > 3  (end)\n", "  > 3  line 3\n"}, {}},
      {"the first line", Numbered(1, 5, 1), Numbered(1, 5), {"first at line 1", "  > 1  changed 1\n    2  line 2\n", "    4  line 4\n"}, {"line 5"}},
      {"only the final newline", "a\nb", "a\nb\n", {"has the lines of golden.txt but not its bytes"}, {"first at line"}},
  };
  for (const Case& c : cases) {
    const ::testing::AssertionResult result = e2e::SameTrace(c.run, c.golden, "golden.txt");
    ASSERT_FALSE(result) << c.what;
    const std::string report = result.message();
    for (const std::string& text : c.shown) EXPECT_NE(report.find(text), std::string::npos) << c.what << ": " << text << "\n" << report;
    for (const std::string& text : c.hidden) EXPECT_EQ(report.find(text), std::string::npos) << c.what << ": " << text << "\n" << report;
  }
  EXPECT_TRUE(e2e::SameTrace(Numbered(1, 3), Numbered(1, 3), "golden.txt"));
}

}  // namespace
