#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetlint {

struct Problem {
  std::string file;  // the file, or who declared a requirement
  std::string text;
};

struct Report {
  int files = 0;
  std::vector<Problem> problems;
  bool Ok() const { return problems.empty(); }
};

// Checks every file under every root (searched in this order, as the game does): each template
// and scene parses strictly, builds (every reference finds the component it needs) and has no two
// siblings of one name; each `_index.json` manifest is well formed; only `.json` and `.bytes`
// files are there; and every asset and template node that code declared (AssetRequirements)
// exists. Roots that are not folders are skipped (a build tree without compiled content yet);
// none at all is a problem. Component types must be registered before the call.
Report Lint(const std::vector<std::filesystem::path>& roots);

}  // namespace assetlint
