#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pb::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Walks a UTF-8 text code point by code point. A malformed or truncated
// sequence, an overlong form or a surrogate reads as U+FFFD and consumes
// one byte, so iteration always ends.
class CodePointIterator {
 public:
  explicit CodePointIterator(std::string_view text) : text_(text) {}
  // The next code point; false at the end.
  bool Next(char32_t& codePoint);
  // Byte offset of the next code point.
  size_t offset() const { return at_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

std::vector<char32_t> CodePoints(std::string_view text);
size_t CodePointCount(std::string_view text);
// Length in UTF-16 code units: code points above U+FFFF count two.
size_t Utf16Length(std::string_view text);
size_t Utf16Length(char32_t codePoint);
bool IsValid(std::string_view text);

void Append(std::string& out, char32_t codePoint);
std::string Encode(const std::vector<char32_t>& codePoints);

// The longest start of the text that fits in maxUnits UTF-16 units, never
// cutting a code point in half.
std::string TruncateToUtf16(std::string_view text, size_t maxUnits);

// Simple one-to-one case mapping for Latin (ASCII, Latin-1, Latin
// Extended-A), Greek and Cyrillic (with the Bulgarian letters); other code
// points stay as they are.
char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Case-insensitive comparison by the mapping above.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The text without a leading byte-order mark, which editors add and no
// reader of ours wants to see.
inline std::string_view SkipByteOrderMark(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

// White space (ASCII and the Unicode spaces) trimmed from both ends.
std::string Trim(std::string_view text);

}  // namespace pb::utf8
