// The UTF-8 helpers: always ending, always giving valid text from valid text.
#include "engine/core/utf8.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pb::fuzz::QuietLog();
  namespace utf8 = pb::utf8;
  using pb::fuzz::Require;
  const std::string_view text = pb::fuzz::Text(data, size);
  const auto points = utf8::CodePoints(text);
  Require(points.size() == utf8::CodePointCount(text));
  const std::string encoded = utf8::Encode(points);
  Require(utf8::IsValid(encoded));
  const bool valid = utf8::IsValid(text);
  // Only valid text has to come back byte for byte; damaged input may decode to other points.
  if (valid) Require(encoded == text);
  // A code point takes one UTF-16 unit, or two above U+FFFF, so units never number fewer than
  // points.
  Require(utf8::Utf16Length(encoded) >= points.size());

  // Limits run from 0 to 16 and depend on the input alone, so a replay repeats them.
  const size_t units = size % 17;
  const std::string cut = utf8::TruncateToUtf16(text, units);
  Require(utf8::IsValid(cut) && utf8::Utf16Length(cut) <= units);
  if (valid) {
    Require(text.substr(0, cut.size()) == cut);
    Require(utf8::IsValid(utf8::ToLower(text)) && utf8::IsValid(utf8::ToUpper(text)));
    Require(utf8::IsValid(utf8::Trim(text)));
  }
  const std::string_view rest = utf8::SkipByteOrderMark(text);
  // The UTF-8 mark is three bytes long.
  Require(text.ends_with(rest) && text.size() - rest.size() <= 3);
  return 0;
}
