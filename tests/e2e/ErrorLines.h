#pragma once

#include <sstream>
#include <string>
#include <vector>

// The error and exception lines of a run's output that contain none of `expected`.
inline std::vector<std::string> UnexpectedErrorLines(const std::string& output, const std::vector<std::string>& expected) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("[error]", 0) != 0 && line.rfind("[exception]", 0) != 0) continue;
    bool known = false;
    for (const std::string& text : expected) known = known || line.find(text) != std::string::npos;
    if (!known) lines.push_back(line);
  }
  return lines;
}
