#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// The binary writer and reader of the save files: 32-bit signed little-endian integers and
// one-byte booleans (written 1 or 0, read true for any byte but 0), no padding.
class BinaryWriter {
 public:
  void Write(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((bits >> shift) & 0xFFu));
  }
  void Write(bool value) { bytes_.push_back(value ? '\1' : '\0'); }
  void WriteByte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Raised by BinaryReader when a read goes past the end of its bytes.
class EndOfStreamError : public std::runtime_error {
 public:
  EndOfStreamError() : std::runtime_error("Unable to read beyond the end of the stream.") {}
};

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  int32_t ReadInt32() {
    Need(4);
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes_[pos_ + static_cast<size_t>(i)]) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(bits);
  }
  bool ReadBoolean() { return ReadByte() != 0; }
  uint8_t ReadByte() {
    Need(1);
    return bytes_[pos_++];
  }

  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  void Need(size_t count) const {
    if (bytes_.size() - pos_ < count) throw EndOfStreamError();
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// Reads `count` records, each into a new Record appended once it is whole. One record at a time:
// a count larger than the bytes left ends at the end of the bytes, having allocated only what was
// read; a negative count reads nothing.
template <class Record>
void ReadRecords(BinaryReader& reader, int count, std::vector<std::shared_ptr<Record>>& into) {
  for (int i = 0; i < count; ++i) {
    auto record = std::make_shared<Record>();
    record->Load(reader);
    into.push_back(std::move(record));
  }
}
