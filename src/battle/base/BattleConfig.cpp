/*
 * Converts colour text to engine colours, checking the length first and then both digits of each
 * channel, so a bad text throws before any colour is returned.
 */
#include "battle/base/BattleConfig.h"

#include <stdexcept>
#include <string>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

engine::Color BattleConfig::HexToColor(std::string_view hex) {
  if (hex.size() < 6) {
    throw std::invalid_argument("HexToColor: \"" + std::string(hex) + "\" is shorter than six digits");
  }
  float channel[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(hex[static_cast<size_t>(2 * i)]);
    const int low = HexDigit(hex[static_cast<size_t>(2 * i + 1)]);
    if (high < 0 || low < 0) {
      throw std::invalid_argument("HexToColor: \"" + std::string(hex) + "\" is not hexadecimal");
    }
    // For "FF8519" the green pair gives 8 * 16 + 5 = 133, and 133 / 255 is about 0.52.
    channel[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return engine::Color{channel[0], channel[1], channel[2], 1.0f};
}
