/*
 * Feeds hand-made recorded events to a Transcript and compares the text it writes to a string
 * stream. Add takes the events in time order and keeps the current scene and language for the
 * lines that follow, and Finish adds the closing summary. The static Speaker is checked on its own
 * with clip names.
 */
#include "app/runner/transcript.h"

#include <gtest/gtest.h>

#include <sstream>

#include "narration/text/lang_manager.h"

namespace pb::runner {
namespace {

RecordedEvent Event(double t, std::string name, std::vector<EventField> fields) {
  // The second value is a frame number at 60 a second, cut to a whole number, so 3.25 s gives 195.
  return {t, int64_t(t * 60), std::move(name), std::move(fields)};
}

// The terminal shows the story: scene changes, who speaks and the words in
// the language being played (also after a change of language), one line
// each; the missing pictures come as one line at the end.
TEST(TranscriptTest, ShowsScenesSpeakersAndWordsAndSumsUpMissingPictures) {
  std::ostringstream out;
  Transcript transcript(out, 0);
  const std::string en = LangManager::GetTextFor(TextID::LEVEL11_STONES_1, "en");
  const std::string bg = LangManager::GetTextFor(TextID::LEVEL11_STONES_1, "bg");
  // With equal texts the expected output could not show that the language changed.
  ASSERT_NE(en, bg);
  auto line = [](double t) {
    return Event(t, "dialog_start", {{"clip", "LEVEL11_DIALOG_STONES_1"}, {"priority", "Low"}});
  };
  auto missing = [](const char* path) {
    return Event(
        0, "log",
        {{"level", "warning"}, {"text", "Sprite not found: \"" + std::string(path) + "\""}});
  };
  transcript.Add(Event(0, "scene", {{"name", "Level11"}}));
  transcript.Add(missing("Level11/Images/ball"));
  transcript.Add(line(3.25));
  transcript.Add(Event(4, "prefs", {{"key", "langIdx"}, {"value", int64_t(1)}}));
  transcript.Add(line(5));
  // A repeat of the first path, so three warnings after one another still sum up to 2 pictures.
  transcript.Add(missing("Level11/Images/ball"));
  transcript.Add(missing("Level11/Images/parachute"));
  transcript.Add(Event(9, "dialog_end", {{"clip", "LEVEL11_DIALOG_STONES_1"}}));
  transcript.Add(Event(9.5, "scene", {{"name", "Level12"}}));
  transcript.Finish();

  const std::string expected =
      "    0.0s  -> Level11\n"
      "    3.2s  Level11  Stones: " +
      en +
      "\n"
      "    5.0s  Level11  Stones: " +
      bg +
      "\n"
      "    9.5s  -> Level12\n"
      "2 pictures are missing from the content and were drawn as "
      "labelled boxes (each one is a \"log\" event in the events file).\n";
  EXPECT_EQ(out.str(), expected);
}

TEST(TranscriptTest, LongLinesStayOneLineAndSpeakersReadAsNames) {
  std::ostringstream out;
  Transcript transcript(out, 0);
  transcript.Add(Event(1, "dialog_start", {{"clip", "AUDIOBOOK_STORY"}}));
  transcript.Finish();
  const std::string text = out.str();
  // The first line break found is also the last character, so there is no other.
  EXPECT_EQ(text.find('\n'), text.size() - 1);
  EXPECT_LT(text.size(), 220u);
  EXPECT_EQ(Transcript::Speaker("LEVEL1_DIALOG_LADYBIRD_HALLO"), "Ladybird");
  EXPECT_EQ(Transcript::Speaker("COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION"), "Navigation");
}

}  // namespace
}  // namespace pb::runner
