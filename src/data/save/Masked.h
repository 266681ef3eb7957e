#pragma once

#include <cstdint>

// Masked values: the stored value is the value less an offset, in 32-bit wrap-around
// arithmetic, so any offset round-trips every int value.
namespace masked {

inline int32_t Hide(int32_t value, int32_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(offset));
}
inline int32_t Show(int32_t stored, int32_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(stored) + static_cast<uint32_t>(offset));
}

}  // namespace masked
