/*
 * Walks label texts from the left, asking CodeLengthAt at each position whether a code starts
 * there. Codes are skipped or kept whole; outside them VisibleLength and VisiblePrefix step by
 * UTF-8 character, so their counts agree on the same text.
 */
#include "engine/ui/TextCodes.h"

namespace engine::ui {
namespace {
bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
}  // namespace

size_t TextCodes::CodeLengthAt(std::string_view text, size_t at) {
  if (at >= text.size() || text[at] != '[') return 0;
  std::string_view rest = text.substr(at);
  if (rest.starts_with("[-]")) return 3;
  if (rest.starts_with("[u]")) return 3;
  if (rest.starts_with("[/u]")) return 4;
  // Eight bytes such as [FF8000]; a non-hex character inside makes it plain text.
  if (rest.size() >= 8 && rest[7] == ']') {
    for (size_t i = 1; i < 7; ++i) {
      if (!IsHex(rest[i])) return 0;
    }
    return 8;
  }
  return 0;
}

// Continuation bytes and leads from 0xF8 up give 1, so a scan always moves on.
size_t TextCodes::Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string TextCodes::Strip(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (size_t code = CodeLengthAt(text, i); code > 0) {
      i += code;
      continue;
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

size_t TextCodes::VisibleLength(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    if (size_t code = CodeLengthAt(text, i); code > 0) {
      i += code;
      continue;
    }
    i += Utf8Length(static_cast<unsigned char>(text[i]));
    ++count;
  }
  return count;
}

std::string TextCodes::VisiblePrefix(std::string_view text, size_t visible) {
  size_t shown = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (size_t code = CodeLengthAt(text, i); code > 0) {
      i += code;
      continue;
    }
    // Tested after the codes, so those right behind the last shown character are kept: "ab[-]c"
    // with 2 gives "ab[-]".
    if (shown == visible) break;
    i += Utf8Length(static_cast<unsigned char>(text[i]));
    ++shown;
  }
  // A sequence cut off at the end of the text can carry i past it.
  if (i > text.size()) i = text.size();
  return std::string(text.substr(0, i));
}

}  // namespace engine::ui
