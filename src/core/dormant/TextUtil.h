#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text operations: typed splitting, Base64 of a text, line files and the server's HTML
// colour tags turned into label colour codes. Numbers are read in the C locale.
class TextUtil {
 public:
  // Cut at every sign (empty pieces kept); a piece that is not a number raises
  // std::invalid_argument.
  static std::vector<float> ConventString2FloatBySplitSign(std::string_view splitStr, char sign);
  static std::vector<int> ConventString2IntBySplitSign(std::string_view splitStr, char sign);
  static std::vector<std::string> ConventString2StringBySplitSign(std::string_view splitStr,
                                                                  char sign);

  static std::string ToBase64String(std::string_view text);

  // Every element that holds a text (std::string or const char*), each followed by ",".
  static std::string GetStringArray(const std::vector<std::any>* parameters);
  static bool IsArrayEmpty(const std::vector<std::any>* parameters);

  // Line files: the file is path + "//" + name.
  static std::optional<std::vector<std::string>> ReadFile(std::string_view path,
                                                          std::string_view name);
  static void WriteToLine(std::string_view path, std::string_view name, std::string_view line);
  static void WriteFile(std::string_view path, std::string_view name,
                        const std::vector<std::string>& lineArray);
  static bool EditoFileLine(std::string_view path, std::string_view name, int editoLineId,
                            std::string_view newLine);
  static bool DeleteFile(std::string_view path, std::string_view name);

  static std::string HandleServerStr(std::string_view source);
  static std::string CutServerStr(std::string_view source);

  // Standard Base64 (with "=" padding, no line breaks) of bytes, and back; nothing for text that
  // is not Base64.
  static std::string EncodeBase64(std::string_view bytes);
  static std::optional<std::string> DecodeBase64(std::string_view text);
  // ASCII lower-casing, independent of the user's locale.
  static std::string ToLowerAscii(std::string_view text);
  static std::string Trim(std::string_view text);
  // A whole number or a decimal number in the C locale: optional sign, white space around it
  // allowed, nothing else; nothing when the text is not one or does not fit.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
};
