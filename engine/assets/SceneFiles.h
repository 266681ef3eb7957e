#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"

namespace engine {

// Scenes from files: the scene "<Name>" is the store path "scenes/<Name>" (a SceneAsset).
class SceneFiles {
 public:
  static std::string PathOf(std::string_view sceneName);
  // Builds the scene's roots at the top level in file order. Persistent roots are kept across
  // scene loads; a persistent root whose name is already kept is not built a second time.
  // A root that is refused is logged and left out; the others are built.
  static void Build(const SceneAsset& scene);
  // Lets `engine` boot and load every scene file by name (scenes registered in code come first).
  static void Install(Engine& engine);
};

}  // namespace engine
