#include "tools/contentgen/voice_text.h"

#include <algorithm>
#include <vector>

#include "narration/text/lang_manager.h"
#include "tools/contentgen/synth.h"

namespace pb::contentgen {
namespace {

struct Pairing {
  AudioClipID clip;
  TextID text;
  int part = 0;
  int parts = 1;
};

// Where the scenes pair a clip with a text of another name; the rest follow
// the name rule.
constexpr Pairing kPairings[] = {
    {AudioClipID::AUDIOBOOK_DIALOG_LADYBIRD_DIM_LIGHT, TextID::AUDIOBOOK_LADYBIRD_DIALOG, 0, 2},
    {AudioClipID::AUDIOBOOK_DIALOG_LADYBIRD_PLAY_STORY, TextID::AUDIOBOOK_LADYBIRD_DIALOG, 1, 2},
    // Level 1: the greeting and the request for the glass are one subtitle.
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_HALLO, TextID::LEVEL1_LADYBIRD_INTRO, 0, 2},
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_FIND_MAG_GLASS, TextID::LEVEL1_LADYBIRD_INTRO, 1, 2},
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_MEET_LUBKA, TextID::LEVEL1_LADYBIRD_TAP_LUBKA},
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO, TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA},
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_1, TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_1},
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2, TextID::LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2},
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_GIVE_LUBKA_MAG_GLASS,
     TextID::LEVEL1_LADYBIRD_GIVE_LUBKA_MAGNIFYING_GLASS},
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_ARROWS_INTRO, TextID::LEVEL1_LADYBIRD_EXPLAIN_ARROWS},
    {AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_1, TextID::LEVEL1_LUBKA_1},
    {AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_2, TextID::LEVEL1_LUBKA_2},
    {AudioClipID::LEVEL1_DIALOG_LUBKA_LINE_3, TextID::LEVEL1_LUBKA_3},
    {AudioClipID::LEVEL1_DIALOG_LUBKA_INTERESTING_INSECT, TextID::LEVEL1_LUBKA_INTERESTING_FLY},
    // Level 2: the panel lines speak the panels' texts.
    {AudioClipID::LEVEL2_DIALOG_LADYBIRD_FIND_WAND_1, TextID::LEVEL2_SCREEN_1_UP},
    {AudioClipID::LEVEL2_DIALOG_LADYBIRD_FIND_WAND_2, TextID::LEVEL2_SCREEN_1_DOWN},
    {AudioClipID::LEVEL2_DIALOG_LADYBIRD_TIDY_ROOM, TextID::LEVEL2_SCREEN_2},
    {AudioClipID::LEVEL2_DIALOG_LADYBIRD_CONGRATZ, TextID::LEVEL2_SCREEN_3},
    {AudioClipID::LEVEL2_DIALOG_LUBKA_MOON_QUESTION, TextID::LEVEL2_LIUBKA_1},
    {AudioClipID::LEVEL2_DIALOG_GRANDMA_LINE, TextID::LEVEL2_BABA_1},
    // Level 3.
    {AudioClipID::LEVEL3_DIALOG_LADYBIRD_PRESS_GRANDMA, TextID::LEVEL3_LADYBIRD_TAP_GRANDMA},
    {AudioClipID::LEVEL3_DIALOG_LADYBIRD_TICKLE_LUBKA, TextID::LEVEL3_LADYBIRD_TICKLE_LUBKA_FEET},
    {AudioClipID::LEVEL3_DIALOG_LADYBIRD_EXPLORE_ROOM, TextID::LEVEL3_LADYBIRD_TAP_OBJECTS},
    {AudioClipID::LEVEL3_DIALOG_GRANDMA_STORY, TextID::LEVEL3_GRANDMA_READING},
    {AudioClipID::LEVEL3_DIALOG_LUBKA_WOW2, TextID::LEVEL3_LUBKA_WOW},
    // Level 6: the intro speaks the sign's text in two parts, the panel lines
    // their panels.
    {AudioClipID::LEVEL6_DIALOG_DADIZI, TextID::LEVEL6_DADIZI_INITIAL_LINE},
    {AudioClipID::LEVEL6_DIALOG_WORM, TextID::LEVEL6_WORM_LINE},
    {AudioClipID::LEVEL6_DIALOG_CHINA_CUP, TextID::LEVEL6_CHINA_CUP1},
    {AudioClipID::LEVEL6_DIALOG_MAILMAN_1, TextID::LEVEL6_MAILMAN},
    {AudioClipID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_1, TextID::LEVEL6_LADYBIRD_SIGN, 0, 2},
    {AudioClipID::LEVEL6_DIALOG_LADYBIRD_INTRO_PART_2, TextID::LEVEL6_LADYBIRD_SIGN, 1, 2},
    {AudioClipID::LEVEL6_DIALOG_LADYBIRD_COLLECT_LETTER, TextID::LEVEL6_SCREEN_1},
    {AudioClipID::LEVEL6_DIALOG_LADYBIRD_BRAVO, TextID::LEVEL6_SCREEN_2, 0, 2},
    {AudioClipID::LEVEL6_DIALOG_LADYBIRD_MOVE_OBJECTS, TextID::LEVEL6_SCREEN_2, 1, 2},
    {AudioClipID::LEVEL6_DIALOG_LADYBIRD_CONGRATS, TextID::LEVEL6_SCREEN_FINAL},
    // Level 5: the panel lines speak their panels, clock reading k its time,
    // the bee's and the UFO's tap lines their "pressed" texts.
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_INTRO, TextID::LEVEL5_LADYBIRD_TAP_DADIZI},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_1, TextID::LEVEL5_SCREEN_1},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_2, TextID::LEVEL5_SCREEN_2_TASK_1},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_INSTRUCTIONS_3, TextID::LEVEL5_SCREEN_2_TASK_2},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CONGRATZ, TextID::LEVEL5_SCREEN_FINAL},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_1, TextID::LEVEL5_SCREEN_2_TASK_1_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_2, TextID::LEVEL5_SCREEN_2_TASK_2_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_3, TextID::LEVEL5_SCREEN_2_TASK_3_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_4, TextID::LEVEL5_SCREEN_2_TASK_4_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_5, TextID::LEVEL5_SCREEN_2_TASK_5_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_6, TextID::LEVEL5_SCREEN_2_TASK_6_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_7, TextID::LEVEL5_SCREEN_2_TASK_7_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_8, TextID::LEVEL5_SCREEN_2_TASK_8_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_9, TextID::LEVEL5_SCREEN_2_TASK_9_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_LADYBIRD_CLOCK_INSTRUCTIONS_10, TextID::LEVEL5_SCREEN_2_TASK_10_TIME_ONLY},
    {AudioClipID::LEVEL5_DIALOG_UFO_LINE_1, TextID::LEVEL5_UFO_PRESSED_1},
    {AudioClipID::LEVEL5_DIALOG_UFO_LINE_2, TextID::LEVEL5_UFO_PRESSED_2},
    {AudioClipID::LEVEL5_DIALOG_BEE_LINE_1, TextID::LEVEL5_BEE_PRESSED_1},
    {AudioClipID::LEVEL5_DIALOG_BEE_LINE_2, TextID::LEVEL5_BEE_PRESSED_2},
    {AudioClipID::LEVEL5_DIALOG_FAIRY_WEEE, TextID::LEVEL5_FAIRY_WEEEE},
    // Level 7: the two-line panels speak their texts in two parts.
    {AudioClipID::LEVEL7_DIALOG_LADYBIRD_HELP_DADIZI, TextID::LEVEL7_LADYBIRD_HELP_DADIZI, 0, 2},
    {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_ITEMS, TextID::LEVEL7_LADYBIRD_HELP_DADIZI, 1, 2},
    {AudioClipID::LEVEL7_DIALOG_LADYBIRD_RECEIVED_ITEM, TextID::LEVEL7_LADYBIRD_RECEIVED_ITEM, 0, 2},
    {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_MICROSCOPE, TextID::LEVEL7_LADYBIRD_RECEIVED_ITEM, 1, 2},
    // Level 14: every cookie panel is its own opening, then the instruction
    // the three texts end with.
    {AudioClipID::LEVEL14_DIALOG_LADYBIRD_INTRO_1, TextID::LEVEL14_LADYBIRD_INTRO, 0, 2},
    {AudioClipID::LEVEL14_DIALOG_LADYBIRD_INTRO_2, TextID::LEVEL14_LADYBIRD_INTRO, 1, 2},
    {AudioClipID::LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_1, TextID::LEVEL14_LADYBIRD_STOLEN_COLORS_1, 0, 2},
    {AudioClipID::LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_2, TextID::LEVEL14_LADYBIRD_STOLEN_COLORS_2, 0, 2},
};

