/*
 * Checks the UTF-8 helpers for counting, decoding, validating, truncating, case mapping and
 * trimming. Lengths run from a table of texts, one test for each row, and the rest are plain tests
 * with literal expectations. Malformed bytes are part of the input: they are counted as
 * replacements but rejected by IsValid.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace pb {
namespace {

struct LengthCase {
  const char* what;
  const char* text;
  // The two counts differ only for characters above U+FFFF, which take two UTF-16 units: "a" and a
  // ladybird are 2 code points but 3 units.
  size_t codePoints;
  size_t utf16;
};

class Utf8LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Utf8LengthTest, CodePointsAndUtf16Units) {
  auto c = GetParam();
  EXPECT_EQ(utf8::CodePointCount(c.text), c.codePoints) << c.text;
  EXPECT_EQ(utf8::Utf16Length(c.text), c.utf16) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8LengthTest,
    ::testing::Values(LengthCase{"empty", "", 0, 0}, LengthCase{"english", "microscope", 10, 10},
                      LengthCase{"bulgarian two bytes each", "микроскоп", 9, 9},
                      LengthCase{"spaces", " Here ", 6, 6},
                      LengthCase{"euro three bytes", "€5", 2, 2},
                      LengthCase{"ladybird surrogate pair", "a\xF0\x9F\x90\x9E", 2, 3},
                      LengthCase{"truncated one replacement", "\xD0", 1, 1},
                      LengthCase{"overlong two replacements", "\xC0\xAF", 2, 2}),
    test::NamedBy(&LengthCase::what));

TEST(Utf8Test, IteratesAndEncodesRoundTrip) {
  std::string text = "Ъгъл €\xF0\x9F\x90\x9E";
  auto cps = utf8::CodePoints(text);
  // Four letters, a space, the euro sign and the ladybird. It is an assertion because the indexing
  // below needs all seven.
  ASSERT_EQ(cps.size(), 7u);
  EXPECT_EQ(cps[0], U'Ъ');
  EXPECT_EQ(cps[5], U'€');
  EXPECT_EQ(cps[6], char32_t(0x1F41E));
  EXPECT_EQ(utf8::Encode(cps), text);
  EXPECT_TRUE(utf8::IsValid(text));
  // Validity therefore cannot be judged by looking for U+FFFD in the decoded text.
  EXPECT_TRUE(utf8::IsValid("\xEF\xBF\xBD"));  // a real U+FFFD
  EXPECT_FALSE(utf8::IsValid("ab\xFF"));
  EXPECT_FALSE(utf8::IsValid("\xED\xA0\x80"));  // a surrogate
}

TEST(Utf8Test, TruncatesByUtf16UnitsWithoutSplittingCodePoints) {
  EXPECT_EQ(utf8::TruncateToUtf16("микроскопи", 9), "микроскоп");
  EXPECT_EQ(utf8::TruncateToUtf16("a\xF0\x9F\x90\x9E", 2), "a");  // the pair does not fit
  EXPECT_EQ(utf8::TruncateToUtf16("a\xF0\x9F\x90\x9E", 3), "a\xF0\x9F\x90\x9E");
  EXPECT_EQ(utf8::TruncateToUtf16("abc", 0), "");
}

TEST(Utf8Test, CaseMappingCoversBulgarianAndLatin) {
  EXPECT_EQ(utf8::ToLower("МИКРОСКОП"), "микроскоп");
  EXPECT_EQ(utf8::ToUpper("щъркел юя ьо"), "ЩЪРКЕЛ ЮЯ ЬО");
  EXPECT_EQ(utf8::ToLower("ЁЇЎЀЍ"), "ёїўѐѝ");
  EXPECT_EQ(utf8::ToLower("HeRe ÀÉÖ Ğ Ω"), "here àéö ğ ω");
  EXPECT_EQ(utf8::ToUpper("àéö ÿ ğ ω"), "ÀÉÖ Ÿ Ğ Ω");
  // The signs × and ÷ lie 0x20 apart like a letter pair, so a plain offset over the Latin-1 block
  // would wrongly turn one into the other.
  EXPECT_EQ(utf8::ToLower("×÷ß 123"), "×÷ß 123");
  EXPECT_TRUE(utf8::EqualsIgnoreCase("Микроскоп", "мИКРОСКОП"));
  EXPECT_FALSE(utf8::EqualsIgnoreCase("микроскоп", "микроскопи"));
  for (char32_t c = 0x410; c <= 0x42F; ++c) {
    EXPECT_EQ(utf8::ToUpper(utf8::ToLower(c)), c);
    // Without this, a mapping that changed nothing would pass the round trip.
    EXPECT_NE(utf8::ToLower(c), c);
  }
}

TEST(Utf8Test, TrimsAsciiAndUnicodeSpaces) {
  EXPECT_EQ(utf8::Trim("  Here \t\n"), "Here");
  // A no-break space in front and an ideographic space behind, both longer than one byte.
  EXPECT_EQ(utf8::Trim("\xC2\xA0тук\xE3\x80\x80"), "тук");
  EXPECT_EQ(utf8::Trim("   "), "");
  EXPECT_EQ(utf8::Trim("a b"), "a b");
}

}  // namespace
}  // namespace pb
