#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "narration/text/text_id.h"

namespace pb {

// The game's text table: every TextID's text in English ("en", language index 0) and
// Bulgarian ("bg", index 1). Class-wide and fixed: built once, on first use, and never changed.
class LangManager {
 public:
  LangManager() = delete;

  // Language index -> language code; its size is the number of languages.
  static const std::map<int, std::string>& langList();

  // The text of `id` in the current language, read anew on every call. The copy handed out
  // keeps its language when the language changes later.
  // Throws std::invalid_argument for NONE and for members without a text.
  static std::string GetTextFor(TextID id);
  // The same for a given language code ("en" or "bg"); throws for any other code.
  static std::string GetTextFor(TextID id, std::string_view langCode);
  static bool HasTextFor(TextID id);

  // "en" or "bg", from the stored language index.
  static std::string GetCurrentLang();
  // The stored language index, always a key of langList().
  static int GetCurrentLangIdx();

  // Number of entries in the table.
  static std::size_t EntryCount();
};

// Reads the language index from the persisted preferences ("langIdx", default 0); a value
// that names no language reads as 0, English.
int ReadStoredLangIdx();

}  // namespace pb
