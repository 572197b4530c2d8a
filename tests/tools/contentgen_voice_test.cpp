// Which text each voice line speaks, the WAV writer, and speech through
// espeak-ng where it is installed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/audio/wav.h"
#include "narration/text/lang_manager.h"
#include "tests/engine/platform/platform_test_support.h"
#include "tools/contentgen/clip_plan.h"
#include "tools/contentgen/speech.h"
#include "tools/contentgen/synth.h"
#include "tools/contentgen/voice_text.h"
#include "tools/contentgen/wav_writer.h"

namespace pb::contentgen {
namespace {

// In each row, part counts from zero and parts is how many clips share the text, so "1, 2" means
// the second of two halves and "0, 1" the whole subtitle.
TEST(ContentVoiceTextTest, SubtitleComesFromThePairingsOrTheNameRule) {
  struct Case {
    AudioClipID clip;
    TextID text;
    int part, parts;
  } cases[] = {
      // the name without its DIALOG word
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_MAG_GLASS_SUCCESS,
       TextID::LEVEL1_LADYBIRD_MAG_GLASS_SUCCESS, 0, 1},
      {AudioClipID::COMMON_DIALOG_LADYBIRD_CONTINUE, TextID::COMMON_LADYBIRD_CONTINUE, 0, 1},
      {AudioClipID::LEVEL4_DIALOG_TEAPOT, TextID::LEVEL4_TEAPOT, 0, 1},
      // the actors' own tables
      {AudioClipID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT, TextID::LEVEL1_LUBKA_INTERESTING_FLY, 0,
       1},
      {AudioClipID::LEVEL3_DIALOG_LUBKA_HIHI, TextID::LEVEL3_LUBKA_HIHI, 0, 1},
      {AudioClipID::LEVEL3_DIALOG_LUBKA_WOW2, TextID::LEVEL3_LUBKA_WOW, 0, 1},
      {AudioClipID::LEVEL3_DIALOG_GRANDMA_STORY, TextID::LEVEL3_GRANDMA_READING, 0, 1},
      // one subtitle spoken as two lines
      {AudioClipID::LEVEL1_DIALOG_LADYBIRD_FIND_MAG_GLASS, TextID::LEVEL1_LADYBIRD_INTRO, 1, 2},
  };
  for (const Case& c : cases) {
    auto choice = SubtitleForClip(c.clip);
    // A fatal check, because the lines below dereference choice; a clip without a subtitle ends
    // the test here, with its name printed.
    ASSERT_TRUE(choice) << ToString(c.clip);
    EXPECT_EQ(choice->text, c.text) << ToString(c.clip);
    EXPECT_EQ(choice->part, c.part) << ToString(c.clip);
    EXPECT_EQ(choice->parts, c.parts) << ToString(c.clip);
  }
  // Having no subtitle is a valid answer. The level 3 clip with the same ending is matched in the
  // table above, so this also shows that a pairing does not leak from one level to another.
  EXPECT_FALSE(SubtitleForClip(AudioClipID::LEVEL2_DIALOG_LUBKA_HIHI));
  EXPECT_FALSE(SubtitleForClip(AudioClipID::COMMON_SFX_GAME_END));
}

// A placeholder voice that reads "lubka hihi" out is a bug a child hears:
// every voice line of the pack, in the language of its file, says its
// subtitle or a line of ours.
TEST(ContentVoiceTextTest, EveryVoiceLineSaysItsSubtitleOrALineOfOurs) {
  for (const PlannedClip& c : PlanClips()) {
    // The story is put together from many texts and has its own test below, so it is left out
    // here.
    if (c.kind != ClipKind::Voice || c.clip == AudioClipID::AUDIOBOOK_STORY) continue;
    for (std::string_view lang :
         {std::string_view(c.language), std::string_view("en"), std::string_view("bg")}) {
      // A clip is asked for its own file's language and for both real ones. For an "en" file the
      // English check simply runs twice; for an "any" file this also covers the fallback.
      const std::string spoken = SpokenTextForClip(c.clip, lang);
      const bool subtitled = SubtitleTextForClip(c.clip, lang).has_value();
      EXPECT_TRUE(subtitled || OwnLineForClip(c.clip, lang))
          << ToString(c.clip) << " (" << lang << ") has neither a subtitle nor a line of ours";
      // An underscore would mean that an identifier, and not a sentence, had reached the voice.
      EXPECT_EQ(spoken.find('_'), std::string::npos) << ToString(c.clip);
      EXPECT_FALSE(spoken.empty()) << ToString(c.clip);
    }
  }
}

TEST(ContentVoiceTextTest, LinesWithoutTextSayALineOfOursInTheirLanguage) {
  const AudioClipID hihi = AudioClipID::LEVEL2_DIALOG_LUBKA_HIHI;
  EXPECT_FALSE(SubtitleTextForClip(hihi, "en"));
  EXPECT_EQ(SpokenTextForClip(hihi, "en"), *OwnLineForClip(hihi, "en"));
  EXPECT_EQ(SpokenTextForClip(hihi, "bg"), *OwnLineForClip(hihi, "bg"));
  // Without this, one line used for both languages would still satisfy the two checks above.
  EXPECT_NE(SpokenTextForClip(hihi, "en"), SpokenTextForClip(hihi, "bg"));
  // The Bulgarian half of a split line is empty: the whole line is in the first half.
  const AudioClipID half = AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2;
  EXPECT_EQ(SpokenTextForClip(half, "en"),
            LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2, "en"));
  EXPECT_EQ(SpokenTextForClip(half, "bg"), *OwnLineForClip(half, "bg"));
  // "any" is not a language with texts of its own; for this clip it must give the English words.
  EXPECT_EQ(SpokenTextForClip(AudioClipID::LEVEL10_DIALOG_CAT, "any"),
            SpokenTextForClip(AudioClipID::LEVEL10_DIALOG_CAT, "en"));
}

