#pragma once

#include <string>
#include <string_view>

namespace engine {

// The engine's named layers (0 to 31). "Default" is 0, "UI" 5, "HeadBar" 8.
class Layers {
 public:
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static std::string LayerToName(int layer);      // "" when unnamed
  static bool Define(int layer, std::string name);
};

}  // namespace engine
