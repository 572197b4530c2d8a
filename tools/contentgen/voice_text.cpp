/*
 * Decides which words are spoken for a clip. SpokenTextForClip tries the sources in order: the
 * long story for the audiobook clip, the subtitle, the scene's own line, and last a short hum.
 * Subtitles are found through a scene's pairing or by the clip's name, and TextPart cuts out the
 * share that belongs to the clip. A source with nothing to say returns nullopt, which passes the
 * choice on to the next.
 */
#include "tools/contentgen/voice_text.h"

#include <algorithm>
#include <vector>

#include "narration/text/lang_manager.h"
#include "tools/contentgen/scene_placeholders.h"
#include "tools/contentgen/synth.h"

namespace pb::contentgen {
namespace {

// "any" speaks English.
std::string_view SpokenLanguage(std::string_view language) {
  return language == "bg" ? "bg" : "en";
}

// Empty pieces are dropped, so extra blank lines do not shift the count. The pieces are views into
// text, which must outlive them, and the separator must not be empty or the loop would not
// advance.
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
    // A mark ends a sentence only before a space, a newline or the end, so "3.5" stays whole and
    // "Oh... yes" splits after the third dot. Closing words without a mark still form a piece.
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
  // A scene's pairing comes before the name rule, so it can override a match by name or choose a
  // part of a text.
  for (const ScenePlaceholders& scene : AllScenePlaceholders())
    for (const SubtitlePairing& p : scene.pairings)
      if (p.clip == clip) return SubtitleChoice{p.text, p.part, p.parts};
  std::string_view name = ToString(clip);
  size_t dialog = name.find("_DIALOG_");
  if (dialog == std::string_view::npos) return std::nullopt;
  // Skips the 7 characters of "_DIALOG" and keeps the underscore after it:
  // LEVEL8_DIALOG_LADYBIRD_X becomes LEVEL8_LADYBIRD_X.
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
  // Blank text counts as no subtitle, so the caller goes on to the own line.
  if (text.find_first_not_of(" \n") == std::string::npos) return std::nullopt;
  return text;
}

std::optional<std::string_view> OwnLineForClip(AudioClipID clip, std::string_view language) {
  for (const ScenePlaceholders& scene : AllScenePlaceholders())
    for (const OwnLine& line : scene.ownLines)
      if (line.clip == clip) return language == "bg" ? line.bg : line.en;
  return std::nullopt;
}

std::string TextPart(std::string_view text, int part, int parts) {
  if (parts <= 1) return std::string(text);
  // Tries paragraphs, then lines, then sentences, until there is at least one piece per part.
  std::vector<std::string_view> pieces = SplitOn(text, "\n\n");
  if (int(pieces.size()) < parts) pieces = SplitOn(text, "\n");
  if (int(pieces.size()) < parts) pieces = Sentences(text);
  size_t n = pieces.size();
  // Three pieces in two parts give piece 0 to part 0 and pieces 1 and 2 to part 1, with none lost
  // or repeated. One piece in two parts leaves part 0 empty. part must lie between 0 and parts -
  // 1.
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
    // Checked after adding, so the story ends on a whole text and may run past kStorySeconds.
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
