/*
 * Finds a member by exact, case-sensitive name, trying each in turn.
 */
#include "narration/text/text_id.h"

namespace pb {

std::optional<TextID> TextIDFromString(std::string_view name) {
  for (TextID id : kAllTextIDs)
    if (ToString(id) == name) return id;
  return std::nullopt;
}

}  // namespace pb
