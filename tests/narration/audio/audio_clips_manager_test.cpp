/*
 * Checks the static clip catalogue, which maps each id to one record for all languages or to an
 * English and a Bulgarian one. The tests compare the whole table with fixed counts, with the path
 * that ClipPathByRule derives, and with a list of the records that depart from that rule. Later
 * tests look clips up by id and language, either passed in or taken from the current language
 * source. That source is shared static state, so tests that pin it use a scoped guard and leave
 * the previous source in place for whatever runs next.
 */
#include "narration/audio/audio_clips_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "narration/audio/clip_path_rule.h"

namespace pb {
namespace {

using ID = AudioClipID;

// Pins the language for a test and restores the previous source after it.
class ScopedLanguage {
 public:
  // SetLanguageSource hands back the source it replaces, which is kept for the destructor. The
  // lambda captures the string by value, so it stays valid after the constructor argument is gone.
  explicit ScopedLanguage(std::string language)
      : previous_(AudioClipsManager::SetLanguageSource([language] { return language; })) {}
  // Nested guards unwind in reverse order, so each one puts back exactly the source it found.
  ~ScopedLanguage() { AudioClipsManager::SetLanguageSource(std::move(previous_)); }

 private:
  AudioClipsManager::LanguageSource previous_;
};

// Expands a comma-separated list of numbers and ranges into ids. It walks positions in the list of
// known ids instead of counting upwards, so a range may cross gaps in the numbering, but both of
// its ends must be known ids.
std::set<ID> IdsInRanges(std::string_view ranges) {
  // Ranges are runs of consecutive members in numeric order ("1103-1300" is
  // 1103, 1200, 1201, 1202 and 1300).
  std::vector<int> numbers;
  for (ID id : AllAudioClipIDs()) numbers.push_back(static_cast<int>(id));
  std::set<ID> ids;
  std::size_t pos = 0;
  while (pos < ranges.size()) {
    std::size_t end = ranges.find(',', pos);
    // The last item has no comma after it and runs to the end of the text. pos then becomes size +
    // 1, which ends the loop.
    if (end == std::string_view::npos) end = ranges.size();
    std::string item(ranges.substr(pos, end - pos));
    std::size_t dash = item.find('-');
    // For "500" there is no dash, so substr(0, npos) takes the whole item and first and last are
    // both 500. For "5-7" they are 5 and 7.
    int first = std::stoi(item.substr(0, dash));
    int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
    auto from = std::find(numbers.begin(), numbers.end(), first);
    auto to = std::find(numbers.begin(), numbers.end(), last);
    // An unknown end is reported as a failure, but the function carries on, so the loop below has
    // to cope with iterators at the end.
    EXPECT_TRUE(from != numbers.end() && to != numbers.end()) << item;
    // The upper end is included. If last was not found, to equals end(), and the second condition
    // keeps the loop from dereferencing it.
    for (auto it = from; it <= to && it != numbers.end(); ++it) ids.insert(static_cast<ID>(*it));
    pos = end + 1;
  }
  return ids;
}

TEST(AudioClipsManager, CountsOfEntriesAndRecords) {
  const auto& table = AudioClipsManager::clips();
  EXPECT_EQ(table.size(), 328u);
  EXPECT_FALSE(AudioClipsManager::HasEntry(ID::NONE));

  std::size_t records = 0, anyIds = 0, perLanguageIds = 0, anyEffects = 0, anyVoices = 0;
  for (ID id : AllAudioClipIDs()) {
    ASSERT_TRUE(AudioClipsManager::HasEntry(id)) << ToString(id);
    const auto& variants = table.at(id);
    records += variants.size();
    // The kind is read from the name alone, so an id counts as an effect when its name contains
    // "_SFX_", whatever its stored path looks like.
    bool isEffect = ToString(id).find("_SFX_") != std::string_view::npos;
    // A single record must be the shared "any" one. Two records must be English first and
    // Bulgarian second, an order that other tests rely on when they index variants directly.
    if (variants.size() == 1) {
      EXPECT_EQ(variants[0].language, "any") << ToString(id);
      ++anyIds;
      ++(isEffect ? anyEffects : anyVoices);
    } else {
      ASSERT_EQ(variants.size(), 2u) << ToString(id);
      EXPECT_EQ(variants[0].language, "en") << ToString(id);
      EXPECT_EQ(variants[1].language, "bg") << ToString(id);
      // Both languages must carry the same mark, because the background test below looks only at
      // the first variant.
      EXPECT_EQ(variants[0].loadInBackground, variants[1].loadInBackground) << ToString(id);
      ++perLanguageIds;
    }
  }
  // The totals fit together: 99 ids with one record and 229 with two make 99 + 458 = 557 records
  // for 328 ids, and 94 effects plus 5 voices make the 99.
  EXPECT_EQ(records, 557u);
  EXPECT_EQ(anyIds, 99u);
  EXPECT_EQ(perLanguageIds, 229u);
  EXPECT_EQ(anyEffects, 94u);
  EXPECT_EQ(anyVoices, 5u);
}

TEST(AudioClipsManager, WhichIdsHaveOneRecordingForAllLanguages) {
  const std::set<ID> anyVoices = {ID::LEVEL8_DIALOG_STONES_ALL_1, ID::LEVEL8_DIALOG_STONES_ALL_2,
                                  ID::LEVEL10_DIALOG_CAT, ID::LEVEL10_DIALOG_BINOCULARUS_YIPEE,
                                  ID::LEVEL10_DIALOG_BINOCULARUS_WHOA};
  for (ID id : AllAudioClipIDs()) {
    bool isEffect = ToString(id).find("_SFX_") != std::string_view::npos;
    // The name predicts the layout with six exceptions: one effect that is recorded per language,
    // and the five voices above that share a single recording.
    bool expectAny = (isEffect && id != ID::LEVEL13_SFX_SIGN_DIALOG) || anyVoices.contains(id);
    // Looking at the first variant is enough, since the count test shows that an "any" record
    // stands alone.
    EXPECT_EQ(AudioClipsManager::clips().at(id)[0].language == "any", expectAny) << ToString(id);
  }
}

TEST(AudioClipsManager, LoadInBackgroundMarks) {
  const std::set<ID> expected = IdsInRanges(
      "5-7,500,1003-1016,1103-1300,2001-2008,2101-2200,3001-3003,3101-3200,3202,4000-4003,"
      "5102-5500,5602-5605,6100-6101,6600-6602,6604,10700-10710,13202-13703,14000-14004");
  // Checks the range text itself, so a mistyped end shows up here before the catalogue is compared
  // with it.
  EXPECT_EQ(expected.size(), 110u);
  std::size_t marked = 0;
  for (const auto& [id, variants] : AudioClipsManager::clips()) {
    // Comparing for equality catches both a missing mark and one that should not be there.
    EXPECT_EQ(variants[0].loadInBackground, expected.contains(id)) << ToString(id);
    if (variants[0].loadInBackground) ++marked;
  }
  // The loop visits only ids in the catalogue, so this count is what would reveal an expected id
  // that has no entry.
  EXPECT_EQ(marked, 110u);
}

// Paths that follow the rule, at least one per folder kind.
TEST(AudioClipsManager, PathsByRulePerFolderKind) {
  struct Case {
    ID id;
    std::string_view language;
    std::string_view path;
  };
  // LEVEL4_DIALOG_TEAPOT in "en" shows the parts: folder Level4, prefix lv04 padded to two digits,
  // then the language both as a folder and as a suffix. With "any" the language folder and suffix
  // disappear. Effects differ by level: Level1, Level3 and Level6 drop "sfx" from the file name,
  // while Level5, Level7, Level11 and Level14 keep it.
  const Case cases[] = {
      {ID::LEVEL1_DIALOG_LADYBIRD_HALLO, "en", "Level1/Audio/Dialogs/en/lv01_ladybird_hallo_en"},
      {ID::LEVEL1_DIALOG_LADYBIRD_HALLO, "bg", "Level1/Audio/Dialogs/bg/lv01_ladybird_hallo_bg"},
      {ID::AUDIOBOOK_STORY, "bg", "Audiobook/Audio/Dialogs/bg/audiobook_story_bg"},
      {ID::COMMON_DIALOG_LADYBIRD_CONTINUE, "en",
       "Common/Audio/Dialogs/en/common_ladybird_continue_en"},
      {ID::CREDITS_DIALOG_LADYBIRD_CREDITS, "bg",
       "Credits/Audio/Dialogs/bg/credits_ladybird_credits_bg"},
      {ID::LEVEL4_DIALOG_TEAPOT, "en", "Level4/Audio/Dialogs/en/lv04_teapot_en"},
      {ID::LEVEL12_DIALOG_BIRD_1, "bg", "Level12/Audio/Dialogs/bg/lv12_bird_1_bg"},
      {ID::LEVEL13_DIALOG_LADYBIRD_SIGN, "en", "Level13/Audio/Dialogs/en/lv13_ladybird_sign_en"},
      {ID::LEVEL10_DIALOG_CAT, "any", "Level10/Audio/Dialogs/lv10_cat"},
      {ID::LEVEL10_DIALOG_BINOCULARUS_YIPEE, "any", "Level10/Audio/Dialogs/lv10_binocularus_yipee"},
      {ID::COMMON_SFX_LADYBIRD_PANEL, "any", "Common/Audio/SFX/common_ladybird_panel"},
      {ID::COMMON_SFX_GAME_END, "any", "Common/Audio/SFX/common_game_end"},
      {ID::SPLASH_SFX_SOUND, "any", "Splash/Audio/SFX/splash_sound"},
      {ID::CREDITS_SFX_BUTTON_RATE, "any", "Credits/Audio/SFX/credits_button_rate"},
      {ID::LEVEL1_SFX_MEADOW, "any", "Level1/Audio/SFX/lv01_meadow"},
      {ID::LEVEL3_SFX_PEN_AND_NOTEBOOK, "any", "Level3/Audio/SFX/lv03_pen_and_notebook"},
      {ID::LEVEL6_SFX_ENVELOPE_OCTOPUS_APPEAR, "any",
       "Level6/Audio/SFX/lv06_envelope_octopus_appear"},
      {ID::AUDIOBOOK_SFX_LAMP, "any", "Audiobook/Audio/SFX/audiobook_sfx_lamp"},
      {ID::LEVEL5_SFX_CLOCK_RING, "any", "Level5/Audio/SFX/lv05_sfx_clock_ring"},
      {ID::LEVEL7_SFX_UFO, "any", "Level7/Audio/SFX/lv07_sfx_ufo"},
      {ID::LEVEL11_SFX_EXPLOSIONS_SUSPENCE, "any",
       "Level11/Audio/SFX/lv11_sfx_explosions_suspence"},
      {ID::LEVEL14_SFX_DONE, "any", "Level14/Audio/SFX/lv14_sfx_done"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(c.id, c.language), c.path)
        << ToString(c.id) << " " << c.language;
    // The stored path and the derived one are compared with the same literal, so an identical
    // mistake in both would still fail.
    EXPECT_EQ(ClipPathByRule(c.id, c.language), c.path) << ToString(c.id) << " " << c.language;
  }
}

// The 24 stored records of 17 IDs that the rule does not give, as the
// catalogue lists them; every other record follows the rule.
TEST(AudioClipsManager, DeviationsFromTheRule) {
  struct Deviation {
    ID id;
    std::string_view language;
    std::string_view stored;
  };
  // Seven ids are listed in two languages and ten with one record, which gives 14 + 10 = 24
  // records for 17 ids.
  const Deviation deviations[] = {
      {ID::SETTINGS_SFX_COGS, "any", "Settings/Audio/settings_zybchati_kolela_2"},
      {ID::LEVEL1_DIALOG_LADYBIRD_FIND_MAG_GLASS, "en",
       "Level1/Audio/Dialogs/en/lv01_ladybird_find_magnifying_glass_en"},
      {ID::LEVEL1_DIALOG_LADYBIRD_FIND_MAG_GLASS, "bg",
       "Level1/Audio/Dialogs/bg/lv01_ladybird_find_magnifying_glass_bg"},
      {ID::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_SUCCESS, "en",
       "Level1/Audio/Dialogs/en/lv01_ladybird_magnifying_glass_success_en"},
      {ID::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_SUCCESS, "bg",
       "Level1/Audio/Dialogs/bg/lv01_ladybird_magnifying_glass_success_bg"},
      {ID::LEVEL1_DIALOG_LADYBIRD_GIVE_LUBKA_MAG_GLASS, "en",
       "Level1/Audio/Dialogs/en/lv01_ladybird_give_lubka_magnifying_glass_en"},
      {ID::LEVEL1_DIALOG_LADYBIRD_GIVE_LUBKA_MAG_GLASS, "bg",
       "Level1/Audio/Dialogs/bg/lv01_ladybird_give_lubka_magnifying_glass_bg"},
      {ID::LEVEL2_DIALOG_LUBKA_WEEE, "en", "Level2/Audio/Dialogs/bg/lv02_lubka_weee_bg"},
      {ID::LEVEL2_SFX_MONSTER_EAT, "any", "Level2/Audio/FX/dyvchene"},
      {ID::LEVEL3_DIALOG_LUBKA_HIHI, "en", "Level3/Audio/Dialogs/bg/lv03_lubka_hihi_bg"},
      {ID::LEVEL5_DIALOG_NUMBER_8, "en", "Level5/Audio/Dialogs/en/lv05_number8_en"},
      {ID::LEVEL5_DIALOG_NUMBER_8, "bg", "Level5/Audio/Dialogs/bg/lv05_number8_bg"},
      {ID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_1, "en",
       "Level6/Audio/Dialogs/en/lv06_ladybird_intro_1_en"},
      {ID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_1, "bg",
       "Level6/Audio/Dialogs/bg/lv06_ladybird_intro_1_bg"},
      {ID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_2, "en",
       "Level6/Audio/Dialogs/en/lv06_ladybird_intro_2_en"},
      {ID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_2, "bg",
       "Level6/Audio/Dialogs/bg/lv06_ladybird_intro_2_bg"},
      {ID::LEVEL7_DIALOG_UFO_LINE, "en", "Level7/Audio/Dialogs/bg/lv07_ufo_line_bg"},
      {ID::LEVEL7_DIALOG_LADYBIRD_CORRECT, "en",
       "Level7/Audio/Dialogs/bg/lv07_ladybird_correct_bg"},
      {ID::LEVEL7_DIALOG_SHEEP_PRESSED, "en", "Level7/Audio/Dialogs/bg/lv07_sheep_pressed_bg"},
      {ID::LEVEL7_DIALOG_SHEEP_CORRECT_ANSWER, "en",
       "Level7/Audio/Dialogs/bg/lv07_sheep_correct_answer_bg"},
      {ID::LEVEL8_DIALOG_STONES_ALL_1, "any", "Level8/Audio/Dialogs/bg/lv08_stones_all_1_bg"},
      {ID::LEVEL8_DIALOG_STONES_ALL_2, "any", "Level8/Audio/Dialogs/bg/lv08_stones_all_2_bg"},
      {ID::LEVEL13_SFX_SIGN_DIALOG, "en", "Level13/Audio/Dialogs/en/lv13_ladybird_sign_en"},
      {ID::LEVEL13_SFX_SIGN_DIALOG, "bg", "Level13/Audio/Dialogs/bg/lv13_ladybird_sign_bg"},
  };
  std::map<std::pair<ID, std::string>, std::string_view> expected;
  // The key includes the language because an id may deviate in only one of them:
  // LEVEL2_DIALOG_LUBKA_WEEE is listed for "en", while its "bg" record follows the rule.
  for (const Deviation& d : deviations) expected[{d.id, std::string(d.language)}] = d.stored;

  std::size_t followRule = 0;
  std::set<ID> deviatingIds;
  for (const auto& [id, variants] : AudioClipsManager::clips()) {
    for (const AudioClipVariant& v : variants) {
      auto it = expected.find({id, v.language});
      if (it != expected.end()) {
        EXPECT_EQ(v.name, it->second) << ToString(id) << " " << v.language;
        // Fails when a listed record matches the rule after all, which keeps the list from holding
        // entries that are no longer deviations.
        EXPECT_NE(v.name, ClipPathByRule(id, v.language)) << ToString(id);
        deviatingIds.insert(id);
      } else {
        EXPECT_EQ(v.name, ClipPathByRule(id, v.language)) << ToString(id) << " " << v.language;
        ++followRule;
      }
    }
  }
  // 557 records less the 24 listed leaves 533. A listed deviation that matched no record would
  // make this number too high.
  EXPECT_EQ(followRule, 533u);
  EXPECT_EQ(deviatingIds.size(), 17u);

  // What the rule would have given for the deviations whose stored path differs
  // in more than a word.
  EXPECT_EQ(ClipPathByRule(ID::SETTINGS_SFX_COGS, "any"), "Settings/Audio/SFX/settings_cogs");
  EXPECT_EQ(ClipPathByRule(ID::LEVEL2_SFX_MONSTER_EAT, "any"), "Level2/Audio/SFX/lv02_monster_eat");
  EXPECT_EQ(ClipPathByRule(ID::LEVEL8_DIALOG_STONES_ALL_1, "any"),
            "Level8/Audio/Dialogs/lv08_stones_all_1");
  // Effects get no language part from the rule, so "en" leaves no trace in this path, although the
  // stored records of this id are per language.
  EXPECT_EQ(ClipPathByRule(ID::LEVEL13_SFX_SIGN_DIALOG, "en"),
            "Level13/Audio/SFX/lv13_sfx_sign_dialog");
}

// Both languages of six lines play the Bulgarian recording, and the sign's
// sound shares the narrator's sign line; no other records share a file name.
TEST(AudioClipsManager, SharedRecordingsAndUniqueFileNames) {
  for (ID id : {ID::LEVEL2_DIALOG_LUBKA_WEEE, ID::LEVEL3_DIALOG_LUBKA_HIHI,
                ID::LEVEL7_DIALOG_UFO_LINE, ID::LEVEL7_DIALOG_LADYBIRD_CORRECT,
                ID::LEVEL7_DIALOG_SHEEP_PRESSED, ID::LEVEL7_DIALOG_SHEEP_CORRECT_ANSWER}) {
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(id, "en"),
              AudioClipsManager::GetAudioClipNameForID(id, "bg"))
        << ToString(id);
    // The Bulgarian path is the one that follows the rule, which shows that the English record
    // borrows it and not the other way round.
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(id, "bg"), ClipPathByRule(id, "bg"));
  }
  for (std::string_view lang : {"en", "bg"})
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL13_SFX_SIGN_DIALOG, lang),
              AudioClipsManager::GetAudioClipNameForID(ID::LEVEL13_DIALOG_LADYBIRD_SIGN, lang));

  // The keys are views, so the text they point to must outlive both maps.
  std::map<std::string_view, std::set<std::string_view>> pathsByFileName;
  std::map<std::string_view, int> recordsByPath;
  for (const auto& [id, variants] : AudioClipsManager::clips())
    for (const AudioClipVariant& v : variants) {
      // Two paths that end in the same file name would be ambiguous wherever a clip is known by
      // that name alone. A path used by several records is fine, since the set stores it once.
      pathsByFileName[AudioClipsManager::FileName(v.name)].insert(v.name);
      ++recordsByPath[v.name];
    }
  for (const auto& [file, paths] : pathsByFileName) EXPECT_EQ(paths.size(), 1u) << file;
  int shared = 0;
  for (const auto& [path, count] : recordsByPath) {
    EXPECT_LE(count, 2) << path;
    if (count > 1) ++shared;
  }
  // Six lines each use one path for both languages. The sign effect and the narrator's sign line
  // share two more, one per language, which makes eight.
  EXPECT_EQ(shared, 8);
}

