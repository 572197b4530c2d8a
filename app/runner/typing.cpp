/*
 * Handles typed text in two steps: parsing keeps either literal text or a text id, and resolving
 * turns that into the characters to type. The id is looked up only in the second step, so the word
 * follows the language current at that moment. Both steps return nothing on failure and put the
 * reason in `why`.
 */
#include "app/runner/typing.h"

#include "engine/core/utf8.h"
#include "narration/text/lang_manager.h"

namespace pb::runner {
namespace {

constexpr const char* kUsage = "expected: type TEXT | type \"TEXT\" | type [upper] text:ID";
constexpr std::string_view kTextPrefix = "text:";
constexpr std::string_view kUpper = "upper";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(std::string_view s) {
  size_t start = s.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  size_t end = s.find_last_not_of(" \t");
  return std::string(s.substr(start, end - start + 1));
}

// What is left after a quoted text may only be blanks or a comment.
bool OnlyComment(std::string_view s) {
  std::string rest = Trimmed(s);
  return rest.empty() || rest[0] == '#';
}

// Starts after the opening quote. A backslash is dropped only before a quote or another backslash,
// so \n stays as two characters. A missing closing quote and stray text after it end in the same
// usage error.
std::optional<TypedText> ParseQuoted(std::string_view s, std::string& why) {
  TypedText typed;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
      typed.literal += s[++i];
    } else if (s[i] == '"') {
      if (!OnlyComment(s.substr(i + 1))) break;
      return typed;
    } else {
      typed.literal += s[i];
    }
  }
  why = kUsage;
  return std::nullopt;
}

}  // namespace

std::optional<TypedText> ParseTypedText(const std::string& rest, std::string& why) {
  size_t start = 0;
  while (start < rest.size() && IsBlank(rest[start])) ++start;
  std::string_view s = std::string_view(rest).substr(start);
  if (!s.empty() && s[0] == '"') return ParseQuoted(s, why);
  // Outside quotes the first '#' ends the text even inside a word: a#b types a.
  std::string words = Trimmed(s.substr(0, s.find('#')));
  if (words.empty()) {
    why = kUsage;
    return std::nullopt;
  }
  TypedText typed;
  std::string_view id = words;
  // "upper" is an option only when a blank and then "text:" follow; "upper case" is typed as those
  // two words.
  if (id.rfind(kUpper, 0) == 0 && id.size() > kUpper.size() && IsBlank(id[kUpper.size()])) {
    std::string after = Trimmed(id.substr(kUpper.size()));
    if (after.rfind(kTextPrefix, 0) == 0) {
      typed.upper = true;
      words = after;
      // The view must be set again, since assigning to `words` replaces the characters it pointed
      // at.
      id = words;
    }
  }
  if (id.rfind(kTextPrefix, 0) != 0) {
    typed.literal = words;
    return typed;
  }
  id.remove_prefix(kTextPrefix.size());
  typed.textId = TextIDFromString(id);
  if (!typed.textId || *typed.textId == TextID::NONE) {
    why = "unknown text id '" + std::string(id) + "'";
    return std::nullopt;
  }
  return typed;
}

std::optional<std::string> ResolveTypedText(const TypedText& typed, std::string& why) {
  // A literal goes out unchanged; `upper` affects only words found by id.
  if (!typed.textId) return typed.literal;
  if (!LangManager::HasTextFor(*typed.textId)) {
    why = "text " + std::string(ToString(*typed.textId)) + " has no word";
    return std::nullopt;
  }
  std::string word = LangManager::GetTextFor(*typed.textId);
  // Having an entry isn't enough: its word may still be empty in the current language.
  if (word.empty()) {
    why = "text " + std::string(ToString(*typed.textId)) + " has no word in " +
          LangManager::GetCurrentLang();
    return std::nullopt;
  }
  return typed.upper ? utf8::ToUpper(word) : word;
}

}  // namespace pb::runner
