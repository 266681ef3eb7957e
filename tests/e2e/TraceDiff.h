#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// A battle trace against its checked-in golden: when they differ, the failure names the first
// differing line by its number and shows that line with the lines around it from both sides, so
// a changed rule shows where the run first went another way.
namespace e2e {

inline std::vector<std::string> TraceLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines [first, last) of one side around the differing line `at` (0-based), numbered from 1;
// "(end)" stands where that side has no line `at`.
inline void ShowAround(std::ostringstream& out, const char* side, const std::vector<std::string>& lines, size_t at,
                       size_t context) {
  out << "  " << side << ":\n";
  const size_t first = at > context ? at - context : 0;
  const size_t last = std::min(lines.size(), at + context + 1);
  for (size_t i = first; i < last; ++i) {
    out << (i == at ? "  > " : "    ") << i + 1 << "  " << lines[i] << "\n";
  }
  if (at >= lines.size()) out << "  > " << at + 1 << "  (end)\n";
}

inline ::testing::AssertionResult SameTrace(const std::string& run, const std::string& golden, const std::string& name,
                                            size_t context = 3) {
  if (run == golden) return ::testing::AssertionSuccess();
  const std::vector<std::string> got = TraceLines(run), want = TraceLines(golden);
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  std::ostringstream out;
  if (at == got.size() && at == want.size()) {
    out << "the trace has the lines of " << name << " but not its bytes (line ends or the final newline differ)";
    return ::testing::AssertionFailure() << out.str();
  }
  out << "the trace differs from " << name << " first at line " << at + 1 << " (the golden has " << want.size()
      << " lines, the run " << got.size() << ")\n";
  ShowAround(out, "golden", want, at, context);
  ShowAround(out, "run", got, at, context);
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace e2e
