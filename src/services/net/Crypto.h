#pragma once

#include <cstdint>
#include <string>

#include "services/net/RC4.h"

namespace varn {

// The message session's pair of RC4 streams: one for what it sends, one for what it receives.
//
// This is obfuscation, not security. The key arrives in the clear (message 51) on an
// unauthenticated connection, so anyone on the path can read it: no secret, credential or
// player-identifying data may rely on this cipher. The protocol is kept because the server
// speaks it.
//
// The key is never logged; after set_key it lives only in the two streams' states, which
// clear_key and destruction overwrite with zeros.
class Crypto {
 public:
  static constexpr int kKeySize = 32;
  static constexpr char HEX[] = "0123456789abcdef";

  // Only a key of exactly 32 bytes: bytes 0 to 15 key the receive stream, 16 to 31 the send
  // stream. Anything else changes nothing.
  void set_key(const uint8_t* keys, int len);
  // Drops the key and zeroes both streams.
  void clear_key();
  // In place, while a key is installed; nothing for null data or a length of 0 or less.
  void encrypt(uint8_t* data, int len);
  void decrypt(uint8_t* data, int len);
  bool inited() const { return m_inited; }

  // Lowercase hexadecimal of the first len bytes, two digits a byte, high digit first.
  static std::string bytesToHexString(const uint8_t* input, int len);

 private:
  RC4 m_encrypt;
  RC4 m_decrypt;
  bool m_inited = false;
};

}  // namespace varn
