#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by this process so far (every form of operator new). The benchmark
// executables that link AllocationCounter.cpp count them; a benchmark reports the difference
// over its loop per iteration.
uint64_t Allocations();
// Bytes held in operator new's blocks now, their high-water mark, and a reset of the mark to what
// is held now (for the peak of one stretch of work).
int64_t HeldBytes();
int64_t PeakHeldBytes();
void ResetPeakHeldBytes();

}  // namespace bench
