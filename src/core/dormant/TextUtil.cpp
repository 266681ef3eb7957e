/*
 * Splits, parses, encodes and rewrites text, and keeps simple line files. The typed splitters cut
 * the text first and then run each piece through ParseInt or ParseDouble, throwing on the first
 * one refused. EditoFileLine reads a whole file, changes one line and writes everything back. The
 * class holds no state, so calls depend only on their arguments and the files they name.
 */
#include "core/dormant/TextUtil.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace {

// A fixed ASCII set keeps trimming independent of the locale, and bytes above 127 are never taken
// for white space.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string LinePath(std::string_view path, std::string_view name) {
  std::string full(path);
  full += "//";
  full += name;
  return full;
}

// The first bad piece throws and the values gathered so far are lost. An empty text still splits
// into one empty piece, so it throws rather than giving an empty vector.
template <class T, class Parse>
std::vector<T> SplitTyped(std::string_view text, char sign, Parse parse, const char* what) {
  std::vector<T> out;
  for (const std::string& piece : TextUtil::ConventString2StringBySplitSign(text, sign)) {
    auto value = parse(piece);
    if (!value) {
      throw std::invalid_argument(std::string("not ") + what + ": \"" + piece + "\"");
    }
    out.push_back(static_cast<T>(*value));
  }
  return out;
}

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the position of c in kBase64, or -1 for a character outside the alphabet. The padding sign
// also gives -1, so DecodeBase64 handles it before calling this.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty search text matches at every position, so the loop below would not end.
  if (from.empty()) return;
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Continues after the inserted text, so a replacement that contains the search text is not
    // replaced again.
    at += to.size();
  }
}

}  // namespace

std::string TextUtil::Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string TextUtil::ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::optional<int> TextUtil::ParseInt(std::string_view text) {
  std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  // std::from_chars accepts a leading minus but no plus, so one plus is removed by hand.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses trailing characters, as in "12a", which from_chars alone would read as
  // 12. A value outside the range of int arrives as an error code.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<double> TextUtil::ParseDouble(std::string_view text) {
  std::string trimmed = Trim(text);
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  // Only plain decimal text: no "inf", "nan" or hexadecimal forms.
  for (char c : digits) {
    bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' ||
                   c == 'E';
    if (!allowed) return std::nullopt;
  }
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::general);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::vector<float> TextUtil::ConventString2FloatBySplitSign(std::string_view splitStr, char sign) {
  return SplitTyped<float>(splitStr, sign, ParseDouble, "a number");
}

std::vector<int> TextUtil::ConventString2IntBySplitSign(std::string_view splitStr, char sign) {
  return SplitTyped<int>(splitStr, sign, ParseInt, "a whole number");
}

// Returns one piece more than there are signs: "a,,b" gives "a", "" and "b", a trailing sign adds
// a last empty piece, and an empty text gives one empty piece.
std::vector<std::string> TextUtil::ConventString2StringBySplitSign(std::string_view splitStr,
                                                                   char sign) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t at = splitStr.find(sign, start);
    if (at == std::string_view::npos) {
      out.emplace_back(splitStr.substr(start));
      return out;
    }
    out.emplace_back(splitStr.substr(start, at - start));
    start = at + 1;
  }
}

