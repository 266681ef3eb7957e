// Compiled into each test executable (not into engine_testing). The roots need the checkout's
// and the build tree's paths; defined here, the many files that include AssetProbes.h compile
// the same in any checkout (and a compiler cache serves them to every clone).
#include "QuesselPaths.h"
#include "engine/testing/AssetProbes.h"

namespace engine::testing {

std::vector<std::filesystem::path> ProjectAssetRoots() {
  return {std::filesystem::path(QUESSEL_BINARY_DIR) / "assets",
          std::filesystem::path(QUESSEL_SOURCE_DIR) / "assets"};
}

}  // namespace engine::testing