TEST(AudioClipsManager, LookupFollowsTheCurrentLanguage) {
  {
    // Each block ends the guard's life, so the English source is gone again before the Bulgarian
    // one is pinned.
    ScopedLanguage en("en");
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL2_DIALOG_LUBKA_WEEE),
              "Level2/Audio/Dialogs/bg/lv02_lubka_weee_bg");
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL1_DIALOG_LADYBIRD_HALLO),
              "Level1/Audio/Dialogs/en/lv01_ladybird_hallo_en");
    EXPECT_EQ(AudioClipsManager::GetAudioClipPathForID(ID::AUDIOBOOK_STORY),
              "Audiobook/Audio/Dialogs/en/audiobook_story_en");
  }
  {
    ScopedLanguage bg("bg");
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL1_DIALOG_LADYBIRD_HALLO),
              "Level1/Audio/Dialogs/bg/lv01_ladybird_hallo_bg");
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL13_SFX_SIGN_DIALOG),
              "Level13/Audio/Dialogs/bg/lv13_ladybird_sign_bg");
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL13_DIALOG_LADYBIRD_SIGN),
              "Level13/Audio/Dialogs/bg/lv13_ladybird_sign_bg");
    EXPECT_EQ(AudioClipsManager::GetAudioClipPathForID(ID::AUDIOBOOK_STORY),
              "Audiobook/Audio/Dialogs/bg/audiobook_story_bg");
  }
  // Ids with an "any" record resolve to the same path under either language, even where that path
  // itself lies in the "bg" folder.
  for (std::string language : {"en", "bg"}) {
    ScopedLanguage scoped(language);
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL10_DIALOG_CAT),
              "Level10/Audio/Dialogs/lv10_cat");
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL8_DIALOG_STONES_ALL_1),
              "Level8/Audio/Dialogs/bg/lv08_stones_all_1_bg");
    EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::SETTINGS_SFX_COGS),
              "Settings/Audio/settings_zybchati_kolela_2");
  }
}

