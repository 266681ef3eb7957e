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
// The whole file when it holds at most `maxBytes`; nothing when it cannot be read, or when it is
// larger (then `tooLarge` is set, and no more than `maxBytes` + 1 bytes were read).
std::optional<std::string> ReadFileUpTo(const std::filesystem::path& path, size_t maxBytes, bool& tooLarge);

// Makes the folder (and its parents) when missing and checks that files can be made in it: true
// when it is a folder that takes a new file; otherwise false, with `error` saying why.
bool PrepareWritableFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// Keeps `bytes` (a file's contents) beside `path` as "<path>.<tag>-N", N the first number whose
// name is free; the copy is created exclusively and flushed, so no earlier copy is ever replaced.
// When an earlier copy of the same tag already holds exactly these bytes, that one is answered and
// nothing is written. Returns the copy's path, or nothing (with `error` filled) on failure.
std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path,
                                              std::string_view bytes, std::string_view tag,
                                              std::string* error = nullptr);

// Moves the file at `path` to "<path>.<tag>-N", N the first number whose name is free, without
// ever replacing an existing file. Returns the new path, or nothing (with `error` filled) when the
// file could not be moved; it is then still at `path`.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view tag, std::string* error = nullptr);

}  // namespace engine
