#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// The inline codes a label text may carry: colours "[RRGGBB]" ... "[-]" and underlines
// "[u]" ... "[/u]". Texts keep their codes; these helpers read past them.
class TextCodes {
 public:
  // Length in bytes of the code that starts at `at`, or 0 when no code starts there.
  static size_t CodeLengthAt(std::string_view text, size_t at);
  // The text with every code taken out.
  static std::string Strip(std::string_view text);
  // Number of visible characters (UTF-8 code points outside codes).
  static size_t VisibleLength(std::string_view text);
  // The prefix of `text` that shows `visible` characters, codes before them kept whole.
  static std::string VisiblePrefix(std::string_view text, size_t visible);
  // Byte length of the UTF-8 sequence that starts with `lead` (1 for stray bytes).
  static size_t Utf8Length(unsigned char lead);
};

}  // namespace engine::ui