// The story is the levels' texts in order, a few minutes of them, in each
// language.
TEST(ContentVoiceTextTest, TheAudiobookStorySpeaksTheLevelsTextsInOrder) {
  for (const char* lang : {"en", "bg"}) {
    SCOPED_TRACE(lang);
    std::string story = SpokenTextForClip(AudioClipID::AUDIOBOOK_STORY, lang);
    EXPECT_TRUE(story.starts_with(LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_INTRO, lang)));
    // The two bounds let the story run past its target by less than a minute, so it can end on a
    // whole text but cannot go on through everything there is.
    EXPECT_GE(EstimateSpeechSeconds(story), kStorySeconds);
    EXPECT_LT(EstimateSpeechSeconds(story), kStorySeconds + 60);
  }
  EXPECT_NE(StoryText("en"), StoryText("bg"));
}

// The strongest break present wins. "One.\n\nTwo. Three." holds three sentences but splits at the
// blank line, and the "Hello!" text splits at its line break. Only a text with neither is shared
// out by sentences, as the four in "A! B! C! D!" go two and two.
TEST(ContentVoiceTextTest, TextPartsSplitAtParagraphsLinesOrSentences) {
  EXPECT_EQ(TextPart("One.\n\nTwo. Three.", 0, 2), "One.");
  EXPECT_EQ(TextPart("One.\n\nTwo. Three.", 1, 2), "Two. Three.");
  EXPECT_EQ(TextPart("Hello!\nHere I am! Find it.", 1, 2), "Here I am! Find it.");
  EXPECT_EQ(TextPart("A! B! C! D!", 0, 2), "A! B!");
  EXPECT_EQ(TextPart("A! B! C! D!", 1, 2), "C! D!");
  EXPECT_EQ(TextPart("Whole", 0, 1), "Whole");
  // Both halves of the level 1 greeting say something in both languages.
  for (const char* lang : {"en", "bg"})
    for (int part : {0, 1})
      EXPECT_FALSE(
          TextPart(LangManager::GetTextFor(TextID::LEVEL1_LADYBIRD_INTRO, lang), part, 2).empty())
          << lang << " part " << part;
}

