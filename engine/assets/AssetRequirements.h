#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What code expects of the built-in store, declared where the code names it (a screen
// registry, a widget path looked up by a screen), so that the asset lint can check every
// expectation against the assets before the game ever runs.
struct AssetRequirement {
  std::string path;  // an asset path
  std::string node;  // a node path inside the template at `path`; "" for the asset alone
  std::string where; // who expects it, for the lint's message
};

class AssetRequirements {
 public:
  // The asset at `path` must exist.
  static void RequireAsset(std::string path, std::string where);
  // The template at `templatePath` must have the node `nodePath` ("a/b", relative to its root).
  static void RequireNode(std::string templatePath, std::string nodePath, std::string where);
  static std::vector<AssetRequirement> All();
  static void Clear();
};

}  // namespace engine
