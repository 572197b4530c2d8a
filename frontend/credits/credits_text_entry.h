#pragma once
#include <optional>
#include <string>
#include <vector>

namespace pb::credits {

// One credit of the scrolling credits: the role (or the song's title), an
// optional line under it, and the people or studios credited, a line each.
struct TextEntry {
  std::string title;
  std::optional<std::string> subtitle;
  std::optional<std::vector<std::string>> names;
};

}  // namespace pb::credits
