// The committed manifest against the catalogue, and the pure parts of the
// generator that make it repeatable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/anim/frame_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/audio/clip_length_manifest.h"
#include "narration/audio/audio_clips_manager.h"
#include "tests/engine/platform/platform_test_support.h"
#include "tools/contentgen/anim_data.h"
#include "tools/contentgen/clip_plan.h"
#include "tools/contentgen/synth.h"

namespace pb::contentgen {
namespace {

// Holds the audio catalogue, the plan of files to make and the stored clip lengths against one
// another, joined by clip path. The remaining tests call the planner and the synthesiser twice, or
// compare their results and the animation data with fixed values, so a change that would alter a
// rebuilt pack shows up here. The manifest is found by climbing two levels from the fixtures path.
// A file that cannot be opened reads as empty text, so it is the lookups that fail, not the
// reading.
ClipLengthManifest::Lengths CommittedManifest() {
  auto file = std::filesystem::path(PB_TEST_FIXTURES).parent_path().parent_path() / "content" /
              "manifest" / "clip_lengths.txt";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return ClipLengthManifest::Parse(text.str(), file.string());
}

TEST(ContentPackTest, CommittedManifestCoversEveryCatalogueRecordAndThePlan) {
  testing::LogCapture log;  // a malformed line would be logged
  auto lengths = CommittedManifest();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  size_t records = 0;
  for (const auto& [id, variants] : AudioClipsManager::clips()) {
    for (const auto& v : variants) {
      ++records;
      auto it = lengths.find(v.name);
      ASSERT_NE(it, lengths.end()) << v.name << " of " << ToString(id);
      EXPECT_GT(it->second, 0.05f) << v.name;
    }
  }
  // Records are counted per variant, so a file named by two records counts twice. Adding or
  // removing a record means changing this number too.
  EXPECT_EQ(records, 557u);
  auto plan = PlanClips();
  for (const auto& c : plan) EXPECT_TRUE(lengths.contains(c.path)) << c.path;
  // Once each planned path has been found, equal sizes prove that the manifest holds nothing else.
  // This relies on the plan naming each path once, since a repeated path would make it longer than
  // the manifest.
  EXPECT_EQ(lengths.size(), plan.size()) << "the manifest lists files the plan does not make";
}

TEST(ContentPackTest, CommittedVoiceLengthsGrowWithTheirTexts) {
  auto lengths = CommittedManifest();
  std::vector<std::pair<float, float>> byLanguage[3];  // estimate, manifest length
  int failures = 0, pairs = 0;
  std::vector<PlannedClip> voices;
  for (auto& c : PlanClips())
    if (c.kind == ClipKind::Voice) voices.push_back(c);
  ASSERT_FALSE(voices.empty());
  for (const auto& a : voices) {
    // Pairs are taken in both orders, and the estimate filter keeps only those where the first
    // text is the clearly longer one. A 5 s estimate is held against one of 2 s (2.5 × 2 = 5) but
    // not against one of 3 s, which would need 7.5.
    for (const auto& b : voices) {
      if (a.language != b.language) continue;
      float ea = EstimateSpeechSeconds(a.text), eb = EstimateSpeechSeconds(b.text);
      if (ea < 2.5f * eb) continue;  // only clearly longer texts
      ++pairs;
      if (lengths[a.path] <= lengths[b.path]) {
        ++failures;
        ADD_FAILURE() << a.path << " (" << lengths[a.path] << " s) is no longer than " << b.path
                      << " (" << lengths[b.path] << " s)";
        // The sixth failure ends the test, so a manifest that is wrong throughout does not flood
        // the log. The pair count below is then not checked.
        if (failures > 5) return;
      }
    }
  }
  // Guards against passing on nothing: if a change in the estimates or language tags left few
  // pairs to compare, the loop above would hardly test anything.
  EXPECT_GT(pairs, 1000);
}

TEST(ContentPackTest, PlanIsTheSameEveryTime) {
  auto a = PlanClips(), b = PlanClips();
  ASSERT_EQ(a.size(), b.size());
  // Clips are compared by index, so their order is part of what must repeat. The sizes are
  // asserted first because the loop indexes both plans by the length of one.
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].path, b[i].path);
    EXPECT_EQ(a[i].text, b[i].text);
    EXPECT_EQ(a[i].language, b[i].language);
  }
}