// What the lines without a subtitle say: a sound or a few words of ours,
// so that no placeholder voice reads out an identifier.
struct OwnLine {
  AudioClipID clip;
  std::string_view en, bg;
};
constexpr OwnLine kOwnLines[] = {
    // The navigation question's pictures say the same.
    {AudioClipID::COMMON_DIALOG_NAVIGATION_GO_FORWARD_QUESTION, "Shall we turn to the next page?",
     "Да обърнем ли на следващата страница?"},
    {AudioClipID::COMMON_DIALOG_NAVIGATION_GO_BACKWARD_QUESTION, "Shall we go back a page?",
     "Да се върнем ли на предишната страница?"},
    {AudioClipID::CREDITS_DIALOG_LADYBIRD_LOOK_AT_MOON, "Look at the moon!", "Виж луната!"},
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_FINAL_SCREEN_2, "Well done! Let's go on.",
     "Браво! Да продължим."},
    // Bulgarian says the whole introduction in its first half.
    {AudioClipID::LEVEL1_DIALOG_LADYBIRD_LUBKA_INTRO_2, "She wants to know everything.",
     "Тя иска да знае всичко."},
    {AudioClipID::LEVEL2_DIALOG_LUBKA_HIHI, "Hee hee hee!", "Хи-хи-хи!"},
    {AudioClipID::LEVEL2_DIALOG_LUBKA_WEEE, "Wheee!", "Уиии!"},
    {AudioClipID::LEVEL6_DIALOG_MAILMAN_2, "Here is your letter!", "Ето ти писмото!"},
    {AudioClipID::LEVEL7_DIALOG_LADYBIRD_CORRECT, "That's right!", "Правилно!"},
    {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_ITEMS, "Drag each symbol onto its picture.",
     "Провлачи всеки символ върху картинката му."},
    {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_MICROSCOPE, "Now drag the microscope into the bag.",
     "Сега провлачи микроскопа в торбата."},
    {AudioClipID::LEVEL7_DIALOG_UFO_LINE, "Beep beep boop!", "Бип-бип-буп!"},
    {AudioClipID::LEVEL8_DIALOG_LADYBIRD_DADIZI_PULLS_OUT, "Look what Dadizi pulls out!",
     "Виж какво вади Звездна!"},
};

