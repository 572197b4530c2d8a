#pragma once
#include <optional>
#include <span>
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

// The credits in English and in Bulgarian (the voices in Bulgarian first),
// 16 entries each. The names are placeholders of ours.
std::span<const TextEntry> CreditsEn();
std::span<const TextEntry> CreditsBg();

}  // namespace pb::credits
