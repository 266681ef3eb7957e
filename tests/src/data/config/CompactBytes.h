#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes compact-protocol bytes by hand, independent of the Thrift library's writer, so the
// decoder is tested against fixtures that our own encoder did not produce.
class CompactBytes {
 public:
  // Compact type codes.
  enum : uint8_t {
    kTrue = 1,
    kFalse = 2,
    kByte = 3,
    kI16 = 4,
    kI32 = 5,
    kI64 = 6,
    kDouble = 7,
    kBinary = 8,
    kList = 9,
    kSet = 10,
    kMap = 11,
    kStruct = 12,
  };

  // Opens a struct (the outermost one too); field ids are delta-coded within it.
  CompactBytes& Begin() {
    last_.push_back(0);
    return *this;
  }
  // The stop marker; closes the struct opened last.
  CompactBytes& Stop() {
    bytes_.push_back(0);
    if (!last_.empty()) last_.pop_back();
    return *this;
  }
  CompactBytes& Field(int id, uint8_t type) {
    int delta = id - (last_.empty() ? 0 : last_.back());
    if (delta > 0 && delta <= 15) {
      bytes_.push_back(static_cast<uint8_t>((delta << 4) | type));
    } else {
      bytes_.push_back(type);
      Varint(ZigZag(id));
    }
    if (!last_.empty()) last_.back() = id;
    return *this;
  }
  CompactBytes& I32(int32_t value) { return Varint(ZigZag(value)); }
  CompactBytes& Byte(int8_t value) {
    bytes_.push_back(static_cast<uint8_t>(value));
    return *this;
  }
  CompactBytes& Str(const std::string& text) {
    Varint(static_cast<uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  CompactBytes& List(uint8_t elemType, uint32_t count) {
    if (count < 15) {
      bytes_.push_back(static_cast<uint8_t>((count << 4) | elemType));
    } else {
      bytes_.push_back(static_cast<uint8_t>(0xF0 | elemType));
      Varint(count);
    }
    return *this;
  }
  CompactBytes& Map(uint8_t keyType, uint8_t valueType, uint32_t count) {
    Varint(count);
    if (count != 0) bytes_.push_back(static_cast<uint8_t>((keyType << 4) | valueType));
    return *this;
  }
  CompactBytes& Raw(std::initializer_list<uint8_t> raw) {
    bytes_.insert(bytes_.end(), raw.begin(), raw.end());
    return *this;
  }
  // Shorthands: an i32 field, a text field, an i32 list field.
  CompactBytes& FieldI32(int id, int32_t value) { return Field(id, kI32).I32(value); }
  CompactBytes& FieldStr(int id, const std::string& text) { return Field(id, kBinary).Str(text); }
  CompactBytes& FieldI32List(int id, std::initializer_list<int32_t> values) {
    Field(id, kList).List(kI32, static_cast<uint32_t>(values.size()));
    for (int32_t v : values) I32(v);
    return *this;
  }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  static uint32_t ZigZag(int32_t n) {
    return (static_cast<uint32_t>(n) << 1) ^ static_cast<uint32_t>(n >> 31);
  }
  CompactBytes& Varint(uint32_t n) {
    while (n >= 0x80) {
      bytes_.push_back(static_cast<uint8_t>((n & 0x7F) | 0x80));
      n >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(n));
    return *this;
  }

  std::vector<uint8_t> bytes_;
  std::vector<int> last_;
};
