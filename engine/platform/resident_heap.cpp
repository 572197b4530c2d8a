#include "engine/platform/resident_heap.h"

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define PB_TUNABLE_HEAP 1
#endif

namespace pb {

bool KeepHeapResident(size_t reserveBytes) {
#ifdef PB_TUNABLE_HEAP
  // Freed memory is never handed back, and blocks up to the largest the
  // allocator allows come from the heap, where they are reused, rather
  // than from a fresh mapping each time.
  if (mallopt(M_TRIM_THRESHOLD, 1 << 30) != 1) return false;
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1) return false;
  // Pieces below the mapping threshold, so that they are carved from the
  // heap's top; freed together they make one resident top again.
  constexpr size_t kPiece = size_t(64) << 10;
  constexpr size_t kPage = 4096;
  std::vector<void*> pieces;
  pieces.reserve(reserveBytes / kPiece + 1);
  for (size_t done = 0; done < reserveBytes; done += kPiece) {
    auto* p = static_cast<volatile char*>(std::malloc(kPiece));
    if (!p) break;
    for (size_t at = 0; at < kPiece; at += kPage) p[at] = 0;
    pieces.push_back(const_cast<char*>(p));
  }
  for (void* p : pieces) std::free(p);
  return true;
#else
  (void)reserveBytes;
  return false;
#endif
}

}  // namespace pb
