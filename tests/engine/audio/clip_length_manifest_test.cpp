/*
 * Covers the text list of clip lengths that stands in for audio files that are absent. Parse and
 * Format are tested on plain strings. The load tests put a clip_lengths.txt into a temporary
 * content root and see how AudioClip::Load falls back on it: a missing file with a known length
 * becomes a silent clip of that length. The manifest in use is shared by the whole process, so the
 * fixture resets it around each test.
 */
#include "engine/audio/clip_length_manifest.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/platform/platform.h"
#include "tests/engine/platform/platform_test_support.h"

namespace pb {
namespace {

TEST(ClipLengthManifestTest, ParsesLinesAndSkipsCommentsAndMalformedOnes) {
  testing::LogCapture log;
  auto lengths = ClipLengthManifest::Parse(
      "# header\n"
      "Common/Audio/SFX/common_game_end 0.709\n"
      "\n"
      "Fonts/With Spaces/name\t1.5\r\n"
      "no_length_here\n"
      "Level1/x -2\n"
      "Level1/y nan\n"
      "Level1/z 1.0s\n"
      "Level1/last 3\n"
      "Level1/hour 3600\n"
      "Level1/forever 3e38\n"
      "Level1/longer 3600.5",
      "test.txt");
  // Checked first, since operator[] below would add an entry for a missing key and change the
  // size.
  EXPECT_EQ(lengths.size(), 4u);
  EXPECT_FLOAT_EQ(lengths["Level1/hour"], 3600.0f);
  EXPECT_FALSE(lengths.contains("Level1/forever"));
  EXPECT_TRUE(log.Contains("\"test.txt\", line 11: Level1/forever lasts more than an hour"));
  EXPECT_TRUE(log.Contains("line 12: Level1/longer lasts more than an hour"));
  EXPECT_FLOAT_EQ(lengths["Common/Audio/SFX/common_game_end"], 0.709f);
  EXPECT_FLOAT_EQ(lengths["Fonts/With Spaces/name"], 1.5f);
  EXPECT_FLOAT_EQ(lengths["Level1/last"], 3.0f);
  EXPECT_TRUE(log.Contains("Clip length manifest \"test.txt\", line 5:"));
  EXPECT_TRUE(log.Contains("line 6:"));
  EXPECT_TRUE(log.Contains("line 7:"));
  EXPECT_TRUE(log.Contains("line 8:"));
}

// Lengths are written with three decimals, so the round trip keeps milliseconds and no more:
// 0.1234 comes back as 0.123.
TEST(ClipLengthManifestTest, FormatIsSortedAndRoundTrips) {
  ClipLengthManifest::Lengths lengths{{"b/two", 2.25f}, {"a/one", 0.1234f}};
  std::string text = ClipLengthManifest::Format(lengths);
  EXPECT_EQ(text, "a/one 0.123\nb/two 2.250\n");
  auto back = ClipLengthManifest::Parse(text, "x");
  EXPECT_FLOAT_EQ(back["a/one"], 0.123f);
  EXPECT_FLOAT_EQ(back["b/two"], 2.25f);
}

class ClipLengthManifestLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset comes before the test as well, so a manifest left by an earlier one can't answer for
    // this folder.
    ClipLengthManifest::Reset();
    platform.platform().resources->SetContentRoot(dir.path());
  }
  void TearDown() override { ClipLengthManifest::Reset(); }
  ScopedHeadlessPlatform platform;
  testing::TempDir dir;
};

TEST_F(ClipLengthManifestLoadTest, MissingClipKnownToTheContentRootManifestIsSilent) {
  dir.Write("clip_lengths.txt", "Level1/Audio/Dialogs/en/lv01_x_en 2.5\n");
  testing::LogCapture log;
  auto clip = AudioClip::Load("Level1/Audio/Dialogs/en/lv01_x_en");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "lv01_x_en");
  EXPECT_FLOAT_EQ(clip->length(), 2.5f);
  EXPECT_TRUE(clip->samples().empty());
  EXPECT_FALSE(log.Contains("was not found"));

  EXPECT_EQ(AudioClip::Load("Level1/Audio/Dialogs/en/unknown"), nullptr);
  EXPECT_TRUE(log.Contains("Audio clip \"Level1/Audio/Dialogs/en/unknown\" was not found."));
}

// The manifest gives "bad" a length of 4, but the file exists, so its error counts and no silent
// clip hides it.
TEST_F(ClipLengthManifestLoadTest, AFileOnDiskWinsAndCorruptFilesStayErrors) {
  dir.Write("clip_lengths.txt", "bad 4\n");
  dir.Write("bad.wav", std::string("RIFF\x04\0\0\0WAVE", 12));
  testing::LogCapture log;
  EXPECT_EQ(AudioClip::Load("bad"), nullptr);
  EXPECT_TRUE(log.Contains("is corrupt"));
}

TEST_F(ClipLengthManifestLoadTest, FollowsTheContentRootAndAnInstalledManifestOverrides) {
  dir.Write("clip_lengths.txt", "a 1\n");
  EXPECT_EQ(ClipLengthManifest::LengthOf("a"), 1.0f);
  testing::TempDir other;
  other.Write("clip_lengths.txt", "a 2\n");
  // Nothing is reset here: changing the content root is enough for the next lookup to read the
  // other folder's list.
  platform.platform().resources->SetContentRoot(other.path());
  EXPECT_EQ(ClipLengthManifest::LengthOf("a"), 2.0f);

  auto file = dir.Write("elsewhere.txt", "b 3\n");
  // A manifest loaded by hand replaces the one from the content root instead of being merged with
  // it, so "a" is no longer known.
  ASSERT_TRUE(ClipLengthManifest::Load(file));
  EXPECT_EQ(ClipLengthManifest::LengthOf("a"), std::nullopt);
  EXPECT_EQ(ClipLengthManifest::LengthOf("b"), 3.0f);
  testing::LogCapture log;
  EXPECT_FALSE(ClipLengthManifest::Load(dir / "absent.txt"));
  EXPECT_TRUE(log.Contains("could not be read"));
}

// An entry in the manifest doesn't get a path out of the content root past the check in Load.
TEST_F(ClipLengthManifestLoadTest, UnsafePathsGetNoSilentClip) {
  ClipLengthManifest::Install({{"../escape", 1.0f}});
  testing::LogCapture log;
  EXPECT_EQ(AudioClip::Load("../escape"), nullptr);
}

// With no list at all a lookup gives nullopt, not a length of 0, and Load returns null as for any
// unknown clip.
TEST_F(ClipLengthManifestLoadTest, NoManifestMeansMissingClipsStayMissing) {
  EXPECT_EQ(ClipLengthManifest::LengthOf("anything"), std::nullopt);
  testing::LogCapture log;
  EXPECT_EQ(AudioClip::Load("anything"), nullptr);
}

}  // namespace
}  // namespace pb
