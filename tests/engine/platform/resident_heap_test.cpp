/*
 * Reserves heap memory up front, then allocates many small objects and counts page faults to see
 * that the reserve already backs them.
 */
#include "engine/platform/resident_heap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/page_faults.h"

namespace pb {
namespace {

using test::PageFaults;

// Fresh, 4 MB of small objects would touch about a thousand new pages.
TEST(ResidentHeapTest, ObjectsMadeAfterTheReserveTouchNoNewPage) {
  if (!KeepHeapResident(size_t(8) << 20)) GTEST_SKIP() << "this allocator keeps its own heap";
  constexpr int kObjects = 20000;
  constexpr size_t kSize = 200;
  std::vector<volatile char*> objects;
  // Growing the vector inside the measured loop would add faults of its own.
  objects.reserve(kObjects);
  const long before = PageFaults();
  for (int i = 0; i < kObjects; ++i) {
    auto* p = static_cast<volatile char*>(std::malloc(kSize));
    ASSERT_NE(p, nullptr);
    // Writing both ends touches each page an object lies on, even when it straddles two.
    p[0] = 1;
    p[kSize - 1] = 1;
    objects.push_back(p);
  }
  const long faults = PageFaults() - before;
  for (volatile char* p : objects) std::free(const_cast<char*>(p));
  EXPECT_LT(faults, 20) << faults;
}

}  // namespace
}  // namespace pb
