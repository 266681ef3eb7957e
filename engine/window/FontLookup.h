#pragma once

#include <string>

namespace engine::window {

// The font file labels are drawn with: $QUESSEL_FONT when it names a readable file, else the
// font fontconfig picks for Simplified Chinese (sans-serif; the game's texts are Chinese and
// English), else "" (labels are then not drawn and a warning is logged once).
std::string FindLabelFont();

}  // namespace engine::window