TEST(ContentWavWriterTest, WritesPcmThatTheEngineReads) {
  // The values cover both ends of the 16-bit range and the sign change around zero. 1234 is
  // 0x04D2, whose two bytes differ, so swapped byte order would show as well.
  std::vector<int16_t> samples{0, 1, -1, 32767, -32768, 1234};
  auto bytes = EncodeWavMono16(samples, 22050);
  // A plain PCM header takes 44 bytes and a mono sample two: six samples make 56 bytes.
  EXPECT_EQ(bytes.size(), 44u + samples.size() * 2);
  WavData wav;
  std::string error;
  ASSERT_TRUE(DecodeWav(bytes, wav, error)) << error;
  EXPECT_EQ(wav.frequency, 22050);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.samples, samples);
  EXPECT_FALSE(wav.truncated);
}

// Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failure the
// caller still gets whatever samples were decoded, so its own checks run too. A file that cannot
// be opened reads as zero bytes, and it is left to DecodeWav to reject it.
std::vector<int16_t> ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  WavData wav;
  std::string error;
  EXPECT_TRUE(DecodeWav(bytes, wav, error)) << file << ": " << error;
  EXPECT_EQ(wav.frequency, kSampleRate);
  return wav.samples;
}

TEST(ContentSpeechTest, SpeaksBothLanguagesLongerForLongerTextsAndTakesTextLiterally) {
  // The program is optional on a developer's machine, so its absence skips the test and does not
  // fail it.
  auto program = Espeak::Find();
  if (!program) GTEST_SKIP() << "espeak-ng is not installed";
  testing::TempDir dir;
  auto marker = dir / "shell-ran";
  // The last job's text starts like a command-line option and holds a command substitution,
  // backticks, a semicolon and unpaired quotes. If a shell expanded it, touch would create the
  // marker file.
  std::vector<SpeechJob> jobs = {
      {"Hi.", "en", dir / "short.wav"},
      {"Hello! I am the ladybird. Find the magnifying glass and drag it over me.", "en",
       dir / "long.wav"},
      {"Здравей! Аз съм калинката.", "bg", dir / "bg.wav"},
      {"-v xx $(touch " + marker.string() + "); `touch " + marker.string() + "` 'q\"", "any",
       dir / "odd.wav"},
  };
  std::string error;
  ASSERT_TRUE(Espeak::Speak(*program, jobs, 2, error)) << error;
  auto shortLine = ReadWav(dir / "short.wav"), longLine = ReadWav(dir / "long.wav");
  // ReadWav has checked that both files share one sample rate, so comparing sample counts compares
  // durations.
  EXPECT_GT(longLine.size(), 2 * shortLine.size());
  EXPECT_GT(ReadWav(dir / "bg.wav").size(), shortLine.size());
  // Some sound must come out, which shows that the leading "-v" was taken as words to speak and
  // not as an option.
  EXPECT_FALSE(ReadWav(dir / "odd.wav").empty());
  EXPECT_FALSE(std::filesystem::exists(marker)) << "the text reached a shell";
}

TEST(ContentSpeechTest, AFailingSynthesiserIsReported) {
  testing::TempDir dir;
  std::vector<SpeechJob> jobs = {{"Hi.", "en", dir / "a.wav"}};
  std::string error;
  // /bin/false starts and exits with a failure status, while the program further down cannot be
  // started at all. The two ways of failing are checked separately.
  EXPECT_FALSE(Espeak::Speak("/bin/false", jobs, 1, error));
  // The message has to name the output file, so that one bad line can be found among many jobs.
  EXPECT_NE(error.find("a.wav"), std::string::npos) << error;
  // Emptied so that the last check cannot pass on the message left by the first failure.
  error.clear();
  EXPECT_FALSE(Espeak::Speak(dir / "no-such-program", jobs, 1, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace pb::contentgen
