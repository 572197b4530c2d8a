#pragma once
#include <span>
#include <string_view>

#include "narration/text/text_id.h"

namespace pb {

// One row of the fixed text table: a text in English and in Bulgarian, UTF-8.
struct TextTableRow {
  TextID id;
  std::string_view en;
  std::string_view bg;
};

// The rows as the game ships them; the data lives under content/data.
std::span<const TextTableRow> TextTableRows();

}  // namespace pb
