#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`: a crash or a full disk leaves the previous file whole. Creates missing folders.
// On failure returns false, keeps the old file and, when given, fills `error`.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
