#pragma once

#include <array>
#include <cstdint>

namespace varn {

// The RC4 stream cipher, byte for byte the standard one. One object is one keystream: successive
// `process` calls continue it. Used by Crypto for the message session's bodies.
class RC4 {
 public:
  RC4() = default;
  ~RC4() { wipe(); }
  RC4(const RC4&) = delete;
  RC4& operator=(const RC4&) = delete;

  // The key schedule over the first len bytes of key; restarts the keystream. A null key or a
  // len of 0 or less leaves the state as it was.
  void set_key(const uint8_t* key, int len);
  // XORs the first len bytes of data with the keystream, in place.
  void process(uint8_t* data, int len);
  // Overwrites the permutation and the indices with zeros.
  void wipe();

 private:
  std::array<uint8_t, 256> m_data{};
  int x = 0;
  int y = 0;
};

}  // namespace varn