TEST(AudioClipsManager, DefaultLanguageIsThePersistedIndex) {
  // No ScopedLanguage is used here, so the default source must be the one installed. A source left
  // behind by another test would hide the stored index.
  ScopedHeadlessPlatform platform;
  EXPECT_EQ(AudioClipsManager::CurrentLanguage(), "en");
  platform.preferences().SetInt("langIdx", 1);
  // The stored index is read at each call and not cached, so the change shows at once.
  EXPECT_EQ(AudioClipsManager::CurrentLanguage(), "bg");
  EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::COMMON_DIALOG_LADYBIRD_CONTINUE),
            "Common/Audio/Dialogs/bg/common_ladybird_continue_bg");
  // An index with no matching language falls back to English instead of raising an error.
  platform.preferences().SetInt("langIdx", 7);
  EXPECT_EQ(AudioClipsManager::CurrentLanguage(), "en");
}

TEST(AudioClipsManager, RecordsForIdsInOrder) {
  const std::vector<ID> ids = {ID::COMMON_SFX_GAME_END, ID::COMMON_DIALOG_LADYBIRD_CONTINUE,
                               ID::COMMON_SFX_GAME_END};
  // first(2) leaves out the repeated id. One "any" record plus an English and a Bulgarian one make
  // three.
  auto records = AudioClipsManager::GetDataForIDs(std::span(ids).first(2));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].name, "Common/Audio/SFX/common_game_end");
  EXPECT_EQ(records[0].language, "any");
  // Both languages are returned whatever the current language is, in catalogue order.
  EXPECT_EQ(records[1].name, "Common/Audio/Dialogs/en/common_ladybird_continue_en");
  EXPECT_EQ(records[2].name, "Common/Audio/Dialogs/bg/common_ladybird_continue_bg");
  EXPECT_TRUE(records[1].loadInBackground);
  EXPECT_FALSE(records[0].loadInBackground);

  auto names = AudioClipsManager::GetAllNamesForIDs(ids);
  // Duplicates are not merged: the repeated id adds its record again, giving 1 + 2 + 1 = 4 names.
  EXPECT_EQ(names, (std::vector<std::string>{"Common/Audio/SFX/common_game_end",
                                             "Common/Audio/Dialogs/en/common_ladybird_continue_en",
                                             "Common/Audio/Dialogs/bg/common_ladybird_continue_bg",
                                             "Common/Audio/SFX/common_game_end"}));
  EXPECT_TRUE(AudioClipsManager::GetDataForIDs({}).empty());
}

