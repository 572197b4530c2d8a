#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pb {

// Sorting layers by name, drawn in a fixed order that the game sets at start.
// A name the order does not know is added after the known ones (with a
// warning, once), so that drawing stays deterministic.
class SortingLayers {
 public:
  static const std::vector<std::string>& order();
  // Replaces the order; "Default" is kept first when the list leaves it out.
  static void SetOrder(std::vector<std::string> names);
  static void ResetToDefaults();  // "Default", "Sky", "Space", "OverAll"
  // Position of the layer in the drawing order (lower is drawn first).
  static int IndexOf(std::string_view name);
  static bool Exists(std::string_view name);
};

}  // namespace pb