TEST(ContentPackTest, PlanSpeaksEachFileInTheLanguageOfItsFolder) {
  std::map<std::string, PlannedClip> byPath;
  // A later clip with the same path would replace an earlier one here. The lookups use at(), which
  // throws for a path that is not planned, and GoogleTest reports that as a failure.
  for (auto& c : PlanClips()) byPath[c.path] = c;
  // The English record of this line holds the Bulgarian file.
  const auto& weee = byPath.at("Level2/Audio/Dialogs/bg/lv02_lubka_weee_bg");
  EXPECT_EQ(weee.language, "bg");
  // This path has no language folder, and its clip is tagged "any" instead of a language code.
  EXPECT_EQ(byPath.at("Level10/Audio/Dialogs/lv10_cat").language, "any");
  EXPECT_EQ(byPath.at("Level1/Audio/Dialogs/en/lv01_lubka_line_3_en").text, "I’m Thelma.");
  EXPECT_EQ(byPath.at("Level1/Audio/Dialogs/bg/lv01_lubka_line_3_bg").text, "Аз съм Любка!");
  EXPECT_EQ(byPath.at("Settings/Audio/settings_zybchati_kolela_2").kind, ClipKind::Effect);
  EXPECT_EQ(byPath.at("Level1/Audio/SFX/lv01_meadow").kind, ClipKind::Music);
  // Two members share the level 13 sign recordings; the file is made once.
  EXPECT_EQ(byPath.at("Level13/Audio/Dialogs/en/lv13_ladybird_sign_en").clip,
            AudioClipID::LEVEL13_DIALOG_LADYBIRD_SIGN);
}

TEST(ContentPackTest, SynthesisIsDeterministicAndSizedToItsSpec) {
  for (auto [path, music] : {std::pair{"Common/Audio/SFX/common_star_shine", false},
                             {"Level1/Audio/SFX/lv01_mushroom_swipe", false},
                             {"Common/Audio/SFX/common_story_tap", false},
                             {"Level1/Audio/Music/lv01_music", true}}) {
    SoundSpec spec = SpecForSound(path, music);
    // Rendering one spec twice in the same process also exposes state carried over between calls,
    // such as a random generator that is not seeded afresh.
    auto a = Synthesize(spec), b = Synthesize(spec);
    EXPECT_EQ(a, b) << path;
    // The expected length is rounded to the nearest sample, so a spec of half a second must give
    // half of kSampleRate.
    EXPECT_EQ(a.size(), size_t(std::lround(double(spec.seconds) * kSampleRate))) << path;
    EXPECT_NE(*std::max_element(a.begin(), a.end()), 0) << path << " is silent";
  }
  EXPECT_EQ(SpecForSound("Common/Audio/SFX/common_star_shine", false).kind, SoundKind::Chime);
  EXPECT_EQ(SpecForSound("Level1/Audio/SFX/lv01_mushroom_swipe", false).kind, SoundKind::Noise);
  EXPECT_EQ(SpecForSound("Level1/Audio/SFX/lv01_meadow", true).kind, SoundKind::Loop);
  EXPECT_NE(SpecForSound("a/x", false).seed, SpecForSound("a/y", false).seed);
  // A literal result holds the hash to the same value on each platform and build, which std::hash
  // does not promise.
  EXPECT_EQ(StableHash("abc"), 0xe71fa2190541574bull);  // FNV-1a, fixed for ever
}

TEST(ContentPackTest, MusicLoopsMeetAtTheSeam) {
  auto loop = Synthesize(SpecForSound("Level2/Audio/Music/lv02_music", true));
  // Calling front() and back() on an empty vector is undefined, and the loop below needs
  // neighbours to compare.
  ASSERT_GT(loop.size(), 2u);
  // The step across the seam is no bigger than the steps inside the loop.
  int seam = std::abs(int(loop.front()) - int(loop.back()));
  // A seam step larger than this would be heard as a click at each repeat. For samples 0, 300,
  // 500, 200 the largest inner step is 300 and the seam is 200, which passes; cut after 500, the
  // seam would be 500 and fail.
  int largest = 0;
  for (size_t i = 1; i < loop.size(); ++i)
    largest = std::max(largest, std::abs(int(loop[i]) - int(loop[i - 1])));
  EXPECT_LE(seam, largest);
}

