#pragma once

#include <cstdint>
#include <span>

// The base of every configuration store: one table, decoded from its file's bytes.
class AbstractDataBase {
 public:
  virtual ~AbstractDataBase() = default;

  // Decodes one table file into the store. A damaged file raises the decoder's error; the store
  // then keeps the table object the failed decode left behind.
  virtual void ParseData(std::span<const uint8_t> bytes) = 0;
};
