/*
 * Pins down the text identifiers: every member of kAllTextIDs must have a number and a name of its
 * own, and ToString and TextIDFromString must undo each other. Selected members are also checked
 * against written-out numbers and spellings, and unknown input must give a fixed fallback instead
 * of a member.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "narration/text/text_id.h"

namespace pb {
namespace {

TEST(TextIDTest, MembersHaveUniqueNamesAndNumbers) {
  std::set<std::int32_t> values;
  std::set<std::string> names;
  for (TextID id : kAllTextIDs) {
    // insert().second is false when the value was already in the set, so a duplicate fails here
    // and prints its name.
    EXPECT_TRUE(values.insert(static_cast<std::int32_t>(id)).second) << ToString(id);
    EXPECT_TRUE(names.insert(std::string(ToString(id))).second) << ToString(id);
    EXPECT_EQ(TextIDFromString(ToString(id)), id);
  }
  EXPECT_EQ(kAllTextIDs.size(), 245u);
  EXPECT_EQ(kAllTextIDs.front(), TextID::NONE);
}

TEST(TextIDTest, NumbersFollowTheBands) {
  struct Case {
    TextID id;
    std::int32_t value;
    std::string_view name;
  };
  // Both number and name are spelled out, so renumbering or renaming one of these members fails
  // even if the enum stays consistent with itself.
  const Case cases[] = {
      {TextID::NONE, 0, "NONE"},
      {TextID::AUDIOBOOK_LADYBIRD_DIALOG, 200, "AUDIOBOOK_LADYBIRD_DIALOG"},
      {TextID::ADULT_VERIFICATION_4_SHORT_PRESSES, 504, "ADULT_VERIFICATION_4_SHORT_PRESSES"},
      {TextID::OBB_DOWNLOAD_EXTERNAL_STORAGE_NOT_AVAILABLE, 603,
       "OBB_DOWNLOAD_EXTERNAL_STORAGE_NOT_AVAILABLE"},
      {TextID::LEVEL1_MUSHROOMY_WEEE, 1300, "LEVEL1_MUSHROOMY_WEEE"},
      {TextID::LEVEL5_SCREEN_FINAL, 5615, "LEVEL5_SCREEN_FINAL"},
      {TextID::LEVEL7_CORRECT_WORD_TARGET_OGI, 7209, "LEVEL7_CORRECT_WORD_TARGET_OGI"},
      {TextID::LEVEL10_INTERVIEW_ALTERNATE, 10502, "LEVEL10_INTERVIEW_ALTERNATE"},
      {TextID::LEVEL11_SCORE_TITLE_DADIZI, 11001, "LEVEL11_SCORE_TITLE_DADIZI"},
      {TextID::LEVEL14_LADYBIRD_CONTINUE, 14003, "LEVEL14_LADYBIRD_CONTINUE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<std::int32_t>(c.id), c.value) << c.name;
    EXPECT_EQ(ToString(c.id), c.name);
  }
}

TEST(TextIDTest, UnknownNamesAndValues) {
  EXPECT_EQ(ToString(static_cast<TextID>(99999)), "UNKNOWN");
  EXPECT_EQ(TextIDFromString("LEVEL1_LADYBIRD"), std::nullopt);
  EXPECT_EQ(TextIDFromString(""), std::nullopt);
  // The lookup is case-sensitive: a lower-case spelling finds nothing.
  EXPECT_EQ(TextIDFromString("level1_lubka_3"), std::nullopt);
}

}  // namespace
}  // namespace pb
