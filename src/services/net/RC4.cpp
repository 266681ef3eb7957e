/*
 * Keeps a 256-byte permutation that set_key derives from the key and process advances with one
 * swap per data byte; as XOR undoes itself, the same call encrypts and decrypts.
 */
#include "services/net/RC4.h"

#include <cstddef>

namespace varn {

void RC4::set_key(const uint8_t* key, int len) {
  if (key == nullptr || len <= 0) return;
  for (int i = 0; i < 256; ++i) m_data[i] = static_cast<uint8_t>(i);
  int j = 0;
  for (int i = 0; i < 256; ++i) {
    // A short key repeats: with len 16, step 20 uses key[4]. Bytes beyond the 256th have no
    // effect.
    j = (j + m_data[i] + key[i % len]) & 0xFF;
    uint8_t swap = m_data[i];
    m_data[i] = m_data[j];
    m_data[j] = swap;
  }
  x = 0;
  y = 0;
}

void RC4::process(uint8_t* data, int len) {
  if (data == nullptr) return;
  for (int n = 0; n < len; ++n) {
    x = (x + 1) & 0xFF;
    y = (y + m_data[x]) & 0xFF;
    uint8_t swap = m_data[x];
    m_data[x] = m_data[y];
    m_data[y] = swap;
    data[n] ^= m_data[(m_data[x] + m_data[y]) & 0xFF];
  }
}

void RC4::wipe() {
  // Through a volatile pointer so the stores are not dropped as dead before destruction.
  volatile uint8_t* state = m_data.data();
  for (size_t i = 0; i < m_data.size(); ++i) state[i] = 0;
  volatile int* indices[] = {&x, &y};
  for (volatile int* index : indices) *index = 0;
}

}  // namespace varn
