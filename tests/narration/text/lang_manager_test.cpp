/*
 * Checks the table of game texts and the lookup that serves it in English and Bulgarian. One group
 * of tests walks the list of text IDs or the raw rows to prove that the table is complete, free of
 * duplicates and valid UTF-8, and that selected texts are exact. The other group sets the stored
 * language index and checks which language a lookup then uses, including bad indices, unknown
 * languages and IDs without text. Lookups read the stored index at the time of the call, so no
 * event or reload is needed after a change.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/utf8.h"
#include "engine/platform/platform.h"
#include "narration/text/lang_manager.h"
#include "narration/text/text_table_data.h"

namespace pb {
namespace {

// The members that exist but have no text; nothing asks for them.
const std::set<TextID> kWithoutText = {
    TextID::NONE,
    TextID::LEVEL5_SCREEN_2_INSTRUCTION,
    TextID::LEVEL7_LADYBIRD_DRAG_ITEMS,
    TextID::LEVEL7_LADYBIRD_DRAG_MICROSCOPE,
    TextID::LEVEL7_LADYBIRD_CORRECT,
    TextID::LEVEL8_LADYBIRD_DADIZI_PULLS_OUT,
};

struct FixedText {
  TextID id;
  std::string_view en;
  std::size_t enUnits;
  std::string_view bg;
  std::size_t bgUnits;
};

// Texts that code compares, counts or shows outside the story: they must stay exactly so.
// clang-format off
const FixedText kFixedTexts[] = {
    {TextID::AUDIOBOOK_LADYBIRD_DIALOG, "Turn down the light as much as you need. You can do this by tapping on the lamp. This way you can turn up or turn down the light.\n\nNow press the 'Play' button and let the bedtime story begin. Enjoy the fairytale! Sweet dreams!", 226,
     "Намали светлината, колкото ти е нужно. Можеш да направиш това като натискаш върху лампата. По този начин можеш да засилваш или намаляваш светлината.\n\nСега натисни 'Play', за да започне приказката. Приятно слушане и сладки сънища.", 229},
    {TextID::CREDITS_LADYBIRD_CREDITS, "Take a look at who made this magic game.", 40,
     "Виж кой направи тази приказка игра.", 35},
    {TextID::COMMON_LADYBIRD_CONTINUE, "If you want to  skip something, tap on the arrow on the right side of the screen.", 81,
     "Ако искаш да продължш нататък, натисни стрелката вдясно на екрана.", 66},
    {TextID::COMMON_PART_2_COMING_SOON, "Part 2 coming soon.", 19,
     "Очаквайте скоро част 2.", 23},
    {TextID::COMMON_PART_3_COMING_SOON, "Part 3 coming soon.", 19,
     "Очаквайте скоро част 3.", 23},
    {TextID::ADULT_VERIFICATION_TITLE, "Adults only", 11,
     "Само за възрастни", 17},
    {TextID::ADULT_VERIFICATION_3_LONG_PRESSES, "Make three long taps in the blue area.", 38,
     "Направи три бавни натискания в синята зона.", 43},
    {TextID::ADULT_VERIFICATION_4_LONG_PRESSES, "Make four long taps in the blue area.", 37,
     "Направи четири бавни натискания в синята зона.", 46},
    {TextID::ADULT_VERIFICATION_3_SHORT_PRESSES, "Make three short taps in the blue area.", 39,
     "Направи три бързи натискания в синята зона.", 43},
    {TextID::ADULT_VERIFICATION_4_SHORT_PRESSES, "Make four short taps in the blue area.", 38,
     "Направи четири бързи натискания в синята зона.", 46},
    {TextID::OBB_DOWNLOAD_MAIN_TEXT, "The game needs to download 250 MB of game content. It's recommended to use Wi-Fi connection.", 92,
     "Играта трябва да изтегли 250 MB съдържание. Препоръчваме да ползвате Wi-Fi връзка.", 82},
    {TextID::OBB_DOWNLOAD_BUTTON_TITLE, "Start Download", 14,
     "Започни изтеглянето", 19},
    {TextID::OBB_DOWNLOAD_DOWNLOADING, "Downloading...", 14,
     "Изтегляне...", 12},
    {TextID::OBB_DOWNLOAD_EXTERNAL_STORAGE_NOT_AVAILABLE, "External storage is not available!", 34,
     "Не е налична външна памет!", 26},
    {TextID::LEVEL1_LADYBIRD_INTRO, "Hello! I’m Zedi Dizader!\nHere I am! In order to see me better, find a magnifying glass. Take it and drag it over me.", 116,
     "Здравей! Аз съм Zovedoruvi! Ето тук съм! За да ме видиш по-добре намери лупата! Вземи я и я провлачи върху мен!", 111},
    {TextID::LEVEL1_LADYBIRD_MAG_GLASS_SUCCESS, "Aha! Here I am. That’s better.", 30,
     "Аха, ето ме. Така е по-добре.", 29},
    {TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2, "And she asks questions all the time and is always eager to know more about everything.", 86,
     "", 0},
    {TextID::LEVEL1_LUBKA_3, "I’m Thelma.", 11,
     "Аз съм Любка!", 13},
    {TextID::LEVEL4_DADIZI_LALALA, "Lalala", 6,
     "Лалала", 6},
    {TextID::LEVEL7_CORRECT_WORD_TARGET_MOLECULE, "microscope", 10,
     "микроскоп", 9},
    {TextID::LEVEL7_CORRECT_WORD_TARGET_SHEEP, "take", 4,
     "пази", 4},
    {TextID::LEVEL7_CORRECT_WORD_TARGET_SAUCEPAN, "Here", 4,
     "Тук", 3},
    {TextID::LEVEL7_CORRECT_WORD_TARGET_LILI, "is", 2,
     "има", 3},
    {TextID::LEVEL7_CORRECT_WORD_TARGET_OGI, "it", 2,
     "го", 2},
    {TextID::LEVEL11_SCORE_TITLE_STONES, "Rock Bandits", 12,
     "Каманьонци", 10},
    {TextID::LEVEL11_SCORE_TITLE_DADIZI, "Dadizi", 6,
     "Звездна", 7},
};
// clang-format on

class LangManagerTest : public ::testing::Test {
 protected:
  // Writes the preference directly and raises no event, so the tests show that the language is
  // read from the store when it is asked for.
  void SetLangIdx(int idx) { platform_.preferences().SetInt("langIdx", idx); }

  // The test framework builds a new fixture for each test, so each one starts with its own
  // platform and a language set in one test does not carry over to the next.
  ScopedHeadlessPlatform platform_;
};

TEST_F(LangManagerTest, TableHasBothLanguagesForEveryMemberWithText) {
  // The counts fit together: 245 IDs less the 6 in kWithoutText leave 239 entries. Adding an ID
  // means updating these numbers, and kWithoutText as well if it has no text.
  EXPECT_EQ(LangManager::EntryCount(), 239u);
  EXPECT_EQ(kAllTextIDs.size(), 245u);
  for (TextID id : kAllTextIDs) {
    SCOPED_TRACE(std::string(ToString(id)));
    if (kWithoutText.contains(id)) {
      // The lookup must not be called for these IDs, since it throws for them; the loop moves on
      // after checking that they are reported as missing.
      EXPECT_FALSE(LangManager::HasTextFor(id));
      continue;
    }
    // Fatal on purpose: without an entry the lookups below would throw, and the named assertion
    // tells more than a stray exception.
    ASSERT_TRUE(LangManager::HasTextFor(id));
    const std::string en = LangManager::GetTextFor(id, "en");
    const std::string bg = LangManager::GetTextFor(id, "bg");
    EXPECT_TRUE(utf8::IsValid(en));
    EXPECT_TRUE(utf8::IsValid(bg));
    EXPECT_FALSE(en.empty());
    // This line has an entry but its Bulgarian text is empty by design, so an empty string is a
    // valid result and differs from a missing entry.
    if (id != TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2) {
      EXPECT_FALSE(bg.empty());
    }
  }
}

// Reads the raw rows instead of going through the lookup, so a repeated ID is seen as such. For
// example, 239 rows with one ID used twice would leave 238 in the set, and the failed insert names
// the ID at fault.
TEST_F(LangManagerTest, DataFileHasOneRowPerEntry) {
  std::set<TextID> seen;
  for (const TextTableRow& row : TextTableRows()) {
    EXPECT_NE(row.id, TextID::NONE);
    EXPECT_TRUE(seen.insert(row.id).second) << "second row for " << ToString(row.id);
  }
  EXPECT_EQ(seen.size(), 239u);
}

// Compares the full text and its length separately. The text check catches any changed character,
// while the length check also holds the UTF-16 counting to known values for Cyrillic, curly quotes
// and line breaks, where a \n counts as one unit.
TEST_F(LangManagerTest, FixedTextsAreExactWithTheirUtf16Lengths) {
  for (const FixedText& t : kFixedTexts) {
    SCOPED_TRACE(std::string(ToString(t.id)));
    const std::string en = LangManager::GetTextFor(t.id, "en");
    const std::string bg = LangManager::GetTextFor(t.id, "bg");
    EXPECT_EQ(en, t.en);
    EXPECT_EQ(bg, t.bg);
    EXPECT_EQ(utf8::Utf16Length(en), t.enUnits);
    EXPECT_EQ(utf8::Utf16Length(bg), t.bgUnits);
  }
  // Guards the table itself: the loop would pass just as well with rows removed, so dropping one
  // has to be done knowingly here too.
  EXPECT_EQ(std::size(kFixedTexts), 26u);
}

TEST_F(LangManagerTest, EachLanguageUsesItsOwnCharacterNames) {
  // English names must not leak into Bulgarian texts and the other way round.
  const std::string_view englishOnly[] = {"Thelma", "Zedi Dizader", "Dadizi"};
  // The search is an exact, case-sensitive match on UTF-8 bytes. One of these names is written in
  // Latin letters though it belongs to the Bulgarian texts, so looking for Cyrillic in the English
  // texts would not be enough.
  const std::string_view bulgarianOnly[] = {"Любка", "Zovedoruvi", "Звездна"};
  for (TextID id : kAllTextIDs) {
    // IDs without text are passed over first, because the lookup throws for them.
    if (!LangManager::HasTextFor(id)) continue;
    SCOPED_TRACE(std::string(ToString(id)));
    const std::string en = LangManager::GetTextFor(id, "en");
    const std::string bg = LangManager::GetTextFor(id, "bg");
    for (std::string_view name : englishOnly) EXPECT_EQ(bg.find(name), std::string::npos) << name;
    for (std::string_view name : bulgarianOnly) EXPECT_EQ(en.find(name), std::string::npos) << name;
  }
}

// Two dots in a row mark the place of the typed word, and both languages need them. The search
// accepts longer runs as well, since ".." is also found within "...".
TEST_F(LangManagerTest, WordSentencesLeaveAGapForTheTypedWord) {
  const TextID sentences[] = {
      TextID::LEVEL7_TEXT_TARGET_MOLECULE, TextID::LEVEL7_TEXT_TARGET_SHEEP,
      TextID::LEVEL7_TEXT_TARGET_SAUCEPAN, TextID::LEVEL7_TEXT_TARGET_LILI,
      TextID::LEVEL7_TEXT_TARGET_OGI,
  };
  for (TextID id : sentences) {
    SCOPED_TRACE(std::string(ToString(id)));
    EXPECT_NE(LangManager::GetTextFor(id, "en").find(".."), std::string::npos);
    EXPECT_NE(LangManager::GetTextFor(id, "bg").find(".."), std::string::npos);
  }
}

TEST_F(LangManagerTest, CurrentLanguageFollowsTheStoredIndex) {
  // Index 0 is English and 1 is Bulgarian. The index is what gets stored, so changing this order
  // would turn a saved choice into the other language.
  EXPECT_EQ(LangManager::langList(), (std::map<int, std::string>{{0, "en"}, {1, "bg"}}));
  // With no stored value the index reads as 0, which makes English the default.
  EXPECT_EQ(LangManager::GetCurrentLang(), "en");  // nothing stored yet
  SetLangIdx(1);
  EXPECT_EQ(LangManager::GetCurrentLang(), "bg");
  EXPECT_EQ(LangManager::GetCurrentLangIdx(), 1);
  SetLangIdx(0);
  EXPECT_EQ(LangManager::GetCurrentLang(), "en");
}

TEST_F(LangManagerTest, StoredIndexThatNamesNoLanguageReadsAsEnglish) {
  // Covers the values next to the valid range 0 to 1, one further off, and both ends of int. The
  // lowest is written as -2147483647 - 1 because 2147483648 does not fit an int, and a wider
  // literal would give the list mixed types that do not compile here.
  for (int bad : {-1, 2, 7, -2147483647 - 1, 2147483647}) {
    SCOPED_TRACE(bad);
    SetLangIdx(bad);
    // A bad index falls back to 0 on reading, so a damaged or outdated setting never leads to an
    // exception from the text lookup below.
    EXPECT_EQ(ReadStoredLangIdx(), 0);
    EXPECT_EQ(LangManager::GetCurrentLang(), "en");
    EXPECT_EQ(LangManager::GetTextFor(TextID::LEVEL1_LUBKA_3), "I’m Thelma.");
  }
}

TEST_F(LangManagerTest, FetchedTextKeepsItsLanguageAfterASwitch) {
  // Both results are kept as separate strings. The first is fetched with nothing stored, hence in
  // English, and must still be English after the index becomes 1; text already on screen thus
  // changes only when it is fetched again.
  const std::string before = LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_INTRO);
  SetLangIdx(1);
  const std::string after = LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_INTRO);
  EXPECT_EQ(before, LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_INTRO, "en"));
  EXPECT_EQ(after, LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_INTRO, "bg"));
  EXPECT_NE(before, after);
  // The index is still 1 here, so this gives the empty Bulgarian text, without an exception,
  // because the entry exists.
  EXPECT_EQ(LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2), "");
  // Two Cyrillic letters take 4 bytes in UTF-8 but count as 2 units.
  EXPECT_EQ(utf8::Utf16Length(LangManager::GetTextFor(TextID::LEVEL7_CORRECT_WORD_TARGET_OGI)), 2u);
}

TEST_F(LangManagerTest, MissingTextFailsLoudly) {
  for (TextID id : kWithoutText) {
    SCOPED_TRACE(std::string(ToString(id)));
    // Caught by hand because the message is checked too. It has to begin with the "[GetTextFor] "
    // prefix, which rfind from position 0 tests, and to contain the ID's name, so a log line leads
    // straight to the missing text.
    try {
      LangManager::GetTextFor(id);
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind("[GetTextFor] ", 0), 0u) << message;
      EXPECT_NE(message.find(ToString(id)), std::string::npos) << message;
    }
  }
  // An ID outside the list and an unknown language code fail with the same exception type. This
  // differs from a bad stored index, which falls back to English.
  EXPECT_THROW(LangManager::GetTextFor(static_cast<TextID>(123456)), std::invalid_argument);
  EXPECT_THROW(LangManager::GetTextFor(TextID::LEVEL1_LUBKA_3, "fr"), std::invalid_argument);
}

}  // namespace
}  // namespace pb
