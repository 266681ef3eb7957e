#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// Small helpers of the e2e runs: a shell word in single quotes and a whole file's bytes.
namespace e2e {

inline std::string Quote(const std::string& text) { return "'" + text + "'"; }

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace e2e
