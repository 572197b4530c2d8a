/*
 * Pins the clip lists of four scenes by size, first and last entry, and checks that each listed ID
 * is unique and has a catalogue entry. A deliberate change to a list means updating its row in the
 * table.
 */
#include "content/data/scene_clip_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "narration/audio/audio_clips_manager.h"

namespace pb {
namespace {

TEST(SceneClipLists, SizesAndEntries) {
  struct Case {
    const char* scene;
    std::span<const AudioClipID> list;
    std::size_t size;
    AudioClipID first, last;
  };
  const Case cases[] = {
      {"Level1", Level1ClipList(), 29, AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO,
       AudioClipID::LEVEL1_SFX_LUBKA_WALKING},
      {"Level2", Level2ClipList(), 13, AudioClipID::LEVEL2_DIALOG_LADYBIRD_PRESS_LUBKA,
       AudioClipID::LEVEL2_DIALOG_GRANDMA_LINE},
      {"Level3", Level3ClipList(), 21, AudioClipID::COMMON_DIALOG_LADYBIRD_CONTINUE,
       AudioClipID::LEVEL4_DIALOG_BIRD},
      {"Level7", Level7ClipList(), 34, AudioClipID::LEVEL7_DIALOG_DADIZI_TRAFFIC,
       AudioClipID::LEVEL7_SFX_CORRECT_ANSWER},
  };
  for (const Case& c : cases) {
    // Ends the test on a wrong size, so front() and back() are not called on an unexpectedly empty
    // list.
    ASSERT_EQ(c.list.size(), c.size) << c.scene;
    EXPECT_EQ(c.list.front(), c.first) << c.scene;
    EXPECT_EQ(c.list.back(), c.last) << c.scene;
    std::set<AudioClipID> distinct(c.list.begin(), c.list.end());
    EXPECT_EQ(distinct.size(), c.size) << c.scene;
    for (AudioClipID id : c.list) EXPECT_TRUE(AudioClipsManager::HasEntry(id)) << ToString(id);
    EXPECT_NO_THROW(AudioClipsManager::GetDataForIDs(c.list)) << c.scene;
  }
  auto level1 = Level1ClipList();
  // The intro line must stay out of the Level1 list.
  EXPECT_EQ(
      std::count(level1.begin(), level1.end(), AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO), 0);
}

}  // namespace
}  // namespace pb
