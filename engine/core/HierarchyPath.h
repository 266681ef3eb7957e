#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The names of a hierarchy path "a/b/c", in order; empty parts ("a//b", a leading or trailing
// '/') are skipped. The views point into `path`.
inline std::vector<std::string_view> SplitHierarchyPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace engine
