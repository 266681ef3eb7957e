#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by this process so far (every form of operator new). The benchmark
// executables that link AllocationCounter.cpp count them; a benchmark reports the difference
// over its loop per iteration.
uint64_t Allocations();

}  // namespace bench
