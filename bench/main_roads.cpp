/*
 * Finds the scripts whose first line names a scene, and picks quantiles out of measured values.
 */
#include "bench/main_roads.h"

#include <algorithm>
#include <fstream>

namespace pb::bench {

std::vector<MainRoad> MainRoads(const std::filesystem::path& dir) {
  std::vector<MainRoad> roads;
  for (auto& entry : std::filesystem::directory_iterator(dir)) {
    auto stem = entry.path().stem().string();
    if (entry.path().extension() != ".txt" || stem.find('-') != std::string::npos) continue;
    std::ifstream in(entry.path());
    std::string first;
    std::getline(in, first);
    const std::string tag = "# scene: ";
    // Searching from position 0 only makes this a prefix test; an empty or unreadable file leaves
    // the line empty and is skipped here too.
    if (first.rfind(tag, 0) != 0) continue;
    roads.push_back({first.substr(tag.size()), entry.path().string()});
  }
  // Directory iteration has no specified order, so sorting by path keeps the order the same
  // between runs.
  std::sort(roads.begin(), roads.end(),
            [](const MainRoad& a, const MainRoad& b) { return a.script < b.script; });
  return roads;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // Adding 0.5 before the cut to an integer rounds to the nearest index: ten values at q 0.99 give
  // 8.91 + 0.5, so index 9, the largest.
  return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

}  // namespace pb::bench
