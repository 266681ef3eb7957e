/*
 * Reads, writes and deletes whole files and converts text to UTF-8 on the way in. Both loaders
 * check for the file, read its raw bytes through ReadAll and turn its exceptions into an empty
 * result; only the text loader decodes them. Both savers go through WriteOrThrow, which creates
 * the folder before the atomic write and lets the failure reach the caller.
 */
#include "core/resources/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file; throws std::runtime_error with the reason on failure.
std::string ReadAll(const std::string& path) {
  // Binary mode keeps the bytes as they are on disk, which the byte-order mark check and the byte
  // loader rely on.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  // The extra parentheses around the first iterator stop this line from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return bytes;
}

// Writes one code point in one to four bytes, six bits in each byte after the first: U+20AC
// becomes E2 82 AC. Surrogates are not checked here; Utf16ToUtf8 replaces them beforehand.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// UTF-16 text (after its byte-order mark) as UTF-8; broken pairs become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  // Halving drops an odd last byte, so unit never reads past the end.
  size_t count = bytes.size() / 2;
  auto unit = [&](size_t i) -> uint32_t {
    // Going through uint8_t stops bytes from 0x80 up from being sign-extended where char is
    // signed.
    auto b0 = static_cast<uint8_t>(bytes[2 * i]);
    auto b1 = static_cast<uint8_t>(bytes[2 * i + 1]);
    return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  for (size_t i = 0; i < count; ++i) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
      uint32_t low = unit(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600.
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        // The low half is used up here; the loop's own increment then passes the high half.
        ++i;
        continue;
      }
    }
    // A lone half is replaced by itself, and the unit after it is still decoded on its own.
    AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
  }
  return out;
}

std::string DecodeText(const std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    return Utf16ToUtf8(std::string_view(bytes).substr(2), false);
  }
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') {
    return Utf16ToUtf8(std::string_view(bytes).substr(2), true);
  }
  // Bytes without a mark are returned unchanged and are not checked for valid UTF-8.
  return bytes;
}

void WriteOrThrow(const std::string& path, std::string_view bytes) {
  FileUtils::ensureFolder(path);
  std::string error;
  if (!engine::WriteFileAtomically(path, bytes, &error)) {
    throw std::runtime_error("cannot write " + path + ": " + error);
  }
}

}  // namespace

bool FileUtils::FileExists(const std::string& path) {
  std::error_code ec;
  // A folder does not count as a file, and the error code turns a failed query into false instead
  // of an exception.
  return !path.empty() && fs::is_regular_file(path, ec);
}

void FileUtils::DeleteFile(const std::string& path) {
  if (!FileExists(path)) return;
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) engine::Log::Error("FileUtils DeleteFile " + path + ": " + ec.message());
}

void FileUtils::ensureFolder(const std::string& path) {
  if (path.empty()) return;
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  std::string folder = path.substr(0, slash);
  // Happens for a path such as "/a.txt", whose folder is the root and needs no creating.
  if (folder.empty()) return;
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  fs::create_directories(folder, ec);
  // Logged, not raised: the write that follows reports its own failure to its caller.
  if (ec) engine::Log::Error(" FileUtils  ensureFolder " + folder + ": " + ec.message());
}

std::string FileUtils::LoadStringFile(const std::string& path) {
  // A missing file and an empty one both give "", so callers that must tell them apart need
  // FileExists or LoadByteFile.
  if (!FileExists(path)) {
    engine::Log::Warning("LoadStringFile. Path Inexistent: " + path);
    return "";
  }
  try {
    return DecodeText(ReadAll(path));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(" FileUtils  LoadStringFile ") + e.what());
    return "";
  }
}

std::optional<std::vector<uint8_t>> FileUtils::LoadByteFile(const std::string& path) {
  if (!FileExists(path)) {
    engine::Log::Warning("LoadByteFile. Path Inexistent: " + path);
    return std::nullopt;
  }
  try {
    std::string bytes = ReadAll(path);
    // An empty file gives an empty vector, distinct from the nullopt of a missing or unreadable
    // one.
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(" FileUtils  LoadByteFile ") + e.what());
    return std::nullopt;
  }
}

void FileUtils::SaveStringFile(const std::string& path, std::string_view content) {
  WriteOrThrow(path, content);
}

void FileUtils::SaveFileByteArray(const std::string& path, const std::vector<uint8_t>& bytes) {
  WriteOrThrow(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
