// Counts every heap allocation of the benchmark process; the frame loop is
// single-threaded, so a relaxed counter is enough.
#include "bench/alloc_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Initialised at compile time, so allocations made by static constructors before main are counted
// too.
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size, std::size_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for zero bytes, which would be mistaken for running out of memory
  // below.
  if (size == 0) size = 1;
  // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become 128. The plain
  // forms pass 0 and so use malloc.
  void* p = align > alignof(std::max_align_t)
                ? std::aligned_alloc(align, (size + align - 1) / align * align)
                : std::malloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

uint64_t pb::bench::Allocations() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t n) { return Allocate(n, 0); }
void* operator new[](std::size_t n) { return Allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return Allocate(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Allocate(n, std::size_t(a)); }
// The attempt is counted even when it fails, and the exception becomes the null this form
// promises.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n, 0);
  } catch (...) {
    return nullptr;
  }
}
// free releases memory from both malloc and aligned_alloc, so the delete forms can share it. They
// leave the counter alone, so it never goes down.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