TEST(AudioClipsManager, IdsWithoutEntryRaiseLookupErrors) {
  ScopedLanguage en("en");
  // Runs the call and expects an out_of_range whose text starts with the method name in brackets,
  // so an error raised under another method's name fails too.
  auto expectError = [](auto call, std::string_view method) {
    try {
      call();
      // Reached only when the call returns normally. It records a failure without leaving the
      // test, so the remaining cases still run.
      ADD_FAILURE() << "no error from " << method;
    } catch (const std::out_of_range& e) {
      EXPECT_TRUE(std::string_view(e.what()).starts_with("[" + std::string(method) + "]"))
          << e.what();
    }
  };
  for (ID id : {ID::NONE, static_cast<ID>(42)}) {
    expectError([id] { AudioClipsManager::GetAudioClipNameForID(id); }, "GetAudioClipNameForID");
    expectError([id] { AudioClipsManager::GetAudioClipPathForID(id); }, "GetAudioClipPathForID");
    // The bad id stands second, so a good id ahead of it must not turn the error into a partial
    // result.
    const std::vector<ID> ids = {ID::COMMON_SFX_GAME_END, id};
    expectError([&ids] { AudioClipsManager::GetDataForIDs(ids); }, "GetDataForIDs");
    expectError([&ids] { AudioClipsManager::GetAllNamesForIDs(ids); }, "GetAllNamesForIDs");
  }
  // The per-language lookup has no fallback to the shared recording.
  expectError([] { AudioClipsManager::GetAudioClipPathForID(ID::LEVEL10_DIALOG_CAT); },
              "GetAudioClipPathForID");
  // A language the catalogue does not know has no recording of its own.
  expectError(
      [] { AudioClipsManager::GetAudioClipNameForID(ID::LEVEL1_DIALOG_LADYBIRD_HALLO, "fr"); },
      "GetAudioClipNameForID");
  // An "any" record answers for a language the catalogue does not list, so the error above arises
  // only because that id has no shared record.
  EXPECT_EQ(AudioClipsManager::GetAudioClipNameForID(ID::LEVEL1_SFX_MEADOW, "fr"),
            "Level1/Audio/SFX/lv01_meadow");
}

TEST(AudioClipsManager, FileNameIsTheLastComponent) {
  EXPECT_EQ(AudioClipsManager::FileName("Level2/Audio/FX/dyvchene"), "dyvchene");
  // Without a slash the whole text is the file name, and empty input gives empty output instead of
  // an error.
  EXPECT_EQ(AudioClipsManager::FileName("plain"), "plain");
  EXPECT_EQ(AudioClipsManager::FileName(""), "");
}

}  // namespace
}  // namespace pb
