#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace pb::bench {

// A scene and the script of its main road.
struct MainRoad {
  std::string scene;
  std::string script;
};

// Scripts named after their scene alone ("level01.txt", not "level01-prev.txt"),
// in file order.
std::vector<MainRoad> MainRoads(const std::filesystem::path& dir);

// The q-th quantile (0..1) of the values, nearest rank; 0 when there are none.
double Quantile(std::vector<double> values, double q);

}  // namespace pb::bench
