#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "narration/text/text_id.h"

namespace pb {

class InputField;

inline constexpr Color kLevel7LockedWordColor{0.2f, 0.65f, 0.2f, 1};
inline constexpr Color kLevel7WrongWordColor{0.9f, 0.35f, 0.35f, 1};
inline constexpr Color kLevel7OpenWordColor{0, 0, 0, 1};
inline constexpr float kLevel7WrongWordSeconds = 1.5f;

// What a typed entry is against the word it should be.
enum class Level7WordVerdict { Blank, Correct, Wrong };

// Spaces around the entry do not count, nor does case (Latin and
// Cyrillic alike); a blank entry is neither right nor wrong.
Level7WordVerdict CheckLevel7Word(std::string_view typed, std::string_view word);

// A field's character limit: the word's length in UTF-16 units.
int Level7WordLimit(std::string_view word);

// The word's text in a language ("en", "bg"), or none when the table
// lacks it.
std::optional<std::string> Level7WordText(TextID word, std::string_view langCode);

// The field shows `text` in `color` (its text widget's colour).
void ShowLevel7Word(InputField& field, const std::string& text, Color color);

}  // namespace pb
