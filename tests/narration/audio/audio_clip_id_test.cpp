/*
 * Checks the clip ids as a two-way table between numbers and names. One test takes each listed id
 * to text and back, another pins sample names to literal numbers, and a third feeds in numbers and
 * spellings that must be refused. The band test also relies on the order in which AllAudioClipIDs
 * returns its ids. The remaining checks fix the dialog priority values and, at compile time, the
 * shape of the two listener interfaces.
 */
#include "narration/audio/audio_clip_id.h"

#include <gtest/gtest.h>

#include <map>
#include <type_traits>

#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_callback_target.h"
#include "narration/audio/audio_dialog_priority.h"

namespace pb {
namespace {

TEST(AudioClipID, EveryMemberNameRoundTrips) {
  auto ids = AllAudioClipIDs();
  // Asserted before the loop, because an empty list would let the loop pass without testing
  // anything.
  ASSERT_EQ(ids.size(), 328u);
  for (AudioClipID id : ids) {
    std::string_view name = ToString(id);
    ASSERT_FALSE(name.empty()) << static_cast<int>(id);
    EXPECT_EQ(ParseAudioClipID(name), id) << name;
    EXPECT_TRUE(IsKnownAudioClipID(id));
  }
  // NONE is checked apart because AllAudioClipIDs leaves it out: each id in that list has a
  // catalogue entry, and NONE has none.
  EXPECT_EQ(ToString(AudioClipID::NONE), "NONE");
  EXPECT_EQ(ParseAudioClipID("NONE"), AudioClipID::NONE);
}

TEST(AudioClipID, NumbersAndSpellingsAreKept) {
  struct Case {
    std::string_view name;
    int number;
  };
  const Case cases[] = {
      {"COMMON_SFX_LADYBIRD_PANEL", 1},
      {"SPLASH_SFX_SOUND", 8},
      {"AUDIOBOOK_STORY", 500},
      {"AUDIOBOOK_SFX_LAMP", 520},
      {"CREDITS_SFX_BUTTON_RATE", 612},
      {"SETTINGS_SFX_COGS", 700},
      {"LEVEL1_DIALOG_LADYBIRD_VISUAL_CUE", 1016},
      {"LEVEL1_SFX_LUBKA_WALKING", 1404},
      {"LEVEL2_DIALOG_LADYBIRD_TICKLE_LUBKA", 2004},
      {"LEVEL4_DIALOG_BIRD", 4003},
      {"LEVEL5_DIALOG_NUMBER_8", 5500},
      {"LEVEL8_DIALOG_VOICE_SIGN", 8400},
      {"LEVEL8_SFX_COG", 8700},
      {"LEVEL10_DIALOG_BINOCULARUS_YIPEE", 10300},
      {"LEVEL11_SFX_EXPLOSIONS_SUSPENCE", 11603},
      {"LEVEL13_SFX_GIFT_STARS_BOTTLE", 13715},
      {"LEVEL14_SFX_DONE", 14102},
  };
  for (const Case& c : cases) {
    auto id = ParseAudioClipID(c.name);
    ASSERT_TRUE(id.has_value()) << c.name;
    EXPECT_EQ(static_cast<int>(*id), c.number) << c.name;
    EXPECT_EQ(ToString(static_cast<AudioClipID>(c.number)), c.name);
  }
}

TEST(AudioClipID, UnknownNumbersAndNamesAreRejected) {
  // Several of these sit directly after a known member: 9 after 8, 501 after 500, 1017 after 1016,
  // 14103 after 14102.
  for (int number : {-1, 9, 501, 1017, 8500, 14103, 99999}) {
    EXPECT_EQ(ToString(static_cast<AudioClipID>(number)), "") << number;
    EXPECT_FALSE(IsKnownAudioClipID(static_cast<AudioClipID>(number))) << number;
  }
  // Matching is exact, so lower case, a trailing space or a tidied spelling is enough to fail.
  for (std::string_view name :
       {"", "none", "LEVEL10_DIALOG_BINOCULARS_YIPEE", "LEVEL11_SFX_EXPLOSIONS_SUSPENSE",
        "level1_dialog_ladybird_hallo", "LEVEL1_DIALOG_LADYBIRD_HALLO "})
    EXPECT_FALSE(ParseAudioClipID(name).has_value()) << name;
}

// Members are numbered consecutively within their hundred band from index 0;
// only the audiobook and credits members skip numbers.
TEST(AudioClipID, LevelBandsAreConsecutive) {
  std::map<int, std::vector<int>> bands;
  for (AudioClipID id : AllAudioClipIDs()) {
    int number = static_cast<int>(id);
    // 1404 goes to band 14 with index 4.
    if (number >= 1000) bands[number / 100].push_back(number % 100);
  }
  // Indices are compared in the order they were appended, so a gap, a duplicate and an unsorted
  // list all fail here.
  for (const auto& [band, indices] : bands)
    for (std::size_t i = 0; i < indices.size(); ++i)
      EXPECT_EQ(indices[i], static_cast<int>(i)) << "band " << band * 100;
  EXPECT_EQ(bands.size(), 64u);
}

TEST(AudioDialogPriority, ValuesAndNames) {
  static_assert(std::is_same_v<std::underlying_type_t<AudioDialogPriority>, std::int32_t>);
  static_assert(std::is_same_v<std::underlying_type_t<AudioClipID>, std::int32_t>);
  EXPECT_EQ(static_cast<int>(AudioDialogPriority::None), -1);
  EXPECT_EQ(static_cast<int>(AudioDialogPriority::Low), 0);
  EXPECT_EQ(static_cast<int>(AudioDialogPriority::Medium), 1);
  EXPECT_EQ(static_cast<int>(AudioDialogPriority::High), 2);
  EXPECT_EQ(static_cast<int>(AudioDialogPriority::Count), 3);
  EXPECT_EQ(ToString(AudioDialogPriority::None), "None");
  EXPECT_EQ(ToString(AudioDialogPriority::High), "High");
  // 7 is a valid value of the underlying type but names no member, so its text is empty.
  EXPECT_EQ(ToString(static_cast<AudioDialogPriority>(7)), "");
}

// The audio manager holds listeners through weak handles, which need them
// polymorphic.
static_assert(std::is_abstract_v<IAudioCallbackTarget>);
static_assert(std::is_abstract_v<IAudioAnimationTarget>);
static_assert(std::has_virtual_destructor_v<IAudioCallbackTarget>);
static_assert(std::has_virtual_destructor_v<IAudioAnimationTarget>);

}  // namespace
}  // namespace pb
