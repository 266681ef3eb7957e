/*
 * Splits one 32-byte key into two independent RC4 streams and runs data through them in place. A
 * stream advances with each byte, so both ends must process the same bytes in the same order.
 */
#include "services/net/Crypto.h"

namespace varn {

void Crypto::set_key(const uint8_t* keys, int len) {
  if (keys == nullptr || len != kKeySize) return;
  constexpr int half = kKeySize / 2;
  m_decrypt.set_key(keys, half);
  m_encrypt.set_key(keys + half, half);
  m_inited = true;
}

void Crypto::clear_key() {
  m_inited = false;
  m_encrypt.wipe();
  m_decrypt.wipe();
}

void Crypto::encrypt(uint8_t* data, int len) {
  if (!m_inited || data == nullptr || len <= 0) return;
  m_encrypt.process(data, len);
}

void Crypto::decrypt(uint8_t* data, int len) {
  if (!m_inited || data == nullptr || len <= 0) return;
  m_decrypt.process(data, len);
}

std::string Crypto::bytesToHexString(const uint8_t* input, int len) {
  std::string text;
  if (input == nullptr || len <= 0) return text;
  text.reserve(static_cast<size_t>(len) * 2);
  for (int i = 0; i < len; ++i) {
    // 0x3F gives index 3, then 15: "3f".
    text.push_back(HEX[input[i] >> 4]);
    text.push_back(HEX[input[i] & 0x0F]);
  }
  return text;
}

}  // namespace varn
