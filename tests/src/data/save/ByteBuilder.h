/*
 * Appends values to one string in call order; each appender returns the builder, so a save layout
 * can be written as one chain. The spans view the string's own memory, so a later append or the
 * end of the string's life can leave them dangling.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace savetest {

// Assembles save bytes by hand: little-endian ints and one-byte booleans.
class ByteBuilder {
 public:
  ByteBuilder& i32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Shifts the unsigned bits, low byte first: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>((bits >> shift) & 0xFF));
    return *this;
  }
  ByteBuilder& ints(std::initializer_list<int32_t> values) {
    for (int32_t v : values) i32(v);
    return *this;
  }
  // The count is in ints, not bytes: zeros(2) appends eight bytes.
  ByteBuilder& zeros(int count) {
    for (int i = 0; i < count; ++i) i32(0);
    return *this;
  }
  ByteBuilder& b(bool value) {
    bytes_.push_back(value ? '\1' : '\0');
    return *this;
  }
  ByteBuilder& byte(uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
    return *this;
  }
  const std::string& str() const { return bytes_; }
  std::span<const uint8_t> span() const {
    return {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()};
  }

 private:
  std::string bytes_;
};

inline std::span<const uint8_t> AsSpan(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace savetest
