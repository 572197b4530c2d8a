#pragma once
#include <optional>
#include <string>

#include "narration/text/text_id.h"

namespace pb::runner {

// What a `type` line types:
//   type WORDS            the rest of the line, trimmed
//   type "  TEXT"         the quoted text as it stands, spaces kept; \" and \\ inside
//   type [upper] text:ID  the word of that text id in the current language,
//                         upper-cased with `upper`, so one script plays in both languages
struct TypedText {
  std::string literal;
  std::optional<TextID> textId;
  bool upper = false;
};

// Parses what follows the verb on a raw script line (comments included, since
// a quoted text may hold '#'); on a bad line returns nothing and says why.
std::optional<TypedText> ParseTypedText(const std::string& rest, std::string& why);

// The text to type now: the literal, or the text id's word in the current
// language. Nothing when the id has no text there.
std::optional<std::string> ResolveTypedText(const TypedText& typed, std::string& why);

}  // namespace pb::runner
