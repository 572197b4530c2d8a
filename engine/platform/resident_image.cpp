#include "engine/platform/resident_image.h"

#include <cstdio>
#include <fstream>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pb {

bool KeepImageResident() {
#if defined(__linux__) && defined(MADV_POPULATE_READ)
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return false;
  const std::string exe(self, size_t(length));
  // Lines of "start-end perms offset dev inode path"; only the program's
  // own file, not its libraries or its heap.
  std::ifstream maps("/proc/self/maps");
  bool any = false;
  for (std::string line; std::getline(maps, line);) {
    const size_t path = line.find('/');
    if (path == std::string::npos || line.compare(path, std::string::npos, exe) != 0) continue;
    unsigned long start = 0, end = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx", &start, &end) != 2 || end <= start) continue;
    // Populating reads the pages in without a fault for each; a mapping it
    // refuses (an older kernel) is left to come in as used.
    if (madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ) != 0)
      return false;
    any = true;
  }
  return any;
#else
  return false;
#endif
}

}  // namespace pb
