/*
 * Judges typed entries against the expected word, looks that word up by language and writes text
 * and colour into a field together.
 */
#include "levels/level07/level7_word.h"

#include "engine/core/utf8.h"
#include "engine/ui/input_field.h"
#include "narration/text/lang_manager.h"

namespace pb {

Level7WordVerdict CheckLevel7Word(std::string_view typed, std::string_view word) {
  const std::string entry = utf8::Trim(typed);
  if (entry.empty()) return Level7WordVerdict::Blank;
  return utf8::EqualsIgnoreCase(entry, word) ? Level7WordVerdict::Correct : Level7WordVerdict::Wrong;
}

// Counts UTF-16 units, not bytes: the Cyrillic "котка" gives 5, though it takes 10 bytes in UTF-8.
int Level7WordLimit(std::string_view word) { return int(utf8::Utf16Length(word)); }

std::optional<std::string> Level7WordText(TextID word, std::string_view langCode) {
  if (word != TextID::NONE && LangManager::HasTextFor(word)) {
    // A lookup that throws counts as a missing word, so callers only test the optional.
    try {
      return LangManager::GetTextFor(word, langCode);
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

void ShowLevel7Word(InputField& field, const std::string& text, Color color) {
  field.SetText(text);
  if (Text* shown = field.textComponent.get()) shown->SetColor(color);
}

}  // namespace pb
