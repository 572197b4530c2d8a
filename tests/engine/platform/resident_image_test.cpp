#include "engine/platform/resident_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/page_faults.h"

namespace pb {
namespace {

using test::PageFaults;

// A byte of each page, wherever it falls: between two globals too, which
// the address checker would take for a bad read.
__attribute__((no_sanitize("address"))) unsigned long TouchPages(unsigned long start,
                                                                 unsigned long end) {
  const unsigned long pageSize = static_cast<unsigned long>(sysconf(_SC_PAGESIZE));
  unsigned long pages = 0;
  for (unsigned long at = start; at < end; at += pageSize, ++pages)
    (void)*reinterpret_cast<const volatile unsigned char*>(at);
  return pages;
}

// Every page of the test program's own file, read once after the call,
// comes without a fault; mostly the program has never reached them.
TEST(ResidentImageTest, EveryPageOfTheProgramIsInWithoutAFault) {
  if (!KeepImageResident()) GTEST_SKIP() << "this system cannot be told";
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(length, 0);
  const std::string exe(self, size_t(length));
  struct Range {
    unsigned long start, end;
  };
  std::vector<Range> ranges;  // read before counting: reading maps faults
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t path = line.find('/');
    if (path == std::string::npos || line.compare(path, std::string::npos, exe) != 0) continue;
    Range r{};
    if (std::sscanf(line.c_str(), "%lx-%lx", &r.start, &r.end) == 2) ranges.push_back(r);
  }
  ASSERT_FALSE(ranges.empty());
  const long before = PageFaults();
  unsigned long pages = 0;
  for (const Range& r : ranges) pages += TouchPages(r.start, r.end);
  const long faults = PageFaults() - before;
  EXPECT_GT(pages, 100u);
  EXPECT_LT(faults, 5) << faults << " faults over " << pages << " pages";
}

}  // namespace
}  // namespace pb
