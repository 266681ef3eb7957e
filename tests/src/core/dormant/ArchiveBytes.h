#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <zip.h>
#include <zlib.h>

#include "engine/core/AtomicFile.h"

// Test data for the unpack tasks: GZIP bytes of a text, and ZIP archives written with minizip.
inline std::string Gzip(const std::string& bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string out(compressBound(static_cast<uLong>(bytes.size())) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Writes the archive (entries in order; a name ending in "/" is a folder) and returns its bytes.
inline std::string Zip(const std::filesystem::path& where,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
  zipFile zip = zipOpen64(where.string().c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, data] : entries) {
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_DEFAULT_COMPRESSION, 0);
    if (!data.empty()) zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  auto bytes = engine::ReadWholeFile(where);
  return bytes ? *bytes : std::string();
}
