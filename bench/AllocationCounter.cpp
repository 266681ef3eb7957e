// Replaces the global allocation functions with counting ones over malloc and free; they also
// keep the bytes held (the allocator's usable size of each block) and their high-water mark.

#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {
// Each replaced operator new goes through Allocate or AllocateAligned, which count the call, get
// the block and pass it to Held to add its usable size and raise the peak. Each operator delete
// goes through Free, which takes the same size off again. The three atomics are shared by all
// threads and use relaxed order, because they are only tallies and no other data is published
// through them.
std::atomic<uint64_t> g_allocations{0};
std::atomic<int64_t> g_live{0};
std::atomic<int64_t> g_peak{0};

void* Held(void* p) {
  const auto size = static_cast<int64_t>(malloc_usable_size(p));
  // fetch_add returns the value before the addition, so size is added again to get the total that
  // includes this block.
  const int64_t live = g_live.fetch_add(size, std::memory_order_relaxed) + size;
  int64_t peak = g_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop stops once another thread has stored a higher
  // mark: with live 900 and peak 800, a rival's 1000 ends it.
  while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return p;
}

void Free(void* p) noexcept {
  if (p == nullptr) return;
  // The size must be read while the block still exists, so this comes before the free.
  g_live.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

void* Allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so an empty request takes one
  // byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return Held(p);
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // Rounds up to a multiple of the alignment, as aligned_alloc requires: 100 bytes at 64 become
  // 163 / 64 * 64 = 128. A size of 0 stays 0 and is replaced by one alignment unit below.
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return Held(p);
  throw std::bad_alloc();
}
}  // namespace

namespace bench {
uint64_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }
int64_t HeldBytes() { return g_live.load(std::memory_order_relaxed); }
int64_t PeakHeldBytes() { return g_peak.load(std::memory_order_relaxed); }
// Starts from the bytes held now, not zero, since blocks still alive remain part of every later
// total.
void ResetPeakHeldBytes() { g_peak.store(g_live.load(std::memory_order_relaxed), std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    // The function is noexcept, so a bad_alloc that escaped would end the process; null reports
    // the failure instead.
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
