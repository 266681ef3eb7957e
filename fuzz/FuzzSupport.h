#pragma once

// What the fuzz targets share: one quiet engine per process and the game's real tables.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/testing/TestBed.h"

namespace fuzz {

// The process's engine on a temporary data folder; its log is not printed and is emptied by
// Quiet() before each input, so it never grows.
engine::testing::TestBed& Bed();
void Quiet();

// Loads the ten tables the game ships (the build's compiled content) into DataManager; aborts
// when one is missing, since every later input would test nothing.
void LoadRealTables();

// Says what broke an invariant and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

inline std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace fuzz