std::string TextUtil::EncodeBase64(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups of three bytes, four characters each: 4 bytes need (4 + 2) / 3 * 4 =
  // 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts to unsigned char stop a byte above 127 from being sign-extended and overwriting
    // the higher bits of n.
    uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                 (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += kBase64[(n >> 6) & 63];
    out += kBase64[n & 63];
  }
  size_t rest = bytes.size() - i;
  // One or two bytes are left over. One byte yields two characters and "==", two yield three and
  // "=": "M" is 77, giving indices 19 and 16 and so "TQ==".
  if (rest > 0) {
    uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += rest == 2 ? kBase64[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// White space is dropped before the length check, so wrapped text decodes too. An empty text
// decodes to an empty string, not to nullopt.
std::optional<std::string> TextUtil::DecodeBase64(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) clean += c;
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    bool last = i + 4 == clean.size();
    int pad = 0;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = clean[i + k];
      // Padding adds six zero bits, which keeps the real bits in the positions the byte shifts
      // below expect.
      int v = 0;
      if (c == '=') {
        // Padding only at the end of the last quantum, at most two characters.
        if (!last || k < 2) return std::nullopt;
        ++pad;
      } else {
        if (pad > 0) return std::nullopt;
        v = Base64Value(c);
        if (v < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    out += static_cast<char>((n >> 16) & 0xFF);
    // Each padding sign removes one output byte: "TQ==" has pad 2 and yields only the first.
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

std::string TextUtil::ToBase64String(std::string_view text) {
  if (text.empty()) {
    engine::Log::Warning("TextUtil.ToBase64String, text is null.");
    return {};
  }
  engine::Log::Info("TextUtil.ToBase64String, before text: " + std::string(text));
  std::string result = EncodeBase64(text);
  engine::Log::Info("TextUtil.ToBase64String, after text: " + result);
  return result;
}

// The any_cast matches the exact type, so an element held as char* or std::string_view is skipped
// like a number. The elements "a", 5 and "b" give "a,b,", and a null vector gives an empty string.
std::string TextUtil::GetStringArray(const std::vector<std::any>* parameters) {
  std::string result;
  if (parameters != nullptr) {
    for (const std::any& element : *parameters) {
      if (const auto* text = std::any_cast<std::string>(&element)) {
        result += *text + ",";
      } else if (const auto* chars = std::any_cast<const char*>(&element)) {
        if (*chars != nullptr) result += std::string(*chars) + ",";
      }
    }
  }
  engine::Log::Info("GetStringArray, resultParam: " + result);
  return result;
}

bool TextUtil::IsArrayEmpty(const std::vector<std::any>* parameters) {
  if (parameters == nullptr || parameters->empty()) {
    engine::Log::Error("IsArrayEmpty, parameters is null...");
    return true;
  }
  return false;
}

// Accepts "\n", "\r\n" and a lone "\r" as line ends. Blank lines are kept, but a break at the very
// end adds no extra line. A file that cannot be opened gives nullopt, while an empty one gives an
// empty list.
std::optional<std::vector<std::string>> TextUtil::ReadFile(std::string_view path,
                                                           std::string_view name) {
  std::ifstream in(LinePath(path, name), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // Skips the second half of "\r\n", which would otherwise show up as an additional empty line.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

// Appends, creating the file if needed but not its folder. Binary mode keeps the "\n" as it is on
// every platform.
void TextUtil::WriteToLine(std::string_view path, std::string_view name, std::string_view line) {
  std::ofstream out(LinePath(path, name), std::ios::binary | std::ios::app);
  if (!out) {
    engine::Log::Error("TextUtil.WriteToLine, cannot open " + LinePath(path, name));
    return;
  }
  out << line << '\n';
}

void TextUtil::WriteFile(std::string_view path, std::string_view name,
                         const std::vector<std::string>& lineArray) {
  std::ofstream out(LinePath(path, name), std::ios::binary | std::ios::trunc);
  if (!out) {
    engine::Log::Error("TextUtil.WriteFile, cannot open " + LinePath(path, name));
    return;
  }
  for (const std::string& line : lineArray) out << line << '\n';
}

bool TextUtil::EditoFileLine(std::string_view path, std::string_view name, int editoLineId,
                             std::string_view newLine) {
  auto lines = ReadFile(path, name);
  // Line numbers start at 1. The test for values below 1 comes before the cast, which would turn a
  // negative number into a huge one.
  if (!lines || editoLineId < 1 || static_cast<size_t>(editoLineId) > lines->size()) return false;
  (*lines)[static_cast<size_t>(editoLineId) - 1] = std::string(newLine);
  // Rewrites the whole file, so other kinds of line break become "\n" and the last line gains one.
  WriteFile(path, name, *lines);
  return true;
}

// A file that does not exist counts as success, because std::filesystem::remove reports that
// without setting an error.
bool TextUtil::DeleteFile(std::string_view path, std::string_view name) {
  std::error_code error;
  std::filesystem::remove(LinePath(path, name), error);
  return !error;
}

// Turns <font color="#FF0000">Hi</font> into [FF0000]Hi[-]. The match is on exact text, so a tag
// with different case, spacing or attribute order is not converted as a whole.
std::string TextUtil::HandleServerStr(std::string_view source) {
  std::string text(source);
  ReplaceAll(text, "</font>", "[-]");
  ReplaceAll(text, "<font color=\"#", "[");
  ReplaceAll(text, "\">", "]");
  return text;
}

// Removes everything from "<" to the next ">": "a<b>c" gives "ac". A "<" that is never closed
// drops the rest of the text, while a ">" outside a tag is kept.
std::string TextUtil::CutServerStr(std::string_view source) {
  std::string out;
  bool inTag = false;
  for (char c : source) {
    if (inTag) {
      if (c == '>') inTag = false;
    } else if (c == '<') {
      inTag = true;
    } else {
      out += c;
    }
  }
  return out;
}
