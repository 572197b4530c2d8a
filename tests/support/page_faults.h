#pragma once
#include <sys/resource.h>

namespace pb::test {

// Page faults of this process so far, minor and major.
inline long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace pb::test