// "any" speaks English.
std::string_view SpokenLanguage(std::string_view language) {
  return language == "bg" ? "bg" : "en";
}

std::vector<std::string_view> SplitOn(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    size_t at = text.find(separator);
    std::string_view piece = text.substr(0, at);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + separator.size());
  }
}

std::vector<std::string_view> Sentences(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    bool end = text[i] == '.' || text[i] == '!' || text[i] == '?';
    bool last = i + 1 == text.size();
    if ((end && (last || text[i + 1] == ' ' || text[i + 1] == '\n')) || last) {
      out.push_back(text.substr(start, i + 1 - start));
      start = i + 1;
    }
  }
  return out;
}

}  // namespace

std::optional<SubtitleChoice> SubtitleForClip(AudioClipID clip) {
  for (const Pairing& p : kPairings)
    if (p.clip == clip) return SubtitleChoice{p.text, p.part, p.parts};
  std::string_view name = ToString(clip);
  size_t dialog = name.find("_DIALOG_");
  if (dialog == std::string_view::npos) return std::nullopt;
  std::string textName = std::string(name.substr(0, dialog)) + std::string(name.substr(dialog + 7));
  auto text = TextIDFromString(textName);
  if (!text || !LangManager::HasTextFor(*text)) return std::nullopt;
  return SubtitleChoice{*text};
}

std::optional<std::string> SubtitleTextForClip(AudioClipID clip, std::string_view language) {
  auto choice = SubtitleForClip(clip);
  if (!choice) return std::nullopt;
  std::string text = TextPart(LangManager::GetTextFor(choice->text, SpokenLanguage(language)),
                              choice->part, choice->parts);
  if (text.find_first_not_of(" \n") == std::string::npos) return std::nullopt;
  return text;
}

std::optional<std::string_view> OwnLineForClip(AudioClipID clip, std::string_view language) {
  for (const OwnLine& line : kOwnLines)
    if (line.clip == clip) return language == "bg" ? line.bg : line.en;
  return std::nullopt;
}

std::string TextPart(std::string_view text, int part, int parts) {
  if (parts <= 1) return std::string(text);
  std::vector<std::string_view> pieces = SplitOn(text, "\n\n");
  if (int(pieces.size()) < parts) pieces = SplitOn(text, "\n");
  if (int(pieces.size()) < parts) pieces = Sentences(text);
  size_t n = pieces.size();
  size_t from = n * size_t(part) / size_t(parts), to = n * size_t(part + 1) / size_t(parts);
  std::string out;
  for (size_t i = from; i < to; ++i) {
    std::string_view p = pieces[i];
    while (!p.empty() && (p.front() == ' ' || p.front() == '\n')) p.remove_prefix(1);
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

std::string StoryText(std::string_view language) {
  std::string story;
  for (TextID id : kAllTextIDs) {
    if (int(id) < kFirstLevelText || !LangManager::HasTextFor(id)) continue;
    std::string line = LangManager::GetTextFor(id, language);
    if (line.find_first_not_of(" \n") == std::string::npos) continue;
    if (!story.empty()) story += "\n\n";
    story += line;
    if (EstimateSpeechSeconds(story) >= kStorySeconds) break;
  }
  return story;
}

std::string SpokenTextForClip(AudioClipID clip, std::string_view language) {
  std::string_view lang = SpokenLanguage(language);
  if (clip == AudioClipID::AUDIOBOOK_STORY) return StoryText(lang);
  if (auto text = SubtitleTextForClip(clip, lang)) return *text;
  if (auto line = OwnLineForClip(clip, lang)) return std::string(*line);
  return lang == "bg" ? "Аха." : "Mm-hm.";
}

}  // namespace pb::contentgen