// The two spellings in the last check have six characters each, but in UTF-8 the Cyrillic one
// takes 11 bytes against 6, so an estimate by bytes would rate it nearly twice as long.
TEST(ContentPackTest, EstimatedSpeechGrowsWithTheText) {
  EXPECT_LT(EstimateSpeechSeconds("Hi."), EstimateSpeechSeconds("Hello there, little one."));
  // Letters, not bytes: Cyrillic takes two bytes a letter.
  EXPECT_NEAR(EstimateSpeechSeconds("Аз съм"), EstimateSpeechSeconds("Az sym"), 1e-6);
}

TEST(ContentPackTest, AnimationDataParsesAndKeepsTheTimesScenesWaitFor) {
  std::map<std::string, float> durations;  // "<path>:<animation>"
  for (const DataFile& f : AnimationDataFiles()) {
    std::string error;
    // The parser is chosen from the path alone, and whatever matches neither test is read as a
    // skeleton. A new kind of data file needs its own branch before the last one.
    if (f.path.find("/Animators/") != std::string::npos) {
      auto data = ParseAnimatorData(f.json, f.path, &error);
      ASSERT_NE(data, nullptr) << error;
      EXPECT_NE(data->FindState(data->defaultState), nullptr) << f.path;
      for (const auto& s : data->states) durations[f.path + ":" + s.name] = s.duration;
    } else if (f.path.ends_with("star_blink")) {
      auto data = ParseFrameAnimationData(f.json, f.path, &error);
      ASSERT_NE(data, nullptr) << error;
      EXPECT_EQ(data->defaultClip, "StarBlinkAnimationb");
    } else {
      auto data = ParseSkeletonData(f.json, f.path, &error);
      ASSERT_NE(data, nullptr) << error;
      for (const auto& a : data->animations) durations[f.path + ":" + a.name] = a.duration;
    }
  }
  // An unknown key records a failure and the test goes on. The [] then adds that key with a length
  // of zero, so later checks still run, and a second lookup of the same key no longer reports it
  // as missing.
  auto d = [&](const std::string& key) {
    EXPECT_TRUE(durations.contains(key)) << key;
    return durations[key];
  };
  // The narrator's cycles: six plain and three blinking animations in 5.6 s.
  EXPECT_NEAR(6 * d("Common/Animations/ladybird:no_blinking_talking") +
                  3 * d("Common/Animations/ladybird:blinking"),
              5.6f, 1e-3);
  // Only the sum is fixed, so single lengths may change if they balance: 0.6 s and two thirds of a
  // second would do, as 3.6 + 2 = 5.6.
  EXPECT_NEAR(6 * d("Common/Animations/ladybird:talking") +
                  3 * d("Common/Animations/ladybird:talking_blinking"),
              5.6f, 1e-3);
  EXPECT_NEAR(d("Level1/Animations/lubka:side_stoplooking_magnifying") +
                  d("Level1/Animations/lubka:side_leave_magnifying"),
              1.0f, 1e-3);
  EXPECT_NEAR(d("Level2/Animations/player_drawer:removing"), 3.0f, 1e-4);
  EXPECT_NEAR(d("Level3/Animations/book:idle"), 1.0f, 1e-4);
  EXPECT_NEAR(d("Level3/Animations/book:swipe"), 0.666667f, 1e-4);
  EXPECT_NEAR(d("Level3/Animations/clock:animation"), 0.833333f, 1e-4);
  EXPECT_NEAR(d("Level3/Animations/notebook:animation"), 1.5f, 1e-4);
  // Solved for the stored lengths, the umbrella needs 1.0 s (0.6 × 1.666667) and the rat below 0.6
  // s (0.3 × 2). The tolerances apply after the division.
  EXPECT_NEAR(d("Level3/Animations/umbrella:animation") / 1.666667f, 0.6f, 1e-3);
  EXPECT_NEAR(d("Level3/Animations/rat:placement") / 2, 0.3f, 1e-4);
  // For these, any length above zero will do. Names are matched exactly, including the space in
  // "look book", and a misspelt one fails both inside d and here.
  for (const char* key :
       {"Level1/Animations/striped_fly:pressed", "Level1/Animations/mushroomy:play_hat",
        "Level2/Animations/lubka_on_bed:idle_stick", "Level3/Animations/lubka:look book",
        "Level3/Animations/dadizi:singing", "Level2/Animators/ceil_lamp:CeilLampTouch",
        "Level3/Animators/monster:MonsterTouch"})
    EXPECT_GT(d(key), 0) << key;
}

}  // namespace
}  // namespace pb::contentgen
