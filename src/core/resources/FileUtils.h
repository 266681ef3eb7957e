#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain whole-file operations on full paths (as a rule built with FilePath::GetDataFilePath).
// Reads never raise: a missing file gives an empty result with a warning, a failed read an empty
// result with an error. Writes replace the file atomically and raise on failure.
class FileUtils {
 public:
  static bool FileExists(const std::string& path);
  // Deletes the file when it exists.
  static void DeleteFile(const std::string& path);
  // Creates the folder part of path (everything before the last "/"), with its parents. A path
  // ending in "/" is a folder itself. An empty path is ignored; a failure is logged.
  static void ensureFolder(const std::string& path);

  // The whole file as UTF-8 text: a byte-order mark (UTF-8, UTF-16) picks the encoding, UTF-8
  // without one.
  static std::string LoadStringFile(const std::string& path);
  static std::optional<std::vector<uint8_t>> LoadByteFile(const std::string& path);

  // The file's whole new contents, as UTF-8 without a byte-order mark. Raises std::runtime_error.
  static void SaveStringFile(const std::string& path, std::string_view content);
  static void SaveFileByteArray(const std::string& path, const std::vector<uint8_t>& bytes);
};
