/*
 * Keeps one process-wide list of layer names, where a name's position is its drawing order. Asking
 * for the index of an unknown name appends it, so a lookup can change the list. Replacing the list
 * can make indices obtained earlier out of date.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pb {
namespace {
std::vector<std::string> Defaults() { return {"Default", "Sky", "Space", "OverAll"}; }

std::vector<std::string>& Order() {
  static std::vector<std::string> order = Defaults();
  return order;
}
}  // namespace

const std::vector<std::string>& SortingLayers::order() { return Order(); }

void SortingLayers::SetOrder(std::vector<std::string> names) {
  std::vector<std::string> unique;
  // The first occurrence of a repeated name wins: {"A", "B", "A"} becomes Default, A, B.
  for (auto& n : names)
    if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(n);
  if (std::find(unique.begin(), unique.end(), "Default") == unique.end())
    unique.insert(unique.begin(), "Default");
  Order() = std::move(unique);
}

void SortingLayers::ResetToDefaults() { Order() = Defaults(); }

bool SortingLayers::Exists(std::string_view name) {
  auto& o = Order();
  return std::find(o.begin(), o.end(), name) != o.end();
}

int SortingLayers::IndexOf(std::string_view name) {
  auto& o = Order();
  auto it = std::find(o.begin(), o.end(), name);
  if (it != o.end()) return int(it - o.begin());
  Log::Warning("Sorting layer \"" + std::string(name) +
               "\" is not in the layer order; it is drawn after the known layers.");
  // This may reallocate the vector, so references into order() must not be held across it.
  o.emplace_back(name);
  return int(o.size() - 1);
}

}  // namespace pb
