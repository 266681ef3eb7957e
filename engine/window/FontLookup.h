#pragma once

#include <string>

namespace engine::window {

// The font file labels are drawn with: $QUESSEL_FONT when it names a readable file, else the
// font fontconfig picks for Simplified Chinese (sans-serif; the game's texts are Chinese and
// English), else "" (labels are then not drawn and a warning is logged once).
std::string FindLabelFont();

// The font for the glyphs the label font lacks (the rank numerals such as "Ⅴ" in some Chinese
// fonts): $QUESSEL_FALLBACK_FONT when it names a readable file, else the first of Noto Sans CJK
// (fonts-noto-cjk), WenQuanYi Micro Hei and DejaVu Sans that fontconfig finds and that is not
// `labelFont`; "" when there is none.
std::string FindFallbackFont(const std::string& labelFont);

// The regular font file of `family` when fontconfig has that family (its name holds `stem`, the
// family itself when empty), else "".
std::string FindFontFamily(const std::string& family, const std::string& stem = "");

}  // namespace engine::window
