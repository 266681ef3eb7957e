#pragma once

#include <cstdint>

// A 32-bit integer held masked: what is stored is the value less an offset that its owner keeps
// (the player state's per-game offset for the currencies, the fixed card offset for card counts,
// a unit's own offset for its hit points and mana, the run's offset for its counters). All
// arithmetic wraps around modulo 2^32 in unsigned integers, so every offset round-trips every
// int value and no operation can overflow a signed integer. The stored word is what save files
// carry. The type holds no offset, so one offset can mask several values.
class MaskedInt {
 public:
  // Stores 0; reads as the offset.
  constexpr MaskedInt() = default;
  // value held under offset.
  constexpr MaskedInt(int32_t value, int32_t offset) { Set(value, offset); }

  // A stored word as a file carries it.
  static constexpr MaskedInt FromStored(int32_t stored) {
    MaskedInt masked;
    masked.stored_ = static_cast<uint32_t>(stored);
    return masked;
  }

  // The value under offset.
  constexpr int32_t Get(int32_t offset) const {
    return static_cast<int32_t>(stored_ + static_cast<uint32_t>(offset));
  }
  constexpr void Set(int32_t value, int32_t offset) {
    stored_ = static_cast<uint32_t>(value) - static_cast<uint32_t>(offset);
  }
  // Shifts the value by delta under any offset, wrapping around at the ends of the int range.
  constexpr void Add(int32_t delta) { stored_ += static_cast<uint32_t>(delta); }

  // The stored word (the value less the offset), as a file carries it.
  constexpr int32_t Stored() const { return static_cast<int32_t>(stored_); }

  friend constexpr bool operator==(const MaskedInt&, const MaskedInt&) = default;

 private:
  uint32_t stored_ = 0;
};
